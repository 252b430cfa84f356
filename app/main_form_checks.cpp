// Page 2's access check and Finish's check that Vazuz A3 is closed.
#include "app/main_form.h"
#include "app/maker.h"
#include "data/access_check_message.h"
#include "data/file_system.h"
#include "text/error_text.h"

#include <exception>

namespace app {

using text::Cz;

bool TfrmMain::CheckTableAccess() {
    try {
        BFTable1.CloseIfOpen();
    } catch (const tableaccess::TableAccessError&) {
        // A table left open from before may already be gone; the probe decides.
    }
    const text::AnsiString probePath = DataPath + "PRISTUP";
    auto reportFailure = [this](const text::AnsiString& errorText) {
        App().GetServices().ShowMessage(
            data::AccessCheckMessage(errorText, Cz(maker::kSupportEmail)), ui::MessageKind::Error,
            ui::MessageButtons::Ok);
    };
    bool result = false;
    try {
        result = BFTable1.OpenAndMark(probePath);
    } catch (const std::exception& error) {
        // Connecting may fail in ways of its own (out of memory, say), not only with the
        // component's error; the user is told the same.
        reportFailure(text::ErrorText(error));
        return false;
    } catch (...) {
        reportFailure(Cz("Neočekávaná chyba"));
        return false;
    }
    if (!result) {
        App().GetServices().ShowMessage(tableaccess::OpenErrorText(probePath),
                                        ui::MessageKind::Error, ui::MessageButtons::Ok);
    }
    BFTable1.CloseIfOpen();
    return result;
}

bool TfrmMain::CheckRezovS3Closed() { return VazuzClosedIn(DataPath); }

bool TfrmMain::VazuzClosedIn(const text::AnsiString& dataPath) {
    const text::AnsiString marker = dataPath + "NET.ACC";
    data::DeleteFileIfPossible(marker);
    // Only a marker the system says is not there counts as gone: one that cannot be examined
    // (access denied, a network error) may still be held by a running Vazuz A3.
    const data::PathKind kind = data::ExaminePath(marker);
    return kind == data::PathKind::NotFound || kind == data::PathKind::Folder;
}

void TfrmMain::ShowVazuzRunning() {
    ShowMessage(
        "Před spuštěním hromadné operace je nutné ukončit na všech stanicích (včetně tohoto "
        "počítače) program Vazuz A3.",
        ui::MessageKind::Warning, ui::MessageButtons::Ok);
}

}  // namespace app
