// A Vazuz A3 data folder made by the driver inside the test's Wine prefix.
#pragma once

#include <string>

#include "win32/owners.h"

namespace e2e {

// Creates the data folder with the probe table PRISTUP that the access check opens, and one
// agenda folder whose AGENDA.INI names the company in Windows-1250 as Vazuz A3 writes it.
// False when something cannot be written.
bool MakeDataFolder(const std::wstring& folder, const std::wstring& agendaFolderName,
                    const std::wstring& companyName);

// Writes the file anew with exactly these bytes.
bool WriteBytes(const std::wstring& path, const std::string& bytes);

// The agenda's AGENDA.INI naming its company, in Windows-1250 as Vazuz A3 writes it.
bool WriteAgendaIni(const std::wstring& agendaFolder, const std::wstring& companyName);

// Opens an existing file with no sharing at all, as a running Vazuz A3 holds its files: while
// the handle lives, no other opener can read, write or delete it. Empty when it cannot.
win32::UniqueFile HoldExclusively(const std::wstring& path);
// Opens an existing file for reading and lets others only read it, as a program that reads a
// table holds it: while the handle lives, it can be copied but not opened for writing. Empty when
// it cannot.
win32::UniqueFile HoldAgainstWriting(const std::wstring& path);

}  // namespace e2e
