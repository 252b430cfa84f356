#include "passes/replace_pass.h"

#include "data/file_system.h"
#include "passes/agenda_tables.h"
#include "passes/duplicate_removal.h"

namespace passes {
namespace {

using tableaccess::kNoRecordFollows;
using tableaccess::kSuccess;
using text::AnsiString;
using text::Cz;

constexpr int kStopped = -1;

class ReplacePass {
  public:
    explicit ReplacePass(PassContext& context)
        : context_(context),
          table_(context.table),
          progress_(context.observer, context.progressTotal),
          oldCode_(NormalisedCode(context.oldCodeField)),
          newCode_(NormalisedCode(context.newCodeField)) {}

    bool ProcessAgenda(const AnsiString& folder) {
        return ProcessAddressBook(folder + "ADRESARF") && ProcessBankAccounts(folder + "ADUCBAN");
    }

  private:
    void Stop(const char* utf8Text, const AnsiString& tablePath) {
        context_.observer.Stopped(Cz(utf8Text) + tablePath + ".DAT");
    }

    // Rewrites the code of every matching record of the open table, and the bank name too when
    // asked; counts the records saved in `changed`.
    bool RewriteCodes(const AnsiString& tablePath, bool writeBankName, long& changed) {
        long record = 0;
        table_.First();
        do {
            progress_.Step();
            ++record;
            const AnsiString code = table_.Value("KodBanky");
            if (NormalisedCode(code) == oldCode_) {
                // What the record of the run names a change by: a firm by its place and old bank
                // name, a bank-account row by its partner and number.
                const AnsiString oldBankName = writeBankName ? table_.Value("Banka") : "";
                const AnsiString partner = writeBankName ? "" : table_.Value("CisPartn");
                const AnsiString account = writeBankName ? "" : table_.Value("Ucet");
                table_.SetValue("KodBanky", newCode_);
                if (writeBankName) table_.SetValue("Banka", context_.bankName());
                if (table_.Save() != kSuccess) {
                    table_.CloseIfOpen();
                    Stop("Nastala chyba při ukládání záznamu v ", tablePath);
                    return false;
                }
                ++changed;
                if (writeBankName) {
                    context_.observer.FirmRewritten(record, code, oldBankName);
                } else {
                    context_.observer.AccountRewritten(partner, account, code, newCode_);
                }
            }
        } while (table_.Next() != kNoRecordFollows);
        return true;
    }

    bool ProcessAddressBook(const AnsiString& tablePath) {
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        const long recordCount = table_.RecordCount();
        if (recordCount > 0) {
            progress_.Expect(recordCount, 1);
            if (!RewriteCodes(tablePath, true, context_.counts.firmsChanged)) return false;
        }
        context_.observer.TableFinished();
        return true;
    }

    bool ProcessBankAccounts(const AnsiString& tablePath) {
        if (!data::FileMayExist(tablePath + ".DAT")) return true;
        if (!OpenTable(table_, context_.observer, tablePath)) return false;
        if (!SetAccountIndex(table_, context_.observer, tablePath)) return false;
        const long recordCount = table_.RecordCount();
        if (recordCount > 0) {
            progress_.Expect(recordCount, 2);
            if (!RewriteCodes(tablePath, false, context_.counts.accountsChanged)) return false;
            const RemovalOutcome removal = RemoveDuplicateAccounts(
                table_, context_.seenKeys, recordCount, progress_, context_.observer);
            context_.counts.duplicatesDeleted += removal.deleted;
            context_.counts.rowsSkipped += removal.skipped;
            if (!removal.completed) {
                table_.CloseIfOpen();
                Stop("Nastala chyba při mazání záznamu v ", tablePath);
                return false;
            }
        }
        context_.observer.TableFinished();
        return true;
    }

    PassContext& context_;
    tableaccess::TBFTable& table_;
    ProgressCounter progress_;
    const AnsiString oldCode_;
    const AnsiString newCode_;
};

}  // namespace

int ReplaceBankCode(PassContext& context) {
    context.counts = {};
    context.observer.Status(Cz("prosím čekejte..."));
    context.observer.ProcessPendingMessages();
    ReplacePass pass(context);

    data::MemTable& agendas = context.agendas;
    agendas.First();
    while (!agendas.Eof()) {
        if (agendas.GetBool("Checked")) {
            const AnsiString name = agendas.GetString("Nazev");
            const AnsiString ext = agendas.GetString("Ext");
            context.observer.Status(Cz("Agenda ") + name + Cz(" prosím čekejte..."));
            context.observer.ProcessPendingMessages();
            const AnsiString folder = AgendaFolder(context.dataPath, ext);
            if (!data::FileMayExist(folder + "ADRESARF.DAT")) {
                if (context.warnMissingAddressBook) {
                    context.observer.Warning(MissingAddressBookWarning(name, ext));
                }
            } else {
                context.observer.AgendaStarted(name, ext);
                const PassCounts before = context.counts;
                if (!pass.ProcessAgenda(folder)) return kStopped;
                const PassCounts& after = context.counts;
                context.observer.AgendaFinished({after.firmsChanged - before.firmsChanged,
                                                 after.accountsChanged - before.accountsChanged,
                                                 after.duplicatesDeleted - before.duplicatesDeleted,
                                                 after.rowsSkipped - before.rowsSkipped});
            }
        }
        context.table.CloseIfOpen();
        agendas.Next();
    }
    context.observer.Status(Cz("Operace byla dokončena."));
    context.observer.Completed(context.counts);
    return 0;
}

}  // namespace passes
