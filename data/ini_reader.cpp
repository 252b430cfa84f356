#include "data/ini_reader.h"

#include <optional>

#include "data/file_system.h"
#include "text/ansi_text.h"

namespace data {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

// A file that starts with the UTF-16 LE byte-order mark is read as Unicode, as Windows reads it,
// and handed on in Windows-1250; an odd last byte is no character and is dropped.
std::string FromUtf16Le(std::string_view bytes) {
    std::u16string wide(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < wide.size(); ++i) {
        wide[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return text::FromUtf16(wide);
}

std::string LookUp(std::string_view bytes, const std::string& section, const std::string& key,
                   const std::string& defaultValue) {
    std::string_view wantedSection = TrimIniBlanks(section);
    std::string_view wantedKey = TrimIniBlanks(key);
    bool inSection = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = TrimIniBlanks(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            size_t close = line.rfind(']');
            if (close == std::string_view::npos) continue;
            // Only the first section of that name is searched.
            if (inSection) return defaultValue;
            inSection = text::AnsiSameText(TrimIniBlanks(line.substr(1, close - 1)), wantedSection);
            continue;
        }
        if (!inSection) continue;
        size_t equals = line.find('=');
        if (!text::AnsiSameText(TrimIniBlanks(line.substr(0, equals)), wantedKey)) continue;
        // A key written without '=' has no value: Windows answers with the default.
        if (equals == std::string_view::npos) return defaultValue;
        return std::string(IniValue(line.substr(equals + 1)));
    }
    return defaultValue;
}

}  // namespace

std::string IniText(std::string bytes) {
    const std::string_view text = bytes;
    if (text.starts_with(kUtf16LeBom)) return FromUtf16Le(text.substr(kUtf16LeBom.size()));
    if (text.starts_with(kUtf8Bom)) bytes.erase(0, kUtf8Bom.size());
    return bytes;
}

// The blanks that Windows strips around names and values; 0x1A is the old end-of-file mark.
std::string_view TrimIniBlanks(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Windows hands the value back as a C string, so it ends at a NUL.
std::string_view IniValue(std::string_view raw) {
    std::string_view value = TrimIniBlanks(raw.substr(0, raw.find('\0')));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::string ReadIniStringFromBytes(std::string_view bytes, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) {
    return LookUp(IniText(std::string(bytes)), section, key, defaultValue);
}

std::string ReadIniString(const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultValue) {
    const std::optional<std::string> bytes = ReadWholeFile(fileName);
    if (!bytes) return defaultValue;
    return ReadIniStringFromBytes(*bytes, section, key, defaultValue);
}

}  // namespace data
