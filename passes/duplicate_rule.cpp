#include "passes/duplicate_rule.h"

#include "passes/whole_number.h"

namespace passes {
namespace {

const std::string kKeyColumn = "Ucet";

}  // namespace

std::vector<data::ColumnDef> SeenKeyColumns() { return {{"Ucet", data::ColumnType::String, 255}}; }

AccountRow ReadAccountRow(tableaccess::TBFTable& table) {
    AccountRow row;
    row.kind = table.Value("Druh");
    const std::optional<std::int32_t> kind = WholeNumber(row.kind);
    if (!kind) {
        row.skipped = true;
        return row;
    }
    if (*kind != 0) return row;
    row.partner = table.Value("CisPartn");
    row.partnerNumber = WholeNumber(row.partner);
    row.skipped = !row.partnerNumber;
    return row;
}

void DuplicateRule::Start() {
    seenKeys_.Empty();
    lastPartner_ = -1;
}

bool DuplicateRule::Repeats(std::int32_t partner, const text::AnsiString& account,
                            const text::AnsiString& code) {
    if (partner != lastPartner_) seenKeys_.Empty();
    lastPartner_ = partner;
    key_.assign(account);
    key_ += '/';
    key_ += code;
    if (seenKeys_.Locate(kKeyColumn, key_)) return true;
    seenKeys_.Append();
    seenKeys_.SetString(kKeyColumn, key_);
    seenKeys_.Post();
    return false;
}

}  // namespace passes
