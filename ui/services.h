// The services with windows or effects of their own: message boxes, the default error report,
// the shell, the folder dialog, modal forms and the event loop. Win32 and headless backends
// implement them.
#pragma once

#include <optional>

#include "text/ansi_text.h"

namespace ui {

class Form;

enum class MessageKind { Warning, Error, Information };
enum class MessageButtons { Ok, YesNo };

// Answers of a message box.
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// Results of a modal form.
constexpr int kModalNone = 0;
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

class Services {
  public:
    virtual ~Services() = default;

    // A modal box centred on the screen, captioned by its kind; single carriage returns break
    // lines. Returns kAnswerOk, kAnswerYes or kAnswerNo.
    virtual int ShowMessage(const text::AnsiString& message, MessageKind kind,
                            MessageButtons buttons) = 0;

    // The report of an error that no handler caught: error icon, one "OK", the application title
    // as caption. The text arrives complete (full stop already appended where due).
    virtual void ShowErrorReport(const text::AnsiString& title,
                                 const text::AnsiString& message) = 0;

    // Hands a web address to the shell with the verb "open"; the outcome is ignored.
    virtual void OpenUrl(const text::AnsiString& url) = 0;

    // Lets the window system handle what is pending (painting above all).
    virtual void ProcessMessages() = 0;

    // The folder-browse dialog opened on a starting folder, with a line that says what to choose;
    // nothing when cancelled.
    virtual std::optional<text::AnsiString> BrowseForFolder(const text::AnsiString& startFolder,
                                                            const text::AnsiString& prompt) = 0;

    // Shows a form modally and returns its modal result.
    virtual int ShowModal(Form& form) = 0;

    // Ends the event loop; the program then ends.
    virtual void Quit() = 0;
};

}  // namespace ui
