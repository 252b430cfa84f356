// Any bytes as the contents of an INI file, asked once for the agenda's company name and once for
// a section and key named by the input's first line ("section=key"), the file being the rest.
// What the reader answers, when not the default, must be a piece of the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ini_reader.h"
#include "text/ansi_text.h"

namespace {

constexpr std::string_view kDefault = "\x01no value\x01";

void Ask(std::string_view file, const std::string& section, const std::string& key) {
    std::string value = data::ReadIniStringFromBytes(file, section, key, std::string(kDefault));
    if (value != kDefault && file.find(value) == std::string_view::npos) std::abort();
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
