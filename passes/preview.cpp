#include "passes/preview.h"

#include <cstdint>
#include <optional>

#include "data/file_system.h"
#include "passes/agenda_tables.h"
#include "passes/code_match.h"
#include "passes/duplicate_rule.h"
#include "passes/progress_counter.h"
#include "passes/ticked_agendas.h"

namespace passes {
namespace {

using tableaccess::kNoRecordFollows;
using text::AnsiString;
using text::Cz;

constexpr int kStopped = -1;

// The duplicates the removal will find, counted before the rewrite: each row as the rewrite will
// leave it. A component may give text fields padded with blanks to their length, and then gives
// the new code back padded too, so the count is kept both ways until the table shows which holds:
// padded when every code read has one length, longer than the new code, with a blank at its end.
class DuplicateCount {
  public:
    DuplicateCount(data::MemTable& seenKeys, const AnsiString& newCode)
        : plain_(seenKeys), paddedKeys_(SeenKeyColumns()), padded_(paddedKeys_), newCode_(newCode) {
        plain_.Start();
        padded_.Start();
    }

    // Every row's code, as read.
    void Code(const AnsiString& code) {
        if (!length_) {
            length_ = code.size();
            paddingPossible_ = *length_ > newCode_.size();
            paddedNewCode_ =
                newCode_ + AnsiString(*length_ - std::min(*length_, newCode_.size()), ' ');
        }
        if (code.size() != *length_) paddingPossible_ = false;
        if (!code.empty() && code.back() == ' ') blankAtEnd_ = true;
    }

    // A row that takes part; `rewritten` when the pass changes its code.
    void Row(std::int32_t partner, const AnsiString& account, const AnsiString& code,
             bool rewritten) {
        if (plain_.Repeats(partner, account, rewritten ? newCode_ : code)) ++plainCount_;
        if (paddingPossible_ &&
            padded_.Repeats(partner, account, rewritten ? paddedNewCode_ : code)) {
            ++paddedCount_;
        }
    }

    long Count() const { return paddingPossible_ && blankAtEnd_ ? paddedCount_ : plainCount_; }

  private:
    DuplicateRule plain_;
    data::MemTable paddedKeys_;
    DuplicateRule padded_;
    const AnsiString& newCode_;
    std::optional<std::size_t> length_;
    bool paddingPossible_ = false;
    bool blankAtEnd_ = false;
    AnsiString paddedNewCode_;
    long plainCount_ = 0;
    long paddedCount_ = 0;
};

class Preview {
  public:
    explicit Preview(PassContext& context)
        : context_(context),
          table_(context.table),
          progress_(context.observer, 0),
          codes_(NormalisedCode(context.oldCodeField), NormalisedCode(context.newCodeField)) {}

    bool CountAgenda(const AnsiString& folder, AgendaPreview& agenda) {
        return CountFirms(folder + "ADRESARF", agenda) && CountAccounts(folder + "ADUCBAN", agenda);
    }

  private:
    bool CountFirms(const AnsiString& tablePath, AgendaPreview& agenda) {
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        agenda.firmRecords = table_.RecordCount();
        if (agenda.firmRecords <= 0) return true;
        progress_.Expect(agenda.firmRecords, 1);
        table_.First();
        do {
            progress_.Step();
            if (codes_.Matches(table_.Value("KodBanky"))) ++agenda.firms;
        } while (table_.Next() != kNoRecordFollows);
        return true;
    }

    // Counts by the removal's own rule, in the order of its index: a partner's rows are next to
    // each other before the rewrite as after it, which changes only the last field of the key.
    bool CountAccounts(const AnsiString& tablePath, AgendaPreview& agenda) {
        if (!data::FileMayExist(tablePath + ".DAT")) return true;
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        if (!SetAccountIndex(table_, context_.observer, tablePath)) return false;
        agenda.accountRecords = table_.RecordCount();
        if (agenda.accountRecords <= 0) return true;
        progress_.Expect(agenda.accountRecords, 1);
        DuplicateCount duplicates(context_.seenKeys, codes_.NewCode());
        table_.First();
        do {
            progress_.Step();
            const AnsiString code = table_.Value("KodBanky");
            const bool rewritten = codes_.Matches(code);
            if (rewritten) ++agenda.accounts;
            duplicates.Code(code);
            const AccountRow row = ReadAccountRow(table_);
            if (row.skipped) ++agenda.skipped;
            if (row.partnerNumber) {
                duplicates.Row(*row.partnerNumber, table_.Value("Ucet"), code, rewritten);
            }
        } while (table_.Next() != kNoRecordFollows);
        agenda.duplicates = duplicates.Count();
        return true;
    }

    PassContext& context_;
    tableaccess::TBFTable& table_;
    ProgressCounter progress_;
    const CodeMatch codes_;
};

}  // namespace

int PreviewBankCode(PassContext& context, std::vector<AgendaPreview>& agendas) {
    agendas.clear();
    Preview preview(context);
    const bool counted = VisitTickedAgendas(context, Cz("Zjišťuji rozsah změn v agendě "), true,
                                            [&](const TickedAgenda& ticked) {
                                                AgendaPreview agenda;
                                                agenda.name = ticked.name;
                                                agenda.ext = ticked.ext;
                                                if (!preview.CountAgenda(ticked.folder, agenda))
                                                    return false;
                                                agendas.push_back(agenda);
                                                return true;
                                            });
    return counted ? 0 : kStopped;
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
        // The address book is walked once more, to check, when the pass rewrites some of it.
        const long firmWalks = agenda.firms > 0 ? 2 : 1;
        total +=
            firmWalks * std::max(agenda.firmRecords, 0L) + 2 * std::max(agenda.accountRecords, 0L);
    }
    return total;
}

}  // namespace passes
