#include "app/run_boxes.h"

#include "passes/summary_text.h"

namespace app {
namespace {

using text::AnsiString;
using text::Cz;

// Where the run keeps its records, and the records that could not be written.
AnsiString RunFolderLines(const passes::RunReport& report) {
    AnsiString lines = report.backedUp ? Cz("Záloha a protokol: ") : Cz("Protokol: ");
    lines += report.runFolder;
    for (const AnsiString& failure : report.recordFailures) {
        lines += "\r";
        lines += failure;
    }
    return lines;
}

AnsiString StoppedText(const passes::RunReport& report) {
    const passes::PassCounts& done = report.counts;
    AnsiString message = Cz("Záměna byla zastavena. Do té doby bylo změněno firem: ");
    message += passes::FormatCount(done.firmsChanged);
    message += Cz(", bankovních účtů: ");
    message += passes::FormatCount(done.accountsChanged);
    message += Cz(", odstraněno duplicitních účtů: ");
    message += passes::FormatCount(done.duplicatesDeleted);
    message += ".\r";
    message += report.backedUp
                   ? Cz("Tabulky vrátíte do stavu před záměnou tlačítkem Obnovit ze zálohy… na "
                        "první stránce průvodce.")
                   : Cz("Tabulky nebyly zálohovány.");
    message += "\r";
    message += RunFolderLines(report);
    return message;
}

}  // namespace

AnsiString PreviewRunFolderLine(const std::string& runFolder, bool backUp) {
    return (backUp ? Cz("Před zápisem budou tabulky zálohovány do složky ")
                   : Cz("Tabulky nebudou zálohovány. Protokol bude zapsán do složky ")) +
           runFolder + ".";
}

void RunBoxes::BackupStarted() {
    status_.SetText(Cz("Zálohuji tabulky prosím čekejte..."));
    app_.GetServices().ProcessMessages();
}

void RunBoxes::PassStarted() {
    bar_.SetProgress(0, 0);
    bar_.SetVisible(true);
}

void RunBoxes::RunCompleted(const passes::RunReport& report) {
    const ui::MessageKind kind = report.recordFailures.empty() && report.differences.empty()
                                     ? ui::MessageKind::Information
                                     : ui::MessageKind::Warning;
    AnsiString message = passes::SummaryText(report.counts);
    for (const AnsiString& line : passes::DifferenceLines(report.differences)) {
        message += "\r";
        message += line;
    }
    message += "\r";
    message += RunFolderLines(report);
    app_.GetServices().ShowMessage(message, kind, ui::MessageButtons::Ok);
}

void RunBoxes::RunStopped(const passes::RunReport& report) {
    // The error first, as the pass or the component gave it; then what the run left.
    const bool partWay = report.end == passes::RunEnd::Stopped;
    if (report.raised) {
        app_.ReportError(report.reason);
        if (partWay) {
            app_.GetServices().ShowMessage(StoppedText(report), ui::MessageKind::Warning,
                                           ui::MessageButtons::Ok);
        }
        return;
    }
    AnsiString message = report.reason;
    if (partWay) {
        message += "\r\r";
        message += StoppedText(report);
    }
    app_.GetServices().ShowMessage(message, ui::MessageKind::Error, ui::MessageButtons::Ok);
}

}  // namespace app
