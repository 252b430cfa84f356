// What a merge of one bank code into another must have done to an agenda's two tables, checked
// record by record against the bytes from before the pass.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/soak/table_bytes.h"
#include "text/ansi_text.h"

namespace soak {

struct Merge {
    // Trimmed and upper-cased, as the pass compares them.
    text::AnsiString oldCode;
    text::AnsiString newCode;
    text::AnsiString bankName;
};

// Every departure found, described in UTF-8; only the first few are kept word for word.
class Findings {
  public:
    void Add(const std::string& what);
    bool Empty() const { return count_ == 0; }
    std::string Report() const;

  private:
    static constexpr std::size_t kQuoted = 10;
    std::size_t count_ = 0;
    std::vector<std::string> quoted_;
};

// ADRESARF: a live record whose code was the old one now holds the new code and the bank name;
// every other record is byte-identical. Returns how many records the merge changed.
std::size_t CheckFirms(const TableBytes& before, const TableBytes& after, const Merge& merge,
                       Findings& findings);

struct AccountOutcome {
    std::size_t rewritten = 0;  // codes changed from the old to the new one
    std::size_t deleted = 0;    // rows the duplicate removal deleted
};

// ADUCBAN: matching codes rewritten and nothing else changed; a row is deleted only when it is of
// kind 0 and a live row of the same partner that comes first in the index order holds the same
// account and code; no two live rows of kind 0 of one partner hold the same account and code.
AccountOutcome CheckAccounts(const TableBytes& before, const TableBytes& after, const Merge& merge,
                             Findings& findings);

}  // namespace soak
