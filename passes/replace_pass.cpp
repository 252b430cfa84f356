#include "passes/replace_pass.h"

#include "data/file_system.h"
#include "passes/duplicate_removal.h"

namespace passes {
namespace {

using tableaccess::kNoRecordFollows;
using tableaccess::kSuccess;
using text::AnsiString;
using text::Cz;

constexpr int kStopped = -1;

void ShowError(PassContext& context, const AnsiString& message) {
    context.services.ShowMessage(message, ui::MessageKind::Error, ui::MessageButtons::Ok);
}

void ShowError(PassContext& context, const char* utf8Text, const AnsiString& tablePath) {
    ShowError(context, Cz(utf8Text) + tablePath + ".DAT");
}

AnsiString NormalisedCode(const AnsiString& code) { return text::AnsiUpperCase(text::Trim(code)); }

// Opens a table after closing whatever is open; tells the user when it cannot.
bool OpenTable(PassContext& context, const AnsiString& tablePath) {
    context.table.CloseIfOpen();
    if (!context.table.OpenAndMark(tablePath)) {
        ShowError(context, tableaccess::OpenErrorText(tablePath));
        return false;
    }
    return true;
}

// Rewrites the code of every matching record of the open table, and the bank name too when asked;
// counts the records saved in `changed`.
bool RewriteCodes(PassContext& context, const AnsiString& tablePath, const AnsiString& oldCode,
                  const AnsiString& newCode, bool writeBankName, long& changed) {
    tableaccess::TBFTable& table = context.table;
    table.First();
    do {
        if (NormalisedCode(table.Value("KodBanky")) == oldCode) {
            table.SetValue("KodBanky", newCode);
            if (writeBankName) table.SetValue("Banka", context.bankName());
            if (table.Save() != kSuccess) {
                table.CloseIfOpen();
                ShowError(context, "Nastala chyba při ukládání záznamu v ", tablePath);
                return false;
            }
            ++changed;
        }
    } while (table.Next() != kNoRecordFollows);
    return true;
}

bool ProcessAddressBook(PassContext& context, const AnsiString& folder, const AnsiString& oldCode,
                        const AnsiString& newCode) {
    const AnsiString tablePath = folder + "ADRESARF";
    if (!OpenTable(context, tablePath)) return false;
    if (context.table.RecordCount() <= 0) return true;
    return RewriteCodes(context, tablePath, oldCode, newCode, true, context.counts.firmsChanged);
}

bool ProcessBankAccounts(PassContext& context, const AnsiString& folder, const AnsiString& oldCode,
                         const AnsiString& newCode) {
    const AnsiString tablePath = folder + "ADUCBAN";
    if (!data::FileMayExist(tablePath + ".DAT")) return true;
    if (!OpenTable(context, tablePath)) return false;
    tableaccess::TBFTable& table = context.table;
    if (table.SetIndex("Druh+CisPartn+Ucet+KodBanky") != kSuccess) {
        ShowError(context, "Nastala chyba při nastavení indexu v ", tablePath);
        table.CloseIfOpen();
        return false;
    }
    const long recordCount = table.RecordCount();
    if (recordCount <= 0) return true;
    if (!RewriteCodes(context, tablePath, oldCode, newCode, false,
                      context.counts.accountsChanged)) {
        return false;
    }
    const RemovalOutcome removal = RemoveDuplicateAccounts(table, context.seenKeys, recordCount);
    context.counts.duplicatesDeleted += removal.deleted;
    context.counts.rowsSkipped += removal.skipped;
    if (!removal.completed) {
        table.CloseIfOpen();
        ShowError(context, "Nastala chyba při mazání záznamu v ", tablePath);
        return false;
    }
    return true;
}

}  // namespace

int ReplaceBankCode(PassContext& context) {
    context.counts = {};
    context.setStatus(Cz("prosím čekejte..."));
    context.services.ProcessMessages();
    const AnsiString oldCode = NormalisedCode(context.oldCodeField);
    const AnsiString newCode = NormalisedCode(context.newCodeField);

    data::MemTable& agendas = context.agendas;
    agendas.First();
    while (!agendas.Eof()) {
        if (agendas.GetBool("Checked")) {
            const AnsiString name = agendas.GetString("Nazev");
            const AnsiString ext = agendas.GetString("Ext");
            context.setStatus(Cz("Agenda ") + name + Cz(" prosím čekejte..."));
            context.services.ProcessMessages();
            const AnsiString folder = context.dataPath + "AGENDA." + ext + data::kPathSeparator;
            if (!data::FileMayExist(folder + "ADRESARF.DAT")) {
                context.services.ShowMessage(
                    Cz("Agenda ") + name + " (" + ext +
                        Cz(") neobsahuje adresář firem. Tato agenda bude vynechána ze "
                           "zpracování."),
                    ui::MessageKind::Warning, ui::MessageButtons::Ok);
            } else if (!ProcessAddressBook(context, folder, oldCode, newCode) ||
                       !ProcessBankAccounts(context, folder, oldCode, newCode)) {
                return kStopped;
            }
        }
        context.table.CloseIfOpen();
        agendas.Next();
    }
    const AnsiString done = Cz("Operace byla dokončena.");
    context.setStatus(done);
    context.services.ShowMessage(done, ui::MessageKind::Information, ui::MessageButtons::Ok);
    return 0;
}

}  // namespace passes
