// What the passes tell the user, and the little they ask: the main window shows it with its
// controls and message boxes; tests record it.
#pragma once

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
    // Boxes with one "OK".
    virtual void Warning(const text::AnsiString& text) = 0;
    virtual void Error(const text::AnsiString& text) = 0;
    virtual void Information(const text::AnsiString& text) = 0;
    // A yes-or-no question in a warning box; true for "Ano".
    virtual bool Ask(const text::AnsiString& question) = 0;
    // Lets the window handle what is pending, so that a new status is painted at once.
    virtual void ProcessPendingMessages() = 0;

    // What the pass changes, as it changes it, for a record of the run; values as the component
    // gave them.
    virtual void AgendaStarted(const text::AnsiString& /*name*/, const text::AnsiString& /*ext*/) {}
    virtual void AccountRewritten(const text::AnsiString& /*partner*/,
                                  const text::AnsiString& /*account*/,
                                  const text::AnsiString& /*oldCode*/,
                                  const text::AnsiString& /*newCode*/) {}
    virtual void AccountDeleted(const text::AnsiString& /*kind*/,
                                const text::AnsiString& /*partner*/,
                                const text::AnsiString& /*account*/,
                                const text::AnsiString& /*code*/) {}
    // The agenda's counts: firms and accounts changed, duplicates deleted, rows skipped.
    virtual void AgendaFinished(long /*firms*/, long /*accounts*/, long /*deleted*/,
                                long /*skipped*/) {}
};

}  // namespace passes
