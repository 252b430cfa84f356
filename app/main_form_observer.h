// How the main window shows what the preview and the pass report: the status line, the progress
// bar and message boxes.
#pragma once

#include <chrono>
#include <functional>

#include "passes/pass_observer.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace app {

using Clock = std::function<std::chrono::steady_clock::time_point()>;

class MainFormObserver : public passes::PassObserver {
  public:
    MainFormObserver(ui::Services& services, ui::Label& status, ui::ProgressBar& bar, Clock clock)
        : services_(services), status_(status), bar_(bar), clock_(std::move(clock)) {}

    void Status(const text::AnsiString& text) override { status_.SetText(text); }
    // Moves the bar and lets the window repaint at most every 100 ms, and at the end, so that a
    // long walk neither shows as not responding nor spends its time drawing.
    void Progress(long done, long total) override;
    void Warning(const text::AnsiString& text) override;
    void ProcessPendingMessages() override { services_.ProcessMessages(); }
    // An error box with the reason.
    void Stopped(const text::AnsiString& reason) override;
    // "Operace byla dokončena." with the counts, in an information box.
    void Completed(const passes::PassCounts& counts) override;

  private:
    ui::Services& services_;
    ui::Label& status_;
    ui::ProgressBar& bar_;
    Clock clock_;
    std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace app
