// The walk through the wizard as a person takes it: the three pages forward and back, the
// Finish press's refusals, and Konec.
#pragma once

#include "tests/e2e/wizard_session.h"

namespace e2e {

// The data folder, made in the prefix before the program starts, that page 2 is pointed at.
inline constexpr wchar_t kDataFolder[] = L"C:\\data";
inline constexpr wchar_t kAgendaFolder[] = L"Agenda.001";
inline constexpr wchar_t kCompanyName[] = L"Účetní kancelář Šťastný s.r.o.";

// Ends with the program closed through Konec.
void WalkWizard(Session& session);

}  // namespace e2e
