#include "passes/protocol.h"

#include <optional>
#include <string>

#include "passes/summary_text.h"
#include "passes/whole_number.h"

namespace passes {
namespace {

using text::AnsiString;
using text::Cz;

// A text without the blanks that pad it to its field, and a number field as a whole number where
// it is one: a component that delivers padded values then gives the same protocol as ours.
AnsiString Text(const AnsiString& value) {
    const std::size_t end = value.find_last_not_of(' ');
    return end == AnsiString::npos ? AnsiString() : value.substr(0, end + 1);
}

AnsiString Number(const AnsiString& value) {
    const std::optional<std::int32_t> number = WholeNumber(value);
    return number ? AnsiString(std::to_string(*number)) : Text(value);
}

AnsiString Joined(const std::vector<AnsiString>& values) {
    AnsiString line = "  ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += "; ";
        line += values[i];
    }
    return line;
}

AnsiString CountsLine(long firms, long accounts, long deleted, long skipped) {
    AnsiString line = Cz("Změněno firem: ");
    line += FormatCount(firms);
    line += Cz(", bankovních účtů: ");
    line += FormatCount(accounts);
    line += Cz(", odstraněno duplicitních účtů: ");
    line += FormatCount(deleted);
    line += ".";
    if (skipped > 0) {
        line += Cz(" Přeskočeno řádků s nečíselným druhem nebo číslem partnera: ");
        line += FormatCount(skipped);
        line += ".";
    }
    return line;
}

}  // namespace

void Protocol::Write(const std::vector<AnsiString>& lines) {
    std::string bytes;
    for (const AnsiString& line : lines) {
        bytes += text::ToUtf8(line);
        bytes += "\r\n";
    }
    files_.Append(path_, bytes);
}

void Protocol::Begin(const ProtocolHeader& header) {
    files_.WriteAll(path_, "\xEF\xBB\xBF");
    Write({Cz("Protokol záměny kódu banky"), Cz("Datum a čas: ") + header.dateTime,
           Cz("Složka dat: ") + header.dataPath, Cz("Původní kód: ") + header.oldCode,
           Cz("Nový kód: ") + header.newCode, Cz("Název banky: ") + header.bankName,
           Cz("Záloha tabulek: ") + (header.backedUp ? Cz("ano") : Cz("ne")), ""});
}

void Protocol::AgendaStarted(const AnsiString& name, const AnsiString& ext) {
    agenda_ = Cz("Agenda ") + name + " (" + ext + ")";
    rewritten_.clear();
    deleted_.clear();
}

void Protocol::AccountRewritten(const AnsiString& partner, const AnsiString& account,
                                const AnsiString& oldCode, const AnsiString& newCode) {
    rewritten_.push_back(Joined({Number(partner), Text(account), Text(oldCode), newCode}));
}

void Protocol::AccountDeleted(const AnsiString& kind, const AnsiString& partner,
                              const AnsiString& account, const AnsiString& code) {
    deleted_.push_back(Joined({Number(kind), Number(partner), Text(account), Text(code)}));
}

std::vector<AnsiString> Protocol::AgendaLines(const AnsiString& title) const {
    std::vector<AnsiString> lines = {title};
    if (!rewritten_.empty()) {
        lines.push_back(
            Cz("Bankovní účty se změněným kódem (partner; účet; původní kód; nový "
               "kód):"));
        lines.insert(lines.end(), rewritten_.begin(), rewritten_.end());
    }
    if (!deleted_.empty()) {
        lines.push_back(Cz("Odstraněné duplicitní účty (druh; partner; účet; kód):"));
        lines.insert(lines.end(), deleted_.begin(), deleted_.end());
    }
    lines.push_back("");
    return lines;
}

void Protocol::AgendaFinished(long firms, long accounts, long deleted, long skipped) {
    totals_.firmsChanged += firms;
    totals_.accountsChanged += accounts;
    totals_.duplicatesDeleted += deleted;
    totals_.rowsSkipped += skipped;
    std::vector<AnsiString> lines = AgendaLines(agenda_);
    lines.insert(lines.begin() + 1, CountsLine(firms, accounts, deleted, skipped));
    Write(lines);
    agenda_.clear();
}

void Protocol::Error(const AnsiString& text) {
    Stopped(text);
    window_.Error(text);
}

void Protocol::Stopped(const AnsiString& errorText) {
    if (stopped_) return;
    stopped_ = true;
    std::vector<AnsiString> lines;
    if (!agenda_.empty()) lines = AgendaLines(agenda_ + Cz(" (nedokončeno)"));
    lines.push_back(Cz("Operace byla přerušena nebo skončila s chybou: ") + errorText);
    Write(lines);
}

void Protocol::Information(const AnsiString& text) {
    Write({Cz("Operace byla dokončena. Celkem: ") +
           CountsLine(totals_.firmsChanged, totals_.accountsChanged, totals_.duplicatesDeleted,
                      totals_.rowsSkipped)});
    if (whenCompleted_) whenCompleted_();
    window_.Information(text);
}

void Protocol::Note(const std::vector<AnsiString>& lines) {
    // A folder moved aside by a restore has no protocol of its own until it is restored.
    if (!files_.FileExists(path_)) files_.WriteAll(path_, "\xEF\xBB\xBF");
    std::vector<AnsiString> paragraph = {""};
    paragraph.insert(paragraph.end(), lines.begin(), lines.end());
    Write(paragraph);
}

}  // namespace passes
