#include "tableaccess/table_access_error.h"

#include <cstdio>

namespace tableaccess {
namespace {

text::AnsiString StripTail(text::AnsiString value) {
    while (!value.empty()) {
        auto last = static_cast<unsigned char>(value.back());
        if (last > ' ' && last != '.') break;
        value.pop_back();
    }
    return value;
}

}  // namespace

text::AnsiString FormErrorText(const text::AnsiString& description,
                               const text::AnsiString& systemMessage, std::uint32_t status) {
    text::AnsiString text = StripTail(description);
    if (text.empty()) text = StripTail(systemMessage);
    if (text.empty()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "OLE error %.8X", static_cast<unsigned>(status));
        text = buffer;
    }
    return text;
}

}  // namespace tableaccess
