#include "ui/headless/headless_services.h"

#include "ui/controls.h"

namespace ui::headless {

void HeadlessServices::Unexpected(const std::string& what) {
    if (onUnexpected) onUnexpected(what);
}

int HeadlessServices::ShowMessage(const text::AnsiString& message, MessageKind kind,
                                  MessageButtons buttons) {
    messages.push_back({message, kind, buttons});
    if (messageAnswers.empty()) {
        Unexpected("message box: " + text::ToUtf8(message));
        return buttons == MessageButtons::YesNo ? kAnswerNo : kAnswerOk;
    }
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

void HeadlessServices::ShowErrorReport(const text::AnsiString& title,
                                       const text::AnsiString& message) {
    errorReports.push_back({title, message});
}

void HeadlessServices::OpenUrl(const text::AnsiString& url) { openedUrls.push_back(url); }

void HeadlessServices::ProcessMessages() {
    ++processMessagesCalls;
    if (onProcessMessages) onProcessMessages();
}

std::optional<text::AnsiString> HeadlessServices::BrowseForFolder(
    const text::AnsiString& startFolder, const text::AnsiString& prompt) {
    browseStarts.push_back(startFolder);
    browsePrompts.push_back(prompt);
    if (folderAnswers.empty()) {
        Unexpected("folder dialog from " + text::ToUtf8(startFolder));
        return std::nullopt;
    }
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

int HeadlessServices::ShowModal(Form& form) {
    if (modalScripts.empty()) {
        Unexpected("modal form " + form.Name());
        return kModalCancel;
    }
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    form.SetModalResult(kModalNone);
    form.Show();
    script(form);
    return form.ModalResult() == kModalNone ? kModalCancel : form.ModalResult();
}

void HeadlessServices::Quit() { quitRequested = true; }

}  // namespace ui::headless
