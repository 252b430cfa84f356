#include "app/restore_boxes.h"

#include <exception>

#include "data/data_folder.h"
#include "passes/protocol.h"
#include "text/error_text.h"

namespace app {

using text::AnsiString;
using text::Cz;

AnsiString RestoreBoxes::Titles(const std::vector<std::string>& exts) const {
    AnsiString list;
    for (const backup::ManifestAgenda& agenda : backup_.manifest.agendas) {
        bool listed = false;
        for (const std::string& ext : exts) listed = listed || ext == agenda.ext;
        if (!listed) continue;
        if (!list.empty()) list += ", ";
        list += data::AgendaTitle(agenda.name, agenda.ext);
    }
    return list.empty() ? Cz("žádné") : list;
}

AnsiString RestoreBoxes::Note(const std::vector<AnsiString>& lines) {
    try {
        passes::Protocol(files_, backup_.runFolder + passes::kProtocolName).Note(lines);
        return {};
    } catch (const std::exception& error) {
        return Cz("\rZáznam o obnově se nepodařilo zapsat do protokolu: ") +
               text::ErrorText(error) + ".";
    }
}

void RestoreBoxes::RestoreCompleted(const backup::RestoreReport& report) {
    const AnsiString aside = Cz("Předchozí stav tabulek je ve složce ") + report.asideFolder;
    const AnsiString noteFailure =
        Note({Cz("Obnova ze zálohy ") + report.dateTime + Cz(": obnoveny agendy ") +
                  Titles(report.restored) + ".",
              aside});
    app_.GetServices().ShowMessage(
        Cz("Tabulky byly obnoveny ze zálohy do složky dat ") + dataPath_ + ".\r" + aside +
            Cz("\rDoporučujeme v programu Vazuz A3 provést reindexaci obnovených agend.") +
            noteFailure,
        ui::MessageKind::Information, ui::MessageButtons::Ok);
}

void RestoreBoxes::RestoreFailed(const backup::RestoreReport& report) {
    std::vector<AnsiString> lines = {Cz("Obnova ze zálohy se nezdařila: ") + report.error + ".",
                                     Cz("Obnoveny byly agendy: ") + Titles(report.restored),
                                     Cz("Neobnoveny zůstaly agendy: ") + Titles(report.notRestored),
                                     Cz("Složka dat: ") + dataPath_};
    if (!report.asideFolder.empty()) {
        lines.push_back(Cz("Předchozí stav tabulek je ve složce ") + report.asideFolder);
    }
    std::vector<AnsiString> note = {Cz("Obnova ze zálohy ") + report.dateTime};
    note.insert(note.end(), lines.begin(), lines.end());
    AnsiString message = lines[0];
    for (std::size_t line = 1; line < lines.size(); ++line) message += "\r" + lines[line];
    message += Note(note);
    app_.GetServices().ShowMessage(message, ui::MessageKind::Error, ui::MessageButtons::Ok);
}

}  // namespace app
