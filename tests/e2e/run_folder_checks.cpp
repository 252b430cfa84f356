#include "tests/e2e/run_folder_checks.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <optional>

#include "tests/e2e/disk_files.h"
#include "win32/wide_text.h"

namespace e2e {

namespace {

// The length of "yyyy-mm-dd hh.mm.ss".
constexpr size_t kDateTimeLength = 19;
constexpr wchar_t kDeletedHeading[] = L"Odstraněné duplicitní účty (druh; partner; účet; kód):";

std::string Shown(const std::filesystem::path& path) { return Utf8(path.wstring()); }

std::optional<std::string> ReadAll(Checks& checks, const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    checks.Expect(bytes.has_value(), "reading " + Shown(path));
    return bytes;
}

std::wstring Decode(const std::string& bytes, UINT codePage) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    return text;
}

std::vector<std::wstring> SplitLines(const std::wstring& text, const std::wstring& end) {
    std::vector<std::wstring> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t stop = text.find(end, start);
        lines.push_back(text.substr(start, stop - start));
        start = stop == std::wstring::npos ? text.size() : stop + end.size();
    }
    return lines;
}

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// "0000-00-00 00.00.00": 0 stands for any digit.
bool IsDateTime(const std::wstring& text) {
    const std::wstring pattern = L"0000-00-00 00.00.00";
    if (text.size() != pattern.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'0' ? !std::iswdigit(text[i]) : text[i] != pattern[i]) return false;
    }
    return true;
}

// "" or " (n)" for a number n of 2 or more: what follows a name that was taken.
bool IsTakenNameNumber(const std::wstring& text) {
    if (text.empty()) return true;
    if (text.size() < 4 || !text.starts_with(L" (") || !text.ends_with(L")")) return false;
    const std::wstring digits = text.substr(2, text.size() - 3);
    return std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return std::iswdigit(c); }) &&
           digits != L"0" && digits != L"1" && digits.front() != L'0';
}

}  // namespace

bool IsRunFolderName(const std::wstring& name, const std::wstring& oldCode,
                     const std::wstring& newCode) {
    const std::wstring codes = L" " + oldCode + L" za " + newCode;
    if (name.size() < kDateTimeLength || !IsDateTime(name.substr(0, kDateTimeLength))) {
        return false;
    }
    const std::wstring rest = name.substr(kDateTimeLength);
    return rest.starts_with(codes) && IsTakenNameNumber(rest.substr(codes.size()));
}

FolderBytes Within(const FolderBytes& all, const std::filesystem::path& folder) {
    FolderBytes inside;
    for (const auto& [path, bytes] : all) {
        const std::filesystem::path relative = path.lexically_relative(folder);
        if (!relative.empty() && *relative.begin() != L"..") inside[relative] = bytes;
    }
    return inside;
}

FolderBytes TableFiles(const FolderBytes& agenda) {
    FolderBytes tables;
    for (const auto& [path, bytes] : agenda) {
        const std::wstring name = path.filename().wstring();
        const std::wstring table = Upper(name.substr(0, name.find(L'.')));
        if (table == L"ADRESARF" || table == L"ADUCBAN") tables[path] = bytes;
    }
    return tables;
}

void ExpectRunFolders(Checks& checks, const std::filesystem::path& dataFolder,
                      const std::vector<std::filesystem::path>& runFolders,
                      const std::wstring& oldCode, const std::wstring& newCode) {
    const std::filesystem::path backups = dataFolder / kBackupsFolder;
    const std::optional<std::vector<DiskEntry>> entries = ListFolder(backups);
    if (!checks.Expect(entries.has_value(), "listing " + Shown(backups))) return;
    std::vector<std::wstring> onDisk;
    for (const DiskEntry& entry : *entries) onDisk.push_back(entry.name);
    std::vector<std::wstring> named;
    std::string shown;
    for (const std::filesystem::path& runFolder : runFolders) {
        // A named run folder ends with its backslash: its name is that of the path above it.
        const std::filesystem::path folder = runFolder.parent_path();
        checks.Expect(folder.parent_path() == backups,
                      "the run folder " + Shown(runFolder) + " is in " + Shown(backups));
        named.push_back(folder.filename().wstring());
        shown += " \"" + Utf8(named.back()) + "\"";
    }
    std::sort(onDisk.begin(), onDisk.end());
    std::sort(named.begin(), named.end());
    std::string found;
    for (const std::wstring& name : onDisk) found += " \"" + Utf8(name) + "\"";
    if (!checks.Expect(onDisk == named, Shown(backups) +
                                            " holds the run folders the previews named:" + shown +
                                            "; it holds" + found)) {
        return;
    }
    for (const std::wstring& name : onDisk) {
        checks.Expect(IsRunFolderName(name, oldCode, newCode),
                      "the run folder is named \"yyyy-mm-dd hh.mm.ss " + Utf8(oldCode) + " za " +
                          Utf8(newCode) +
                          "\", with \" (n)\" after a second run in the same "
                          "second; it is \"" +
                          Utf8(name) + "\"");
    }
}

void ExpectBackup(Checks& checks, const std::filesystem::path& runFolder,
                  const FolderBytes& dataBefore, const std::vector<std::wstring>& agendaFolders) {
    for (const std::wstring& agenda : agendaFolders) {
        ExpectSameBytes(checks, TableFiles(Within(dataBefore, agenda)),
                        ReadFolderBytes(checks, runFolder / agenda),
                        "the backup of " + Utf8(agenda) + " against its tables before the run");
    }
}

void ExpectManifestState(Checks& checks, const std::filesystem::path& runFolder,
                         const std::wstring& state) {
    const std::optional<std::string> bytes = ReadAll(checks, runFolder / L"zaloha.ini");
    if (!bytes) return;
    const std::vector<std::wstring> lines = SplitLines(win32::Wide(*bytes), L"\r\n");
    checks.Expect(std::find(lines.begin(), lines.end(), L"Stav=" + state) != lines.end(),
                  "zaloha.ini has the line \"Stav=" + Utf8(state) + "\"");
}

std::vector<std::wstring> ReadProtocol(Checks& checks, const std::filesystem::path& runFolder) {
    const std::optional<std::string> bytes = ReadAll(checks, runFolder / L"protokol.txt");
    if (!bytes) return {};
    const std::string mark = "\xEF\xBB\xBF";
    if (!checks.Expect(bytes->starts_with(mark),
                       "protokol.txt begins with a UTF-8 byte-order mark")) {
        return {};
    }
    const std::wstring text = Decode(bytes->substr(mark.size()), CP_UTF8);
    checks.Expect(text.find(L'\uFFFD') == std::wstring::npos, "protokol.txt is valid UTF-8");
    std::vector<std::wstring> lines = SplitLines(text, L"\r\n");
    checks.Expect(text.ends_with(L"\r\n") && std::none_of(lines.begin(), lines.end(),
                                                          [](const std::wstring& line) {
                                                              return line.find_first_of(L"\r\n") !=
                                                                     std::wstring::npos;
                                                          }),
                  "every line of protokol.txt ends with CRLF");
    return lines;
}

void ExpectDeletedAccounts(Checks& checks, const std::vector<std::wstring>& protocol,
                           const std::wstring& agendaTitle, const std::vector<std::wstring>& rows) {
    const auto title = std::find(protocol.begin(), protocol.end(), agendaTitle);
    if (!checks.Expect(title != protocol.end(),
                       "protokol.txt has the agenda line \"" + Utf8(agendaTitle) + "\"")) {
        return;
    }
    const auto end = std::find(title, protocol.end(), L"");
    const auto heading = std::find(title, end, kDeletedHeading);
    // The rows are the indented lines under the heading.
    const auto rowsEnd =
        heading == end ? end : std::find_if(heading + 1, end, [](const auto& line) {
            return !line.starts_with(L"  ");
        });
    const std::vector<std::wstring> listed = heading == end
                                                 ? std::vector<std::wstring>()
                                                 : std::vector<std::wstring>(heading + 1, rowsEnd);
    std::string shown;
    for (const std::wstring& row : listed) shown += " \"" + Utf8(row) + "\"";
    checks.Expect(listed == rows && (heading != end) == !rows.empty(),
                  "protokol.txt lists " + std::to_string(rows.size()) + " deleted accounts of " +
                      Utf8(agendaTitle) + "; it lists:" + shown);
}

std::vector<std::wstring> AsideFolders(const std::filesystem::path& runFolder) {
    const std::wstring start = kAsideFolderStart;
    std::vector<std::wstring> found;
    for (const DiskEntry& entry : ListFolder(runFolder).value_or(std::vector<DiskEntry>())) {
        if (!entry.folder || !entry.name.starts_with(start)) continue;
        const std::wstring rest = entry.name.substr(start.size());
        if (IsDateTime(rest.substr(0, kDateTimeLength)) &&
            IsTakenNameNumber(rest.substr(std::min(rest.size(), kDateTimeLength)))) {
            found.push_back(entry.name);
        }
    }
    return found;
}

std::optional<std::filesystem::path> ExpectAsideFolder(Checks& checks,
                                                       const std::filesystem::path& runFolder,
                                                       const std::vector<std::wstring>& earlier) {
    std::vector<std::wstring> found;
    std::string shown;
    for (const std::wstring& name : AsideFolders(runFolder)) {
        if (std::find(earlier.begin(), earlier.end(), name) != earlier.end()) continue;
        found.push_back(name);
        shown += " \"" + Utf8(name) + "\"";
    }
    if (!checks.Expect(found.size() == 1, "one new folder \"" + Utf8(kAsideFolderStart) +
                                              "yyyy-mm-dd hh.mm.ss\" in " + Shown(runFolder) +
                                              "; found" + shown)) {
        return std::nullopt;
    }
    return runFolder / found.front();
}

std::wstring DateTimeOf(const std::wstring& backupFolderName) {
    const std::wstring start = kAsideFolderStart;
    const size_t at = backupFolderName.starts_with(start) ? start.size() : 0;
    return backupFolderName.substr(std::min(at, backupFolderName.size()), kDateTimeLength);
}

void ExpectNoTemporaryFiles(Checks& checks, const std::filesystem::path& folder) {
    const std::optional<std::vector<DiskEntry>> entries = ListFolder(folder);
    if (!checks.Expect(entries.has_value(), "listing " + Shown(folder))) return;
    std::string left;
    for (const DiskEntry& entry : *entries) {
        if (Upper(entry.name).ends_with(L".TMP")) left += " \"" + Utf8(entry.name) + "\"";
    }
    checks.Expect(left.empty(), "no .tmp file in " + Shown(folder) + "; found" + left);
}

}  // namespace e2e
