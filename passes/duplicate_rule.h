// Which bank-account rows are duplicates. The preview counts with this rule what the removal will
// delete, and the removal deletes by it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/mem_table.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"

namespace passes {

// The seen-keys table (mtDuplicity): one column, Ucet, holding 255 characters of a key.
std::vector<data::ColumnDef> SeenKeyColumns();

// Druh, and for kind 0 CisPartn, of an ADUCBAN row, as read and as numbers.
struct AccountRow {
    text::AnsiString kind;
    // Empty unless the kind is 0.
    text::AnsiString partner;
    // Set when the row takes part in the comparison: kind 0 and a whole partner number.
    std::optional<std::int32_t> partnerNumber;
    // The kind, or for kind 0 the partner, is no whole number: the row is left out.
    bool skipped = false;
};

// Reads Druh of the current row, and CisPartn when the kind is 0.
AccountRow ReadAccountRow(tableaccess::TBFTable& table);

// Rows of kind 0 are compared with the earlier rows of the same partner in the walk, by the key
// Ucet + "/" + KodBanky as the values stand (no trimming), cut to the seen-keys width and compared
// ignoring case; a row whose key was met before is a duplicate.
class DuplicateRule {
  public:
    // `seenKeys` has the columns of SeenKeyColumns.
    explicit DuplicateRule(data::MemTable& seenKeys) : seenKeys_(seenKeys) {}

    // A new walk: no partner met, no key seen.
    void Start();

    // True when the row repeats a key met since its partner's rows began; otherwise the key is
    // remembered.
    bool Repeats(std::int32_t partner, const text::AnsiString& account,
                 const text::AnsiString& code);

  private:
    data::MemTable& seenKeys_;
    std::int64_t lastPartner_ = -1;
    text::AnsiString key_;
};

}  // namespace passes
