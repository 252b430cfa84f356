// The walk over the ticked agendas that the preview and the pass share.
#pragma once

#include <functional>

#include "passes/pass_context.h"

namespace passes {

struct TickedAgenda {
    text::AnsiString name;
    text::AnsiString ext;
    // The agenda's folder, ending with the path separator.
    text::AnsiString folder;
};

// Visits the ticked agendas of the list in its order. For each it shows `statusBefore` + the
// agenda's name + " prosím čekejte..." and lets the window paint it; an agenda without an address
// book is passed over, with its warning when `warnMissingAddressBook`. After each visit the table
// is closed. A visit that returns false ends the walk at once, and so does the walk, with false.
bool VisitTickedAgendas(PassContext& context, const text::AnsiString& statusBefore,
                        bool warnMissingAddressBook,
                        const std::function<bool(const TickedAgenda&)>& visit);

}  // namespace passes
