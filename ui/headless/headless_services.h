// Services for tests: every request is recorded and answered from a script the test gives. A
// request the script does not expect is reported through onUnexpected (tests fail on it).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/services.h"

namespace ui::headless {

struct ShownMessage {
    text::AnsiString text;
    MessageKind kind;
    MessageButtons buttons;
};

struct ErrorReport {
    text::AnsiString title;
    text::AnsiString text;
};

class HeadlessServices : public Services {
  public:
    // Scripts: each answers one request, in order.
    std::deque<int> messageAnswers;
    std::deque<std::optional<text::AnsiString>> folderAnswers;
    // A modal script acts on the shown form as a user would; the form's modal result is the answer
    // (Cancel when the script left it unset, as the close box would).
    std::deque<std::function<void(Form&)>> modalScripts;
    // Called for a request with no scripted answer, with a description of it.
    std::function<void(const std::string&)> onUnexpected;
    // Called by ProcessMessages, so a test can act while a long operation lets the window breathe.
    std::function<void()> onProcessMessages;

    // What was asked.
    std::vector<ShownMessage> messages;
    std::vector<ErrorReport> errorReports;
    std::vector<text::AnsiString> openedUrls;
    std::vector<text::AnsiString> browseStarts;
    std::vector<text::AnsiString> browsePrompts;
    int processMessagesCalls = 0;
    bool quitRequested = false;

    int ShowMessage(const text::AnsiString& message, MessageKind kind,
                    MessageButtons buttons) override;
    void ShowErrorReport(const text::AnsiString& title, const text::AnsiString& message) override;
    void OpenUrl(const text::AnsiString& url) override;
    void ProcessMessages() override;
    std::optional<text::AnsiString> BrowseForFolder(const text::AnsiString& startFolder,
                                                    const text::AnsiString& prompt) override;
    int ShowModal(Form& form) override;
    void Quit() override;

  private:
    void Unexpected(const std::string& what);
};

}  // namespace ui::headless
