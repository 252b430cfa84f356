// Finish: the replacement pass over the ticked agendas.
#include "app/main_form.h"
#include "passes/replace_pass.h"

namespace app {

int TfrmMain::ReplaceBankCode() {
    passes::PassContext context{
        BFTable1,
        mtSeznamAgend,
        mtDuplicity,
        App().GetServices(),
        DataPath,
        edtPuvodniKod.Text(),
        edtNovyKod.Text(),
        [this] { return edtNovyNazev.Text(); },
        [this](const text::AnsiString& status) { lblStatus.SetText(status); },
    };
    return passes::ReplaceBankCode(context);
}

}  // namespace app
