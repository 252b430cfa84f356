#include "passes/replace_pass.h"

#include <optional>

#include "data/file_system.h"
#include "passes/agenda_tables.h"
#include "passes/code_match.h"
#include "passes/duplicate_removal.h"
#include "passes/summary_text.h"
#include "passes/ticked_agendas.h"

namespace passes {
namespace {

using tableaccess::kNoRecordFollows;
using tableaccess::kSuccess;
using text::AnsiString;
using text::Cz;

constexpr int kStopped = -1;

// Where a saved record goes in an index walk is the component's own affair: one that keeps its
// index as a tree moves a record whose key changed to its new place, and the walk goes on from
// there, past records not yet rewritten, or back over records already met. So a table is done
// only when a walk that writes nothing finds no record still to be rewritten; until then it is
// walked again. Each such walk must find fewer of them than the one before, which bounds the
// walks by the table's records.
class ReplacePass {
  public:
    explicit ReplacePass(PassContext& context)
        : context_(context),
          table_(context.table),
          progress_(context.observer, context.progressTotal),
          codes_(NormalisedCode(context.oldCodeField), NormalisedCode(context.newCodeField)),
          rule_(context.seenKeys) {}

    bool ProcessAgenda(const AnsiString& folder) {
        return ProcessAddressBook(folder + "ADRESARF") && ProcessBankAccounts(folder + "ADUCBAN");
    }

  private:
    enum class Table { AddressBook, BankAccounts };

    void Stop(const AnsiString& text) { context_.observer.Stopped(text); }
    void Stop(const char* utf8Text, const AnsiString& tablePath) {
        Stop(Cz(utf8Text) + tablePath + ".DAT");
    }

    // In later walks a firm that holds the new code as stored may still lack the bank name when
    // the two codes are the same.
    bool FirmPending(const AnsiString& code) {
        if (codes_.Pending(code)) return true;
        return codes_.Matches(code) && table_.Value("Banka") != storedBankName_;
    }

    // After the table's first Save: the code must have been stored whole, or every later record
    // would be cut alike and the counts and the protocol would name a code the table does not hold.
    bool AcceptStoredCode(Table kind, const AnsiString& tablePath, const AnsiString& stored) {
        std::optional<AnsiString> bankName;
        if (kind == Table::AddressBook) {
            storedBankName_ = table_.Value("Banka");
            bankName = storedBankName_;
        }
        context_.observer.ValuesReadBack(stored, bankName);
        if (NormalisedCode(stored) != codes_.NewCode()) {
            table_.CloseIfOpen();
            Stop(Cz("Kód banky „") + codes_.NewCode() + Cz("“ se do pole KodBanky tabulky ") +
                 tablePath + Cz(".DAT nevejde (uloženo „") + stored + Cz("“)."));
            return false;
        }
        codes_.NewCodeStored(stored);
        return true;
    }

    // One walk of the open table that rewrites the code of each record still to be rewritten, and
    // the bank name of a firm; the first walk of a table rewrites every record that matches, even
    // one that holds the new code already. Counts the saved records in `saved`.
    bool RewriteWalk(Table kind, const AnsiString& tablePath, bool firstWalk, long& saved) {
        const bool firms = kind == Table::AddressBook;
        long record = 0;
        table_.First();
        do {
            progress_.Step();
            ++record;
            const AnsiString code = table_.Value("KodBanky");
            const bool rewrite = firstWalk ? codes_.Matches(code)
                                           : (firms ? FirmPending(code) : codes_.Pending(code));
            if (!rewrite) continue;
            // What the record of the run names a change by: a firm by its place and old bank
            // name, a bank-account row by its partner and number.
            const AnsiString oldBankName = firms ? table_.Value("Banka") : "";
            const AnsiString partner = firms ? "" : table_.Value("CisPartn");
            const AnsiString account = firms ? "" : table_.Value("Ucet");
            table_.SetValue("KodBanky", codes_.NewCode());
            if (firms) table_.SetValue("Banka", context_.bankName());
            if (table_.Save() != kSuccess) {
                table_.CloseIfOpen();
                Stop("Nastala chyba při ukládání záznamu v ", tablePath);
                return false;
            }
            ++saved;
            (firms ? context_.counts.firmsChanged : context_.counts.accountsChanged) += 1;
            const bool firstSave = !codes_.StoredNewCode();
            const AnsiString stored =
                firstSave ? table_.Value("KodBanky") : *codes_.StoredNewCode();
            if (firms) {
                context_.observer.FirmRewritten(record, code, oldBankName);
            } else {
                context_.observer.AccountRewritten(partner, account, code, stored);
            }
            if (firstSave && !AcceptStoredCode(kind, tablePath, stored)) return false;
        } while (table_.Next() != kNoRecordFollows);
        return true;
    }

    // A walk that writes nothing: the address book's records still to be rewritten.
    long CountPendingFirms() {
        long pending = 0;
        table_.First();
        do {
            progress_.Step();
            if (FirmPending(table_.Value("KodBanky"))) ++pending;
        } while (table_.Next() != kNoRecordFollows);
        return pending;
    }

    // Stops the pass when a checking walk found no fewer records left than the one before.
    bool Settling(long pending, long& pendingBefore, const AnsiString& tablePath) {
        if (pending >= pendingBefore) {
            table_.CloseIfOpen();
            Stop(Cz("V tabulce ") + tablePath + Cz(".DAT má i po opakovaném průchodu kód banky „") +
                 codes_.OldCode() + Cz("“ stále záznamů: ") + FormatCount(pending) +
                 Cz(". Komponenta pro přístup k tabulkám neuložila záměnu tak, jak ohlásila."));
            return false;
        }
        pendingBefore = pending;
        context_.observer.WalkRepeated(pending);
        return true;
    }

    bool ProcessAddressBook(const AnsiString& tablePath) {
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        codes_.TableOpened();
        const long recordCount = table_.RecordCount();
        if (recordCount > 0) {
            progress_.Expect(recordCount, 1);
            long saved = 0;
            if (!RewriteWalk(Table::AddressBook, tablePath, true, saved)) return false;
            // A walk that saved nothing met every record unmoved; after one that saved, a walk
            // that writes nothing must show that none was passed over.
            long pendingBefore = recordCount + 1;
            while (saved > 0) {
                progress_.Expect(recordCount, 1);
                const long pending = CountPendingFirms();
                if (pending == 0) break;
                if (!Settling(pending, pendingBefore, tablePath)) return false;
                progress_.Expect(recordCount, 1);
                if (!RewriteWalk(Table::AddressBook, tablePath, false, saved)) return false;
            }
        }
        context_.observer.TableFinished();
        return true;
    }

    bool ProcessBankAccounts(const AnsiString& tablePath) {
        if (!data::FileMayExist(tablePath + ".DAT")) return true;
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        if (!SetAccountIndex(table_, context_.observer, tablePath)) return false;
        codes_.TableOpened();
        const long recordCount = table_.RecordCount();
        if (recordCount > 0) {
            progress_.Expect(recordCount, 2);
            long saved = 0;
            if (!RewriteWalk(Table::BankAccounts, tablePath, true, saved)) return false;
            // The removal writes no code, so its walk is the check: it reads every row's code.
            long pendingBefore = recordCount + 1;
            for (;;) {
                const RemovalOutcome removal = RemoveDuplicateAccounts(
                    table_, rule_, codes_, recordCount, progress_, context_.observer);
                context_.counts.duplicatesDeleted += removal.deleted;
                if (!removal.completed) {
                    table_.CloseIfOpen();
                    Stop("Nastala chyba při mazání záznamu v ", tablePath);
                    return false;
                }
                if (removal.pending == 0) {
                    // Every walk meets the rows it skips; the last one is counted.
                    context_.counts.rowsSkipped += removal.skipped;
                    break;
                }
                if (!Settling(removal.pending, pendingBefore, tablePath)) return false;
                progress_.Expect(recordCount, 2);
                if (!RewriteWalk(Table::BankAccounts, tablePath, false, saved)) return false;
            }
        }
        context_.observer.TableFinished();
        return true;
    }

    PassContext& context_;
    tableaccess::TBFTable& table_;
    ProgressCounter progress_;
    CodeMatch codes_;
    DuplicateRule rule_;
    AnsiString storedBankName_;
};

}  // namespace

int ReplaceBankCode(PassContext& context) {
    context.counts = {};
    context.observer.Status(Cz("prosím čekejte..."));
    context.observer.ProcessPendingMessages();
    ReplacePass pass(context);
    const bool visited = VisitTickedAgendas(
        context, Cz("Agenda "), context.warnMissingAddressBook, [&](const TickedAgenda& agenda) {
            context.observer.AgendaStarted(agenda.name, agenda.ext);
            const PassCounts before = context.counts;
            if (!pass.ProcessAgenda(agenda.folder)) return false;
            const PassCounts& after = context.counts;
            context.observer.AgendaFinished({after.firmsChanged - before.firmsChanged,
                                             after.accountsChanged - before.accountsChanged,
                                             after.duplicatesDeleted - before.duplicatesDeleted,
                                             after.rowsSkipped - before.rowsSkipped});
            return true;
        });
    if (!visited) return kStopped;
    context.observer.Status(Cz("Operace byla dokončena."));
    context.observer.Completed(context.counts);
    return 0;
}

}  // namespace passes
