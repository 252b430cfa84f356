// The bank-code replacement pass over the ticked agendas.
#pragma once

#include "passes/pass_context.h"

namespace passes {

// Replaces the old code with the new one (and writes the bank name) in each ticked agenda's
// ADRESARF, then the code in its ADUCBAN, whose duplicate accounts it then removes. 0 when every
// agenda was visited (the observer hears Completed), -1 when it stopped at an error (the observer
// hears Stopped with the text of its error box).
int ReplaceBankCode(PassContext& context);

}  // namespace passes
