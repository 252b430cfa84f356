// protokol.txt in the run folder: what the run changed, written as the pass goes so that a run
// that stops or is killed leaves its record up to the last agenda it finished. UTF-8 with a
// byte-order mark and CRLF lines, for Notepad.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "passes/pass_context.h"
#include "passes/pass_observer.h"

namespace passes {

struct ProtocolHeader {
    text::AnsiString dateTime;
    text::AnsiString dataPath;
    text::AnsiString oldCode;
    text::AnsiString newCode;
    text::AnsiString bankName;
    bool backedUp = false;
};

inline constexpr char kProtocolName[] = "protokol.txt";

// Stands between the pass and the window: what the user is told goes on to `window`, what the
// pass changes goes into the protocol. FileError when the protocol cannot be written.
class Protocol : public PassObserver {
  public:
    // `whenCompleted` runs once the protocol records a completed run, before the user is told.
    Protocol(backup::FileStore& files, std::string path, PassObserver& window,
             std::function<void()> whenCompleted = {})
        : files_(files),
          path_(std::move(path)),
          window_(window),
          whenCompleted_(std::move(whenCompleted)) {}

    // Starts the file with its header.
    void Begin(const ProtocolHeader& header);
    // The run ended at an error: the unfinished agenda's lines and the error's text.
    void Stopped(const text::AnsiString& errorText);
    // A paragraph of its own, for what happens to the run folder later (a restore).
    void Note(const std::vector<text::AnsiString>& lines);

    void Status(const text::AnsiString& text) override { window_.Status(text); }
    void Progress(long done, long total) override { window_.Progress(done, total); }
    void Warning(const text::AnsiString& text) override { window_.Warning(text); }
    // The pass reports the error that stops it so; it goes into the protocol first.
    void Error(const text::AnsiString& text) override;
    // The pass closes a completed run so: its totals go into the protocol first.
    void Information(const text::AnsiString& text) override;
    bool Ask(const text::AnsiString& question) override { return window_.Ask(question); }
    void ProcessPendingMessages() override { window_.ProcessPendingMessages(); }

    void AgendaStarted(const text::AnsiString& name, const text::AnsiString& ext) override;
    void AccountRewritten(const text::AnsiString& partner, const text::AnsiString& account,
                          const text::AnsiString& oldCode,
                          const text::AnsiString& newCode) override;
    void AccountDeleted(const text::AnsiString& kind, const text::AnsiString& partner,
                        const text::AnsiString& account, const text::AnsiString& code) override;
    void AgendaFinished(long firms, long accounts, long deleted, long skipped) override;

  private:
    void Write(const std::vector<text::AnsiString>& lines);
    // The agenda under way under `title`: the rows rewritten and deleted so far.
    std::vector<text::AnsiString> AgendaLines(const text::AnsiString& title) const;

    backup::FileStore& files_;
    std::string path_;
    PassObserver& window_;
    std::function<void()> whenCompleted_;
    PassCounts totals_;
    // The agenda under way: its title, rewritten and deleted rows.
    text::AnsiString agenda_;
    std::vector<text::AnsiString> rewritten_;
    std::vector<text::AnsiString> deleted_;
    bool stopped_ = false;
};

}  // namespace passes
