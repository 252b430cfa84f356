// What the agendas of a data folder hold, read straight from their table files: how many firms
// and bank accounts have the old and the new code, to compare a run's figures with.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/e2e/checks.h"

namespace e2e {

struct AgendaCounts {
    long firmsAtOld = 0;
    long firmsAtNew = 0;
    long accounts = 0;  // live rows of ADUCBAN
    long accountsAtOld = 0;
};

// By agenda folder name ("AGENDA.001").
using Counts = std::map<std::wstring, AgendaCounts>;

// Every agenda folder of the data folder; codes compared as the wizard compares them (trimmed,
// upper case). A missing ADRESARF is a failed check; a missing ADUCBAN counts no accounts.
Counts CountCodes(Checks& checks, const std::filesystem::path& folder, const std::string& oldCode,
                  const std::string& newCode);

}  // namespace e2e
