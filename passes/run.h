// A run after the user accepted its preview: the run folder, the backup that proves itself, the
// manifest, the pass with its protocol written as it goes, and a report of what it did. The
// window shows the report; tests drive a whole run without one.
#pragma once

#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "data/backup/run_folder.h"
#include "passes/pass_context.h"
#include "passes/preview.h"
#include "passes/summary_text.h"

namespace passes {

struct RunRequest {
    backup::FileStore& files;
    // The pass as the window set it up; its observer is the window's.
    PassContext& pass;
    // The agendas as previewed, in the order of the list.
    std::vector<AgendaPreview> agendas;
    backup::DateTime when;
    // The folder PlanRunFolder gave and the preview named, ending with the separator.
    std::string runFolder;
    bool backUp = true;
};

enum class RunEnd {
    // Every agenda was visited.
    Completed,
    // Stopped before any table was written: nothing changed, and no run folder is left.
    NotStarted,
    // Stopped part-way: what was saved before stays saved.
    Stopped,
};

struct RunReport {
    RunEnd end = RunEnd::NotStarted;
    // The run folder with the protocol (and the backup when made); empty when none is left.
    std::string runFolder;
    bool backedUp = false;
    // What the pass changed, also when it stopped part-way.
    PassCounts counts;
    // Why the run stopped: the whole text of the error box.
    text::AnsiString reason;
    // The reason is an error raised by the table-access component, which the window reports as
    // it reports any error no handler caught.
    bool raised = false;
    // The agendas whose counts differ from their preview, in the order of the list; only for a
    // run that completed.
    std::vector<PreviewDifference> differences;
    // Records of the run that could not be written (the protocol, the manifest's state), each
    // with its reason; the tables are as `end` and `counts` say all the same.
    std::vector<text::AnsiString> recordFailures;
};

// What the window hears of a run, besides what the pass tells its observer.
class RunEvents {
  public:
    virtual ~RunEvents() = default;
    // The copies begin; they may take a while.
    virtual void BackupStarted() = 0;
    // The pass begins: from here on the tables are written.
    virtual void PassStarted() = 0;
    virtual void RunCompleted(const RunReport& report) = 0;
    virtual void RunStopped(const RunReport& report) = 0;
};

// Carries out the run and returns its report, which one of RunCompleted and RunStopped has
// been given as well. No table is open afterwards. Only an exception that is no std::exception
// passes through.
RunReport CarryOutRun(RunRequest& request, RunEvents& events);

}  // namespace passes
