// Page 1's "Obnovit ze zálohy…": a run folder's backup put back in place of the present tables.
#include <optional>

#include "app/main_form.h"
#include "app/restore_boxes.h"
#include "data/backup/backup_paths.h"
#include "data/backup/restore_run.h"
#include "data/data_folder.h"
#include "data/file_system.h"

namespace app {

using text::AnsiString;
using text::Cz;

AnsiString TfrmMain::RestoreDataFolder() {
    if (!edtRezovDataPath.Text().empty())
        return data::WithTrailingSeparator(edtRezovDataPath.Text());
    return ReadDefaultDataPath();
}

void TfrmMain::btnObnovitZeZalohyClick() {
    const AnsiString dataFolder = RestoreDataFolder();
    const AnsiString backups = dataFolder + backup::BackupsFolderName();
    // Where the backups are, whenever they exist at the click: also right after a run.
    const bool atBackups = !dataFolder.empty() && data::DirectoryExists(backups);
    const std::optional<AnsiString> chosen = App().GetServices().BrowseForFolder(
        atBackups ? backups : data::BrowseStartFolder(dataFolder, lastBrowsedFolder_),
        Cz("Vyberte složku zálohy ve složce Zálohy záměny kódů."));
    if (!chosen) return;

    backup::CheckedBackup checked;
    try {
        checked = backup::CheckBackup(Files(), data::WithTrailingSeparator(*chosen));
    } catch (const backup::InvalidBackup& invalid) {
        App().GetServices().ShowMessage(
            Cz("Vybraná složka není platná záloha záměny kódů: ") + invalid.what() + ".",
            ui::MessageKind::Warning, ui::MessageButtons::Ok);
        return;
    }
    // Tables go back only into the data folder the wizard works on, and only from its backups.
    if (!backup::BelongsToDataFolder(checked, dataFolder)) {
        App().GetServices().ShowMessage(
            Cz("Vybraná záloha ") + data::WithTrailingSeparator(*chosen) +
                Cz(" nepatří ke složce dat ") + dataFolder + Cz(" (byla pořízena pro složku dat ") +
                checked.manifest.dataPath + Cz("). Obnova nebyla provedena."),
            ui::MessageKind::Warning, ui::MessageButtons::Ok);
        return;
    }
    AnsiString question = Cz("Tabulky adresáře firem a bankovních účtů ve složce dat ") +
                          dataFolder + Cz(" budou nahrazeny stavem ze zálohy z ") +
                          checked.manifest.dateTime + ":";
    for (const backup::ManifestAgenda& agenda : checked.manifest.agendas) {
        question += Cz("\rAgenda ") + agenda.ext + Cz(": v záloze „") + agenda.name +
                    Cz("“, nyní „") +
                    data::ReadAgendaName(data::AgendaFolder(dataFolder, agenda.ext)) + Cz("“");
    }
    question += Cz("\rZměny provedené v nich od té doby budou ztraceny. Chcete pokračovat?");
    if (App().GetServices().ShowMessage(question, ui::MessageKind::Warning,
                                        ui::MessageButtons::YesNo) != ui::kAnswerYes) {
        return;
    }
    if (!VazuzClosedIn(checked.dataPath)) {
        ShowVazuzRunning();
        return;
    }
    RestoreBoxes boxes(App(), Files(), checked, dataFolder);
    backup::RestoreBackup(Files(), checked, setup_.localTime(), boxes);
}

}  // namespace app
