#include "app/main_form_observer.h"

#include "passes/summary_text.h"

namespace app {

void MainFormObserver::Progress(long done, long total) {
    constexpr auto kInterval = std::chrono::milliseconds(100);
    // A record takes microseconds and reading the clock about as long as the rest of this, so
    // the clock is read at the first of every 64 records.
    constexpr long kRecordsPerLook = 64;
    if (done < total && done % kRecordsPerLook != 1) return;
    const auto now = clock_();
    if (done < total && now - lastShown_ < kInterval) return;
    lastShown_ = now;
    bar_.SetProgress(done, total);
    services_.ProcessMessages();
}

void MainFormObserver::Warning(const text::AnsiString& text) {
    services_.ShowMessage(text, ui::MessageKind::Warning, ui::MessageButtons::Ok);
}

void MainFormObserver::Stopped(const text::AnsiString& reason) {
    services_.ShowMessage(reason, ui::MessageKind::Error, ui::MessageButtons::Ok);
}

void MainFormObserver::Completed(const passes::PassCounts& counts) {
    services_.ShowMessage(passes::SummaryText(counts), ui::MessageKind::Information,
                          ui::MessageButtons::Ok);
}

}  // namespace app
