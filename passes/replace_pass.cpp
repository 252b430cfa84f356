#include "passes/replace_pass.h"

#include "data/file_system.h"
#include "passes/duplicate_removal.h"

namespace passes {
namespace {

using text::AnsiString;
using text::Cz;

constexpr long kNoRecordFollows = 1;
constexpr int kStopped = -1;

void ShowError(PassContext& context, const char* utf8Text, const AnsiString& tablePath) {
    context.services.ShowMessage(Cz(utf8Text) + tablePath + ".DAT", ui::MessageKind::Error,
                                 ui::MessageButtons::Ok);
}

AnsiString NormalisedCode(const AnsiString& code) { return text::AnsiUpperCase(text::Trim(code)); }

// Opens a table after closing whatever is open; tells the user when it cannot.
bool OpenTable(PassContext& context, const AnsiString& tablePath) {
    CloseTable(context.table);
    if (context.table.Open(tablePath) != 0) {
        ShowError(context, "Nastala chyba při otevírání databáze ", tablePath);
        return false;
    }
    context.table.Tag = 1;
    return true;
}

// Rewrites the code of every matching record of the open table, and the bank name too when asked.
bool RewriteCodes(PassContext& context, const AnsiString& tablePath, const AnsiString& oldCode,
                  const AnsiString& newCode, bool writeBankName) {
    if (context.table.RecordCount() <= 0) return true;
    context.table.First();
    do {
        if (NormalisedCode(context.table.Value("KodBanky")) == oldCode) {
            context.table.SetValue("KodBanky", newCode);
            if (writeBankName) context.table.SetValue("Banka", context.bankName());
            if (context.table.Save() != 0) {
                CloseTable(context.table);
                ShowError(context, "Nastala chyba při ukládání záznamu v ", tablePath);
                return false;
            }
        }
    } while (context.table.Next() != kNoRecordFollows);
    return true;
}

bool ProcessAddressBook(PassContext& context, const AnsiString& folder, const AnsiString& oldCode,
                        const AnsiString& newCode) {
    AnsiString tablePath = folder + "ADRESARF";
    return OpenTable(context, tablePath) &&
           RewriteCodes(context, tablePath, oldCode, newCode, true);
}

bool ProcessBankAccounts(PassContext& context, const AnsiString& folder, const AnsiString& oldCode,
                         const AnsiString& newCode) {
    AnsiString tablePath = folder + "ADUCBAN";
    if (!data::FileExists(tablePath + ".DAT")) return true;
    if (!OpenTable(context, tablePath)) return false;
    if (context.table.SetIndex("Druh+CisPartn+Ucet+KodBanky") != 0) {
        ShowError(context, "Nastala chyba při nastavení indexu v ", tablePath);
        CloseTable(context.table);
        return false;
    }
    if (context.table.RecordCount() <= 0) return true;
    if (!RewriteCodes(context, tablePath, oldCode, newCode, false)) return false;
    if (RemoveDuplicateAccounts(context.table, context.seenKeys) != RemovalResult::Done) {
        CloseTable(context.table);
        ShowError(context, "Nastala chyba při mazání záznamu v ", tablePath);
        return false;
    }
    return true;
}

}  // namespace

void CloseTable(tableaccess::TBFTable& table) {
    if (table.Tag == 1) {
        table.Close();
        table.Tag = 0;
    }
}

int ReplaceBankCode(PassContext& context) {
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
            if (!data::FileExists(folder + "ADRESARF.DAT")) {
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
        CloseTable(context.table);
        agendas.Next();
    }
    const AnsiString done = Cz("Operace byla dokončena.");
    context.setStatus(done);
    context.services.ShowMessage(done, ui::MessageKind::Information, ui::MessageButtons::Ok);
    return 0;
}

}  // namespace passes
