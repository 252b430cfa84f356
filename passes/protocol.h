// protokol.txt in the run folder: what the run changed, written as the pass goes so that a run
// that stops or is killed leaves its record up to the last flush. UTF-8 with a byte-order mark and
// CRLF lines, for Notepad.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "passes/pass_counts.h"
#include "text/ansi_text.h"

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

// Lines are kept until a flush hands them to the system, which keeps them through a kill of the
// program: at least every kFlushInterval records walked, and at the end of every table, agenda
// and run, where they are also forced onto the disk. A write that fails does not stop the run:
// the protocol keeps the reason, writes nothing more, and Failure() tells it.
class Protocol {
  public:
    static constexpr long kFlushInterval = 1000;

    Protocol(backup::FileStore& files, std::string path) : files_(files), path_(std::move(path)) {}

    // Creates the file (it must not exist) with its header on the disk. FileError when it
    // cannot be written: then the run must not begin.
    void Begin(const ProtocolHeader& header);

    void AgendaStarted(const text::AnsiString& name, const text::AnsiString& ext);
    void FirmRewritten(long record, const text::AnsiString& oldCode,
                       const text::AnsiString& oldBankName);
    void AccountRewritten(const text::AnsiString& partner, const text::AnsiString& account,
                          const text::AnsiString& oldCode, const text::AnsiString& newCode);
    // The values of the table's first rewritten record as read back after its Save.
    void ValuesReadBack(const text::AnsiString& code,
                        const std::optional<text::AnsiString>& bankName);
    // The table is walked again for `pending` records that still hold the old code.
    void WalkRepeated(long pending);
    void AccountDeleted(const text::AnsiString& kind, const text::AnsiString& partner,
                        const text::AnsiString& account, const text::AnsiString& code);
    // One record walked.
    void RecordWalked();
    void TableFinished();
    void AgendaFinished(const PassCounts& agenda);
    // The run's last lines: completed with its totals and where they differ from the preview, or
    // stopped with the reason and what the
    // unfinished agenda had changed.
    void Completed(const PassCounts& totals, const std::vector<text::AnsiString>& differences);
    void Stopped(const text::AnsiString& reason);

    // A paragraph of its own, for what happens to the run folder later (a restore). FileError
    // when it cannot be written.
    void Note(const std::vector<text::AnsiString>& lines);

    // Why the protocol could not be written ("path: system text"); none while it could.
    const std::optional<text::AnsiString>& Failure() const { return failure_; }

  private:
    // What the file's lists of changes are headed by.
    enum class Section { None, Firms, Accounts, Deleted };

    void Add(const text::AnsiString& line);
    void Enter(Section section);
    void AddReadBack();
    // `durable`: forced onto the disk as well.
    void Flush(bool durable);

    backup::FileStore& files_;
    std::string path_;
    std::unique_ptr<backup::FileWriter> file_;
    std::string pending_;
    long walkedSinceFlush_ = 0;
    bool agendaOpen_ = false;
    Section section_ = Section::None;
    std::optional<text::AnsiString> readBack_;
    std::optional<text::AnsiString> failure_;
};

}  // namespace passes
