#include "passes/summary_text.h"

#include <string>

#include "data/data_folder.h"

namespace passes {

using text::Cz;

text::AnsiString FormatCount(long count) {
    const std::string digits = std::to_string(count < 0 ? -static_cast<long long>(count) : count);
    text::AnsiString grouped;
    if (count < 0) grouped.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

text::AnsiString SummaryText(const PassCounts& counts) {
    text::AnsiString summary = Cz("Operace byla dokončena.");
    summary += "\r\r";
    summary += Cz("Změněno firem: ");
    summary += FormatCount(counts.firmsChanged);
    summary += Cz(", bankovních účtů: ");
    summary += FormatCount(counts.accountsChanged);
    summary += Cz(", odstraněno duplicitních účtů: ");
    summary += FormatCount(counts.duplicatesDeleted);
    summary += ".";
    if (counts.rowsSkipped > 0) {
        summary += "\r";
        summary += Cz("Přeskočeno řádků s nečíselným druhem nebo číslem partnera: ");
        summary += FormatCount(counts.rowsSkipped);
        summary += ".";
    }
    return summary;
}

std::vector<text::AnsiString> DifferenceLines(const std::vector<PreviewDifference>& differences) {
    std::vector<text::AnsiString> lines;
    if (differences.empty()) return lines;
    lines.push_back(
        Cz("Počty se liší od náhledu (tabulky se mezi náhledem a záměnou změnily, nebo je "
           "komponenta pro přístup k tabulkám prochází jinak):"));
    for (const PreviewDifference& agenda : differences) {
        text::AnsiString line = data::AgendaTitle(agenda.name, agenda.ext) + ":";
        const char* separator = " ";
        auto figure = [&](const char* what, long done, long previewed) {
            if (done == previewed) return;
            line += separator;
            line += Cz(what);
            line += FormatCount(done);
            line += Cz(" (v náhledu ");
            line += FormatCount(previewed);
            line += ")";
            separator = ", ";
        };
        figure("změněno firem ", agenda.done.firmsChanged, agenda.previewed.firmsChanged);
        figure("bankovních účtů ", agenda.done.accountsChanged, agenda.previewed.accountsChanged);
        figure("odstraněno duplicitních účtů ", agenda.done.duplicatesDeleted,
               agenda.previewed.duplicatesDeleted);
        figure("přeskočeno řádků ", agenda.done.rowsSkipped, agenda.previewed.rowsSkipped);
        lines.push_back(line + ".");
    }
    return lines;
}

}  // namespace passes
