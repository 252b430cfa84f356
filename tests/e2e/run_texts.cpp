/*
 * Builds the texts the wizard is expected to show at Finish, and reads the run folder back out of
 * the preview's backup line. Counts are written with a blank between thousands by CountText and
 * read back by CountValue. The box texts end their lines with a bare "\r".
 */
#include "tests/e2e/run_texts.h"

namespace e2e {

// Inserts a blank before each digit that has a multiple of three digits after it: 1234567 has 7
// digits, so blanks go before index 1 (6 left) and index 4 (3 left), giving "1 234 567".
std::wstring CountText(long count) {
    const std::wstring digits = std::to_wstring(count);
    std::wstring grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += L' ';
        grouped += digits[i];
    }
    return grouped;
}

std::optional<long> CountValue(const std::wstring& text) {
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (wchar_t c : text) {
        if (c == L' ') continue;
        // Blanks are skipped wherever they stand, so "12 345" gives 12345. Any other character, a
        // minus sign included, gives nothing, and a text of blanks only gives 0.
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    return value;
}

namespace {

// The preview's line about the backup, up to the run folder; a full stop follows the folder.
constexpr wchar_t kBackupLineStart[] = L"Před zápisem budou tabulky zálohovány do složky ";
constexpr wchar_t kNoBackupLineStart[] =
    L"Tabulky nebudou zálohovány. Protokol bude zapsán do složky ";
// The closing box's last line, before the run folder.
constexpr wchar_t kBackupNote[] = L"Záloha a protokol: ";
constexpr wchar_t kNoBackupNote[] = L"Protokol: ";

}  // namespace

std::wstring RunFolderOf(const std::wstring& backupLine, Backup backup) {
    const std::wstring start = backup == Backup::Made ? kBackupLineStart : kNoBackupLineStart;
    // Needs the prefix, at least one character of folder, and a closing full stop. For the prefix
    // followed by "C:\\x\\." it returns "C:\\x\\". A bare prefix with its full stop is rejected by
    // the size test.
    if (backupLine.size() <= start.size() + 1 || backupLine.rfind(start, 0) != 0 ||
        backupLine.back() != L'.') {
        return {};
    }
    return backupLine.substr(start.size(), backupLine.size() - start.size() - 1);
}

std::wstring SummaryText(long firms, long accounts, long duplicates, long skipped,
                         const std::wstring& runFolder, Backup backup) {
    // The "\r\r" leaves an empty line between the first line and the counts.
    std::wstring text = L"Operace byla dokončena.\r\rZměněno firem: " + CountText(firms) +
                        L", bankovních účtů: " + CountText(accounts) +
                        L", odstraněno duplicitních účtů: " + CountText(duplicates) + L".";
    if (skipped > 0) {
        text += L"\rPřeskočeno řádků s nečíselným druhem nebo číslem partnera: " +
                CountText(skipped) + L".";
    }
    // The run folder ends the text with no full stop after it, unlike the preview's line.
    return text + L"\r" + (backup == Backup::Made ? kBackupNote : kNoBackupNote) + runFolder;
}

std::wstring NothingToDoText(const std::wstring& oldCode) {
    return L"V žádné z vybraných agend se nevyskytuje kód banky " + oldCode +
           L" ani duplicitní bankovní účty. Nebylo nic změněno.";
}

}  // namespace e2e
