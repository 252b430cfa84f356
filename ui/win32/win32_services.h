// The services on Windows, and the event loop that drives the program's windows.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/controls.h"
#include "ui/services.h"

namespace ui::win32 {

class Win32Services : public Services {
  public:
    int ShowMessage(const text::AnsiString& message, MessageKind kind,
                    MessageButtons buttons) override;
    void ShowErrorReport(const text::AnsiString& title, const text::AnsiString& message) override;
    void OpenUrl(const text::AnsiString& url) override;
    void ProcessMessages() override;
    std::optional<text::AnsiString> BrowseForFolder(const text::AnsiString& startFolder,
                                                    const text::AnsiString& prompt) override;
    int ShowModal(Form& form) override;
    void Quit() override;

    // Creates the windows of the main form, shows them and runs the event loop until the program
    // is told to end. Returns the program's exit code.
    int Run(Form& mainForm);

  private:
    // The window of the form on top of the wizard's modal stack: it opened what comes up now and
    // is disabled under it. Null before the main form's window exists.
    HWND TopForm() const { return forms_.empty() ? nullptr : forms_.back(); }
    // Handles one message of the queue, waiting for one when wait is set. False when the queue
    // was empty or the program has been told to end.
    bool HandleNextMessage(bool wait);

    std::vector<HWND> forms_;
    bool ending_ = false;
    int exitCode_ = 0;
};

}  // namespace ui::win32
