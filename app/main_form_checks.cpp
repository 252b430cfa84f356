// Page 2's access check and Finish's check that Vazuz A3 is closed.
#include "app/main_form.h"
#include "app/maker.h"
#include "data/access_check_message.h"
#include "data/file_system.h"

namespace app {

using text::Cz;

bool TfrmMain::CheckTableAccess() {
    bool result = false;
    if (BFTable1.Tag == 1) {
        try {
            BFTable1.Close();
            BFTable1.Tag = 0;
        } catch (const tableaccess::TableAccessError&) {
            // A table left open from before may already be gone; the probe decides.
        }
    }
    const text::AnsiString probePath = DataPath + "PRISTUP";
    try {
        if (BFTable1.Open(probePath) == 0) {
            result = true;
            BFTable1.Tag = 1;
        }
    } catch (const tableaccess::TableAccessError& error) {
        App().GetServices().ShowMessage(
            data::AccessCheckMessage(error.what(), Cz(maker::kSupportEmail)),
            ui::MessageKind::Error, ui::MessageButtons::Ok);
        return false;
    }
    if (!result) {
        App().GetServices().ShowMessage(
            Cz("Nastala chyba při otevírání databáze ") + probePath + ".DAT",
            ui::MessageKind::Error, ui::MessageButtons::Ok);
    }
    if (BFTable1.Tag == 1) {
        BFTable1.Close();
        BFTable1.Tag = 0;
    }
    return result;
}

bool TfrmMain::CheckRezovS3Closed() {
    const text::AnsiString marker = DataPath + "NET.ACC";
    data::DeleteFileIfPossible(marker);
    return !data::FileExists(marker);
}

}  // namespace app
