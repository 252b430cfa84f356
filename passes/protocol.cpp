/*
 * Writes the run's protocol file. Begin creates the file and puts its header straight on the disk.
 * After that, each event method adds UTF-8 lines ending in CRLF to an in-memory buffer through
 * Add, and Flush hands that buffer to the file, also forcing it onto the disk when asked. The
 * current Section decides whether a list heading goes before an entry, and several events reset it
 * so the next entry is headed again. After the first failed write the reason is kept, buffered
 * lines are dropped and nothing more is written; Note appends outside that buffer.
 */
#include "passes/protocol.h"

#include <new>
#include <optional>
#include <string>

#include "data/data_folder.h"
#include "passes/summary_text.h"
#include "passes/whole_number.h"

namespace passes {
namespace {

using text::AnsiString;
using text::Cz;

// The UTF-8 byte-order mark; written only at the start of the file, by Begin or by Note when the
// file does not exist yet.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// A text without the blanks that pad it to its field, and a number field as a whole number where
// it is one: a component that delivers padded values then gives the same protocol as ours.
AnsiString Text(const AnsiString& value) {
    // An empty or all-blank value has no non-blank character, gives npos and so yields an empty
    // text; "AB  " gives end 1 and so "AB".
    const std::size_t end = value.find_last_not_of(' ');
    return end == AnsiString::npos ? AnsiString() : value.substr(0, end + 1);
}

AnsiString Number(const AnsiString& value) {
    // A value WholeNumber accepts is printed anew by std::to_string, so no padding survives; any
    // other value only loses its trailing blanks through Text.
    const std::optional<std::int32_t> number = WholeNumber(value);
    return number ? AnsiString(std::to_string(*number)) : Text(value);
}

AnsiString Joined(const std::vector<AnsiString>& values) {
    // Entries are indented by two blanks under their heading, with fields separated by "; ", so
    // {"12", "AB"} gives "  12; AB"; an empty list gives only the indent.
    AnsiString line = "  ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += "; ";
        line += values[i];
    }
    return line;
}

// The skipped-rows sentence appears only when rows were skipped, so a run that skipped none shows
// just the three counts.
AnsiString CountsLine(const PassCounts& counts) {
    AnsiString line = Cz("Změněno firem: ");
    line += FormatCount(counts.firmsChanged);
    line += Cz(", bankovních účtů: ");
    line += FormatCount(counts.accountsChanged);
    line += Cz(", odstraněno duplicitních účtů: ");
    line += FormatCount(counts.duplicatesDeleted);
    line += ".";
    if (counts.rowsSkipped > 0) {
        line += Cz(" Přeskočeno řádků s nečíselným druhem nebo číslem partnera: ");
        line += FormatCount(counts.rowsSkipped);
        line += ".";
    }
    return line;
}

// Every line, the last included, ends in CRLF, so an empty vector gives no bytes and an empty text
// gives a blank line.
std::string Lines(const std::vector<AnsiString>& lines) {
    std::string bytes;
    for (const AnsiString& line : lines) {
        bytes += text::ToUtf8(line);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

void Protocol::Begin(const ProtocolHeader& header) {
    // A FileError from creating or writing goes to the caller unchanged, which is how the run
    // learns it must not begin.
    file_ = files_.CreateNew(path_);
    try {
        file_->Write(
            kByteOrderMark +
            Lines({Cz("Protokol záměny kódu banky"), Cz("Datum a čas: ") + header.dateTime,
                   Cz("Složka dat: ") + header.dataPath, Cz("Původní kód: ") + header.oldCode,
                   Cz("Nový kód: ") + header.newCode, Cz("Název banky: ") + header.bankName,
                   Cz("Záloha tabulek: ") + (header.backedUp ? Cz("ano") : Cz("ne")), ""}));
        // The header is forced onto the disk at once, so even a run killed in its first table
        // leaves it.
        file_->Flush();
    } catch (...) {
        // Closed, so that the run that cannot begin can remove it (Windows keeps an open file).
        file_.reset();
        // Rethrown as it came, so the caller can tell its kind.
        throw;
    }
}

void Protocol::Add(const AnsiString& line) {
    // After a failure nothing more is buffered, so pending_ stays empty for the rest of the run.
    if (failure_) return;
    pending_ += text::ToUtf8(line);
    pending_ += "\r\n";
}

void Protocol::Enter(Section section) {
    // A heading is written only when the section changes, so entries of one kind share a heading;
    // setting section_ to None elsewhere makes the heading appear again.
    if (section_ == section) return;
    section_ = section;
    switch (section) {
        case Section::Firms:
            Add(Cz("Firmy se změněným kódem (záznam; původní kód; původní název banky):"));
            break;
        case Section::Accounts:
            Add(Cz("Bankovní účty se změněným kódem (partner; účet; původní kód; nový kód):"));
            break;
        case Section::Deleted:
            Add(Cz("Odstraněné duplicitní účty (druh; partner; účet; kód):"));
            break;
        case Section::None:
            break;
    }
}

void Protocol::Flush(bool durable) {
    // The counter restarts on every flush, durable or not, so RecordWalked's interval counts from
    // the last flush of any kind.
    walkedSinceFlush_ = 0;
    // Nothing is written before Begin has opened the file or after a failure. An empty buffer is
    // skipped unless a durable flush is asked for, which still forces onto the disk what earlier
    // writes handed over.
    if (failure_ || !file_ || (pending_.empty() && !durable)) return;
    try {
        file_->Write(pending_);
        // Cleared once Write succeeds, so lines already handed over are not written again by a
        // later flush.
        pending_.clear();
        if (durable) file_->Flush();
    } catch (const backup::FileError& error) {
        // The failure is kept rather than thrown so the pass goes on; Failure() reports it
        // afterwards.
        failure_ = error.what();
    } catch (const std::bad_alloc&) {
        failure_ = path_ + Cz(": nedostatek paměti");
    }
    // Dropping the buffer after a failure frees its memory; Add refuses every later line.
    if (failure_) pending_.clear();
}

void Protocol::AgendaStarted(const AnsiString& name, const AnsiString& ext) {
    Add(Cz("Agenda ") + data::AgendaTitle(name, ext));
    // Tells Stopped whether an unfinished-agenda line is owed.
    agendaOpen_ = true;
    // Reset so the first change in this agenda gets its heading even when the previous agenda
    // ended in the same section.
    section_ = Section::None;
}

void Protocol::FirmRewritten(long record, const AnsiString& oldCode,
                             const AnsiString& oldBankName) {
    Enter(Section::Firms);
    // The record number is the one passed in by the caller; the old code and bank name lose their
    // field padding.
    Add(Joined({std::to_string(record), Text(oldCode), Text(oldBankName)}));
}

void Protocol::AccountRewritten(const AnsiString& partner, const AnsiString& account,
                                const AnsiString& oldCode, const AnsiString& newCode) {
    Enter(Section::Accounts);
    // The partner becomes a whole number where it is one, so padded and unpadded partners print
    // alike.
    Add(Joined({Number(partner), Text(account), Text(oldCode), Text(newCode)}));
}

void Protocol::ValuesReadBack(const AnsiString& code, const std::optional<AnsiString>& bankName) {
    // Said after the table's lists, which it would otherwise split.
    readBack_ = Cz("Tabulka vrátila po uložení kód „") + Text(code) + Cz("“");
    // The bank-name part appears only when one was read back, so a line without it names only the
    // code.
    if (bankName) *readBack_ += Cz(" a název banky „") + Text(*bankName) + Cz("“");
    *readBack_ += ".";
}

void Protocol::TableFinished() {
    // The held read-back line goes in before the durable flush, so it closes the table's lists on
    // the disk.
    AddReadBack();
    Flush(true);
}

void Protocol::AddReadBack() {
    if (!readBack_) return;
    Add(*readBack_);
    readBack_.reset();
    // Reset so any later entry writes its heading again below the read-back line.
    section_ = Section::None;
}

void Protocol::WalkRepeated(long pending) {
    Add(Cz("Tabulka se prochází znovu: původní kód má stále záznamů: ") + FormatCount(pending) +
        ".");
    // The changes of the new walk get their heading again.
    section_ = Section::None;
}

void Protocol::AccountDeleted(const AnsiString& kind, const AnsiString& partner,
                              const AnsiString& account, const AnsiString& code) {
    Enter(Section::Deleted);
    Add(Joined({Number(kind), Number(partner), Text(account), Text(code)}));
}

void Protocol::RecordWalked() {
    // Pre-increment: with kFlushInterval 1000, the 1000th record walked since the last flush
    // triggers a non-durable flush, which sets the counter back to 0.
    if (++walkedSinceFlush_ >= kFlushInterval) Flush(false);
}

void Protocol::AgendaFinished(const PassCounts& agenda) {
    Add(Cz("Agenda dokončena. ") + CountsLine(agenda));
    // A blank line separates this agenda from the next one or from the run's closing lines.
    Add("");
    agendaOpen_ = false;
    section_ = Section::None;
    Flush(true);
}

void Protocol::Completed(const PassCounts& totals, const std::vector<AnsiString>& differences) {
    Add(Cz("Operace byla dokončena. Celkem: ") + CountsLine(totals));
    // The difference lines follow the totals and are written within the same durable flush.
    for (const AnsiString& line : differences) Add(line);
    Flush(true);
}

void Protocol::Stopped(const AnsiString& reason) {
    // A read-back still held when the run stops, for instance when the stored code was found cut,
    // is written before the closing lines.
    AddReadBack();
    if (agendaOpen_) {
        Add(Cz("Agenda nedokončena."));
        Add("");
    }
    Add(Cz("Operace byla přerušena nebo skončila s chybou: ") + reason);
    Flush(true);
}

void Protocol::Note(const std::vector<AnsiString>& lines) {
    // A folder moved aside by a restore has no protocol of its own until it is restored.
    std::string bytes = files_.FileExists(path_) ? "" : kByteOrderMark;
    // The empty first line sets the note apart as its own paragraph.
    std::vector<AnsiString> paragraph = {""};
    paragraph.insert(paragraph.end(), lines.begin(), lines.end());
    bytes += Lines(paragraph);
    // Goes straight through files_.Append, bypassing file_ and failure_, so a note is written even
    // after the protocol's own writes failed; a FileError reaches the caller.
    files_.Append(path_, bytes);
}

}  // namespace passes
