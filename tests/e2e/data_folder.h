// A Vazuz A3 data folder made by the driver inside the test's Wine prefix.
#pragma once

#include <string>

namespace e2e {

// Creates the data folder with the probe table PRISTUP that the access check opens, and one
// agenda folder whose AGENDA.INI names the company in Windows-1250 as Vazuz A3 writes it.
// False when something cannot be written.
bool MakeDataFolder(const std::wstring& folder, const std::wstring& agendaFolderName,
                    const std::wstring& companyName);

}  // namespace e2e
