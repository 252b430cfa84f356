// What the preview and the pass tell the user, and what they change as they change it: the main
// window shows the first with its controls and message boxes, a run's protocol records the
// second; tests record both.
#pragma once

#include <optional>

#include "passes/pass_counts.h"
#include "text/ansi_text.h"

namespace passes {

class PassObserver {
  public:
    virtual ~PassObserver() = default;

    // The status line.
    virtual void Status(const text::AnsiString& text) = 0;
    // Records walked so far of all that the walk will visit; called for every record, so an
    // implementation decides itself how often to show it.
    virtual void Progress(long done, long total) = 0;
    // A box with one "OK" after which the walk goes on.
    virtual void Warning(const text::AnsiString& text) = 0;
    // Lets the window handle what is pending, so that a new status is painted at once.
    virtual void ProcessPendingMessages() = 0;

    // The walk stopped at an error before its end; `reason` is the whole text of its error box.
    // What was saved before stays saved.
    virtual void Stopped(const text::AnsiString& reason) = 0;
    // The pass visited every ticked agenda; the counts are the whole pass's.
    virtual void Completed(const PassCounts& counts) = 0;

    // What the pass changes, each told once it is stored; values as the component gave them.
    virtual void AgendaStarted(const text::AnsiString& /*name*/, const text::AnsiString& /*ext*/) {}
    // `record` counts the address book's records from 1 in the order of the walk.
    virtual void FirmRewritten(long /*record*/, const text::AnsiString& /*oldCode*/,
                               const text::AnsiString& /*oldBankName*/) {}
    virtual void AccountRewritten(const text::AnsiString& /*partner*/,
                                  const text::AnsiString& /*account*/,
                                  const text::AnsiString& /*oldCode*/,
                                  const text::AnsiString& /*newCode*/) {}
    // The first rewritten record of a table read back after its Save: the code, and in the address
    // book the bank name, as every record the table rewrites now holds them.
    virtual void ValuesReadBack(const text::AnsiString& /*code*/,
                                const std::optional<text::AnsiString>& /*bankName*/) {}
    // A walk of the table found `pending` records that still hold the old code, so the rewrite
    // walks the table again: the component moved saved records past the walk.
    virtual void WalkRepeated(long /*pending*/) {}
    virtual void AccountDeleted(const text::AnsiString& /*kind*/,
                                const text::AnsiString& /*partner*/,
                                const text::AnsiString& /*account*/,
                                const text::AnsiString& /*code*/) {}
    // The walks of one table are over.
    virtual void TableFinished() {}
    // The agenda's own counts.
    virtual void AgendaFinished(const PassCounts& /*agenda*/) {}
};

}  // namespace passes
