// The one error type of the table-access component: a failed call carries its Czech text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "text/ansi_text.h"

namespace tableaccess {

class TableAccessError : public std::runtime_error {
  public:
    // `message` is Windows-1250 text.
    explicit TableAccessError(const text::AnsiString& message) : std::runtime_error(message) {}
};

// The text of a failed call: the component's description, else the system's message for the
// status code, both without trailing blanks, control characters and full stops; else
// "OLE error %.8X".
text::AnsiString FormErrorText(const text::AnsiString& description,
                               const text::AnsiString& systemMessage, std::uint32_t status);

}  // namespace tableaccess
