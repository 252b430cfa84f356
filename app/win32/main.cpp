// The Windows program: COM for the table-access component, the common controls, the wizard's
// main window and its event loop.
#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "app/main_form.h"
#include "tableaccess/win32/com_connection.h"
#include "text/ansi_text.h"
#include "text/error_text.h"
#include "ui/application.h"
#include "ui/win32/win32_services.h"
#include "ui/win32/window.h"
#include "win32/owners.h"

namespace {

constexpr const char* kTitle = "Doplněk Vazuz A3";
constexpr const char* kSetupIni = "C:\\Program Files\\REZAZO SOFTWARE\\Common Files\\setup.ini";

int RunWizard() {
    const win32::ComInit com = win32::InitializeCom(COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    ui::win32::Win32Services services;
    ui::Application application(services);
    application.SetTitle(text::Cz(kTitle));
    app::TfrmMain frmMain(application, {text::Cz(kSetupIni), tableaccess::MakeComConnection()});
    frmMain.InitWizard();
    return services.Run(frmMain);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        return RunWizard();
    } catch (const std::exception& error) {
        ui::win32::ReportEscapedError(
            nullptr, ui::Application::ErrorReportText(text::ErrorText(error)), text::Cz(kTitle));
    } catch (...) {
        ui::win32::ReportEscapedError(nullptr, ui::win32::UnknownErrorText(), text::Cz(kTitle));
    }
    return 1;
}
