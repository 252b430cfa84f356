#include "app/main_form_observer.h"

namespace app {

void MainFormObserver::Progress(long done, long total) {
    constexpr auto kInterval = std::chrono::milliseconds(100);
    const auto now = clock_();
    if (done < total && now - lastShown_ < kInterval) return;
    lastShown_ = now;
    bar_.SetProgress(done, total);
    services_.ProcessMessages();
}

void MainFormObserver::Warning(const text::AnsiString& text) {
    services_.ShowMessage(text, ui::MessageKind::Warning, ui::MessageButtons::Ok);
}

void MainFormObserver::Error(const text::AnsiString& text) {
    services_.ShowMessage(text, ui::MessageKind::Error, ui::MessageButtons::Ok);
}

void MainFormObserver::Information(const text::AnsiString& text) {
    services_.ShowMessage(text, ui::MessageKind::Information, ui::MessageButtons::Ok);
}

bool MainFormObserver::Ask(const text::AnsiString& question) {
    return services_.ShowMessage(question, ui::MessageKind::Warning, ui::MessageButtons::YesNo) ==
           ui::kAnswerYes;
}

}  // namespace app
