/*
 * Builds the engine's error messages: a path's native string, UTF-16 on Windows and UTF-8
 * elsewhere, is converted through the text functions, and BrokenFile and TooLargeFile put a Czech
 * sentence around it.
 */
#include "component/engine/error_text.h"

#include "text/ansi_text.h"

namespace engine {
namespace {

template <class NativeString>
std::string NativeText(const NativeString& native) {
    // The branch is chosen at compile time by the width of the path's characters.
    if constexpr (sizeof(typename NativeString::value_type) == sizeof(char16_t)) {
        // Windows names are UTF-16; copied unit by unit so that a malformed name cannot throw.
        return text::FromUtf16(std::u16string(native.begin(), native.end()));
    } else {
        return text::FromUtf8(native);
    }
}

}  // namespace

std::string PathText(const std::filesystem::path& file) { return NativeText(file.native()); }

EngineError BrokenFile(const std::filesystem::path& file, std::string_view reason) {
    return EngineError(text::Cz("Soubor ") + PathText(file) + text::Cz(" není platná tabulka: ") +
                       std::string(reason) + ".");
}

EngineError TooLargeFile(const std::filesystem::path& file) {
    return EngineError(text::Cz("Soubor ") + PathText(file) +
                       text::Cz(" je větší, než kolik komponenta pojme v paměti."));
}

}  // namespace engine
