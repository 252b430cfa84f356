// A generated sample data folder kept pristine, and the working copy each run starts from.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text/ansi_text.h"

namespace bench {

// What the agendas' tables hold.
struct TableCounts {
    std::size_t firms = 0;
    std::size_t accounts = 0;  // deleted ones included
    std::size_t deletedAccounts = 0;
    // Live records whose code, trimmed and upper-cased, is still the old one.
    std::size_t oldCodesLeft = 0;
};

// The bytes of every agenda's ADRESARF and ADUCBAN by file, their dates left out, so that two
// runs that did the same can be compared.
using Outcome = std::map<std::string, std::string>;

class WorkFolder {
  public:
    // The copy lies beside the pristine folder, with ".work" appended to its name.
    explicit WorkFolder(std::filesystem::path pristine);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& Pristine() const { return pristine_; }
    // Replaces the working copy with a fresh copy of the pristine folder.
    void Restore() const;
    // The working copy as the wizard's DataPath holds it: Windows-1250, ending with a separator.
    text::AnsiString DataPath() const;

    TableCounts Count(std::string_view oldCode) const;
    Outcome TakeOutcome() const;

  private:
    std::vector<std::filesystem::path> AgendaTables() const;

    std::filesystem::path pristine_;
    std::filesystem::path work_;
};

}  // namespace bench
