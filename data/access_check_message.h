// The message that explains a failed access to the table-access component.
#pragma once

#include "text/ansi_text.h"

namespace data {

// The error's text framed by the likely causes and the support address; lines end with single
// carriage returns.
text::AnsiString AccessCheckMessage(const text::AnsiString& errorText,
                                    const text::AnsiString& supportEmail);

}  // namespace data
