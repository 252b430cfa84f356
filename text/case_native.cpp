// Case folding of the native build: a table over Windows-1250 that gives the same answers on Czech
// text as the Windows functions the Windows build calls.
#include "text/ansi_text.h"
#include "text/cp1250_table.h"

namespace text {

AnsiString AnsiUpperCase(std::string_view ansi) {
    AnsiString out(ansi);
    for (char& c : out) c = static_cast<char>(cp1250::UpperCase(static_cast<unsigned char>(c)));
    return out;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (cp1250::UpperCase(static_cast<unsigned char>(a[i])) !=
            cp1250::UpperCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string SameTextKey(std::string_view ansi) { return AnsiUpperCase(ansi); }

}  // namespace text
