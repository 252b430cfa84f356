#include "text/error_text.h"

#include <new>

namespace text {

AnsiString ErrorText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return Cz("Nedostatek paměti");
    return error.what();
}

}  // namespace text
