// The boxes that close a run: what it changed, where its backup and protocol are, and how the
// tables go back; a record that could not be written is said in the same box.
#pragma once

#include "passes/run.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace app {

// The last line of the preview: where the run will keep its backup and protocol.
text::AnsiString PreviewRunFolderLine(const std::string& runFolder, bool backUp);

class RunBoxes : public passes::RunEvents {
  public:
    RunBoxes(ui::Application& app, ui::Label& status, ui::ProgressBar& bar)
        : app_(app), status_(status), bar_(bar) {}

    void BackupStarted() override;
    void PassStarted() override;
    void RunCompleted(const passes::RunReport& report) override;
    void RunStopped(const passes::RunReport& report) override;

  private:
    ui::Application& app_;
    ui::Label& status_;
    ui::ProgressBar& bar_;
};

}  // namespace app
