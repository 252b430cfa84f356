// The text an error is shown to the user with.
#pragma once

#include <exception>

#include "text/ansi_text.h"

namespace text {

// The error's own text, but "Nedostatek paměti" when memory ran out: what std::bad_alloc says of
// itself ("std::bad_alloc") tells a user nothing.
AnsiString ErrorText(const std::exception& error);

}  // namespace text
