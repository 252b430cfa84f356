// Page steps whose full work arrives with the data folder, table access and the passes.
// Until then each does the least that keeps the wizard usable.
#include "app/main_form.h"

namespace app {

bool TfrmMain::CheckTableAccess() { return true; }

void TfrmMain::LoadBankList() {}

bool TfrmMain::CheckRezovS3Closed() { return true; }

int TfrmMain::ReplaceBankCode() { return 0; }

}  // namespace app
