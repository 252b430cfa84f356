// Page 1's "Obnovit ze zálohy…": a run folder's backup put back in place of the present tables.
#include <algorithm>
#include <optional>
#include <vector>

#include "app/main_form.h"
#include "data/backup/restore.h"
#include "data/data_folder.h"
#include "data/file_system.h"
#include "passes/protocol.h"

namespace app {

using text::AnsiString;
using text::Cz;

namespace {

AnsiString AgendaTitle(const backup::ManifestAgenda& agenda) {
    return agenda.name + " (" + agenda.ext + ")";
}

AnsiString Listed(const std::vector<AnsiString>& titles) {
    if (titles.empty()) return Cz("žádné");
    AnsiString list;
    for (const AnsiString& title : titles) {
        if (!list.empty()) list += ", ";
        list += title;
    }
    return list;
}

}  // namespace

void TfrmMain::btnObnovitZeZalohyClick() {
    AnsiString dataFolder = ReadDefaultDataPath();
    if (dataFolder.empty()) dataFolder = WithTrailingSeparator(edtRezovDataPath.Text());
    const AnsiString backups = dataFolder + backup::BackupsFolderName();
    const std::optional<AnsiString> chosen = App().GetServices().BrowseForFolder(
        data::DirectoryExists(backups) ? backups
                                       : data::BrowseStartFolder(dataFolder, lastBrowsedFolder_),
        Cz("Vyberte složku zálohy ve složce Zálohy záměny kódů."));
    if (!chosen) return;

    backup::CheckedBackup checked;
    try {
        checked = backup::CheckBackup(Files(), WithTrailingSeparator(*chosen));
    } catch (const backup::InvalidBackup& invalid) {
        App().GetServices().ShowMessage(
            Cz("Vybraná složka není platná záloha záměny kódů: ") + invalid.what() + ".",
            ui::MessageKind::Warning, ui::MessageButtons::Ok);
        return;
    }
    std::vector<AnsiString> titles;
    for (const backup::ManifestAgenda& agenda : checked.manifest.agendas) {
        titles.push_back(AgendaTitle(agenda));
    }
    const AnsiString question =
        Cz("Tabulky adresáře firem a bankovních účtů agend ") + Listed(titles) +
        Cz(" budou nahrazeny stavem ze zálohy z ") + checked.manifest.dateTime +
        Cz(". Změny provedené v nich od té doby budou ztraceny. Chcete pokračovat?");
    if (App().GetServices().ShowMessage(question, ui::MessageKind::Warning,
                                        ui::MessageButtons::YesNo) != ui::kAnswerYes) {
        return;
    }
    if (!VazuzClosedIn(checked.dataPath)) {
        ShowVazuzRunning();
        return;
    }

    const backup::DateTime now = setup_.localTime();
    const AnsiString aside = backup::AsideFolder(checked.runFolder, now);
    backup::Manifest asideManifest = checked.manifest;
    asideManifest.dateTime = backup::FormatDateTime(now);
    asideManifest.dataPath = checked.dataPath;
    asideManifest.state = backup::RunState::Completed;
    asideManifest.files.clear();
    passes::Protocol protocol(Files(), checked.runFolder + passes::kProtocolName);
    std::vector<AnsiString> restored;
    for (const backup::ManifestAgenda& agenda : checked.manifest.agendas) {
        try {
            Files().CreateFolders(aside);
            backup::RestoreAgenda(Files(), checked, agenda.ext, aside, asideManifest);
        } catch (const backup::FileError& error) {
            std::vector<AnsiString> rest;
            for (const AnsiString& title : titles) {
                if (std::find(restored.begin(), restored.end(), title) == restored.end()) {
                    rest.push_back(title);
                }
            }
            const std::vector<AnsiString> lines = {
                Cz("Obnova ze zálohy se nezdařila: ") + error.what() + ".",
                Cz("Obnoveny byly agendy: ") + Listed(restored),
                Cz("Neobnoveny zůstaly agendy: ") + Listed(rest)};
            std::vector<AnsiString> note = {Cz("Obnova ze zálohy ") + backup::FormatDateTime(now)};
            note.insert(note.end(), lines.begin(), lines.end());
            protocol.Note(note);
            const AnsiString message = lines[0] + "\r" + lines[1] + "\r" + lines[2];
            App().GetServices().ShowMessage(message, ui::MessageKind::Error,
                                            ui::MessageButtons::Ok);
            return;
        }
        restored.push_back(AgendaTitle(agenda));
    }
    protocol.Note({Cz("Obnova ze zálohy ") + backup::FormatDateTime(now) +
                       Cz(": obnoveny agendy ") + Listed(restored) + ".",
                   Cz("Předchozí stav tabulek je ve složce ") + aside});
    App().GetServices().ShowMessage(Cz("Tabulky byly obnoveny ze zálohy. Doporučujeme v programu "
                                       "Vazuz A3 provést reindexaci obnovených agend."),
                                    ui::MessageKind::Information, ui::MessageButtons::Ok);
}

}  // namespace app
