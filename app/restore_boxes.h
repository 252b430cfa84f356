// The boxes that close a restore, and its note in the run's protocol: which agendas are back,
// in which data folder, and where the tables that were there before went.
#pragma once

#include "data/backup/restore_run.h"
#include "ui/application.h"

namespace app {

class RestoreBoxes : public backup::RestoreEvents {
  public:
    RestoreBoxes(ui::Application& app, backup::FileStore& files,
                 const backup::CheckedBackup& backup, text::AnsiString dataPath)
        : app_(app), files_(files), backup_(backup), dataPath_(std::move(dataPath)) {}

    void RestoreCompleted(const backup::RestoreReport& report) override;
    void RestoreFailed(const backup::RestoreReport& report) override;

  private:
    // "name (ext), …" of the backup's agendas with these extensions; "žádné" for none.
    text::AnsiString Titles(const std::vector<std::string>& exts) const;
    // Adds the lines to the protocol of the run folder; a line saying why when that fails.
    text::AnsiString Note(const std::vector<text::AnsiString>& lines);

    ui::Application& app_;
    backup::FileStore& files_;
    const backup::CheckedBackup& backup_;
    text::AnsiString dataPath_;
};

}  // namespace app
