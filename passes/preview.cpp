#include "passes/preview.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "data/file_system.h"
#include "passes/agenda_tables.h"
#include "passes/progress_counter.h"
#include "passes/whole_number.h"

namespace passes {
namespace {

using tableaccess::kNoRecordFollows;
using text::AnsiString;
using text::Cz;

constexpr int kStopped = -1;
// The seen-keys table of the removal holds this much of a key.
constexpr std::size_t kKeyWidth = 255;

class Preview {
  public:
    explicit Preview(PassContext& context)
        : context_(context),
          table_(context.table),
          progress_(context.observer, 0),
          oldCode_(NormalisedCode(context.oldCodeField)),
          newCode_(NormalisedCode(context.newCodeField)) {}

    bool CountAgenda(const AnsiString& folder, AgendaPreview& agenda) {
        return CountFirms(folder + "ADRESARF", agenda) && CountAccounts(folder + "ADUCBAN", agenda);
    }

  private:
    bool Matches(const AnsiString& code) const { return NormalisedCode(code) == oldCode_; }

    bool CountFirms(const AnsiString& tablePath, AgendaPreview& agenda) {
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        agenda.firmRecords = table_.RecordCount();
        if (agenda.firmRecords <= 0) return true;
        progress_.Expect(agenda.firmRecords, 1);
        table_.First();
        do {
            progress_.Step();
            if (Matches(table_.Value("KodBanky"))) ++agenda.firms;
        } while (table_.Next() != kNoRecordFollows);
        return true;
    }

    // Counts as the removal decides, in the same walk order and with the same rules, but with
    // each row's code as the rewrite will leave it: a partner's rows are next to each other in the
    // index both before and after the rewrite, which changes only the last field of the key.
    bool CountAccounts(const AnsiString& tablePath, AgendaPreview& agenda) {
        if (!data::FileMayExist(tablePath + ".DAT")) return true;
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        if (!SetAccountIndex(table_, context_.observer, tablePath)) return false;
        agenda.accountRecords = table_.RecordCount();
        if (agenda.accountRecords <= 0) return true;
        progress_.Expect(agenda.accountRecords, 1);
        std::unordered_set<std::string> seenKeys;
        std::int64_t lastPartner = -1;
        table_.First();
        do {
            progress_.Step();
            AnsiString code = table_.Value("KodBanky");
            if (Matches(code)) {
                ++agenda.accounts;
                code = newCode_;
            }
            // A component may give text fields padded to their length: the rewritten code then
            // comes back padded like every other, so keys compare without the padding.
            code.erase(code.find_last_not_of(' ') + 1);
            const std::optional<std::int32_t> kind = WholeNumber(table_.Value("Druh"));
            const std::optional<std::int32_t> partner =
                kind == 0 ? WholeNumber(table_.Value("CisPartn")) : std::nullopt;
            if (!kind || (*kind == 0 && !partner)) ++agenda.skipped;
            if (!partner) continue;
            // A fresh set: clear() would wipe every bucket of the largest partner again at each
            // later partner.
            if (*partner != lastPartner) seenKeys = std::unordered_set<std::string>();
            lastPartner = *partner;
            const AnsiString key = (table_.Value("Ucet") + "/" + code).substr(0, kKeyWidth);
            if (!seenKeys.insert(text::SameTextKey(key)).second) ++agenda.duplicates;
        } while (table_.Next() != kNoRecordFollows);
        return true;
    }

    PassContext& context_;
    tableaccess::TBFTable& table_;
    ProgressCounter progress_;
    const AnsiString oldCode_;
    const AnsiString newCode_;
};

}  // namespace

int PreviewBankCode(PassContext& context, std::vector<AgendaPreview>& agendas) {
    agendas.clear();
    Preview preview(context);
    data::MemTable& list = context.agendas;
    for (list.First(); !list.Eof(); list.Next()) {
        if (!list.GetBool("Checked")) continue;
        AgendaPreview agenda;
        agenda.name = list.GetString("Nazev");
        agenda.ext = list.GetString("Ext");
        context.observer.Status(Cz("Zjišťuji rozsah změn v agendě ") + agenda.name +
                                Cz(" prosím čekejte..."));
        context.observer.ProcessPendingMessages();
        const AnsiString folder = AgendaFolder(context.dataPath, agenda.ext);
        if (!data::FileMayExist(folder + "ADRESARF.DAT")) {
            context.observer.Warning(MissingAddressBookWarning(agenda.name, agenda.ext));
            continue;
        }
        const bool counted = preview.CountAgenda(folder, agenda);
        context.table.CloseIfOpen();
        if (!counted) return kStopped;
        agendas.push_back(agenda);
    }
    return 0;
}

bool NothingToChange(const std::vector<AgendaPreview>& agendas) {
    for (const AgendaPreview& agenda : agendas) {
        if (agenda.firms > 0 || agenda.accounts > 0 || agenda.duplicates > 0) return false;
    }
    return true;
}

long PassProgressTotal(const std::vector<AgendaPreview>& agendas) {
    long total = 0;
    for (const AgendaPreview& agenda : agendas) {
        total += std::max(agenda.firmRecords, 0L) + 2 * std::max(agenda.accountRecords, 0L);
    }
    return total;
}

}  // namespace passes
