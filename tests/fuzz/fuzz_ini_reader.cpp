// Any bytes as the contents of an INI file, asked once for the agenda's company name and once for
// a section and key named by the input's first line ("section=key"), the file being the rest.
// What the reader answers, when not the default, is one line's value: no line break or NUL in it.
// From a file in Windows-1250 it is a piece of the file's bytes. A UTF-16 file is read as its
// Windows-1250 text: the answer is a piece of that text, and the same as from the text itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ini_reader.h"
#include "text/ansi_text.h"

namespace {

constexpr std::string_view kDefault = "\x01no value\x01";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

void Expect(bool condition) {
    if (!condition) std::abort();
}

void Ask(std::string_view file, const std::string& section, const std::string& key) {
    const std::string value =
        data::ReadIniStringFromBytes(file, section, key, std::string(kDefault));
    if (value == kDefault) return;
    Expect(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    if (!file.starts_with(kUtf16Mark)) {
        Expect(file.find(value) != std::string_view::npos);
        return;
    }
    const std::string text = data::IniText(std::string(file));
    Expect(text.find(value) != std::string::npos);
    // Text that starts with a mark of its own would be read as another encoding.
    if (!text.starts_with(kUtf16Mark) && !text.starts_with(kUtf8Mark)) {
        Expect(data::ReadIniStringFromBytes(text, section, key, std::string(kDefault)) == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kSection = text::Cz("Údaje o firmě");
    static const std::string kKey = text::Cz("Název-obchodní");
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ask(bytes, kSection, kKey);

    std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    std::string_view names = bytes.substr(0, lineEnd);
    std::size_t equals = names.find('=');
    if (equals == std::string_view::npos) return 0;
    Ask(bytes.substr(lineEnd + 1), std::string(names.substr(0, equals)),
        std::string(names.substr(equals + 1)));
    return 0;
}
