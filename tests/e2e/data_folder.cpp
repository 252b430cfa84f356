#include "tests/e2e/data_folder.h"

#include <windows.h>

#include "win32/owners.h"
#include "win32/system_path.h"
#include "win32/wide_text.h"

// Paths go to the system in their extended form: the long-path scenario's folder passes MAX_PATH.
namespace e2e {

namespace {

bool MakeFolder(const std::wstring& path) {
    return CreateDirectoryW(win32::SystemPath(path).c_str(), nullptr) ||
           GetLastError() == ERROR_ALREADY_EXISTS;
}

// An empty dBase III table with one text field: all that the access check needs to open.
std::string EmptyTable() {
    constexpr int kFieldLength = 10;
    std::string table(32 + 32, '\0');
    table[0] = 0x03;
    table[1] = 126;  // last change 2026-01-01
    table[2] = 1;
    table[3] = 1;
    table[8] = 32 + 32 + 1;  // header length; no records follow
    table[10] = 1 + kFieldLength;
    table[29] = static_cast<char>(0xC8);  // Windows-1250
    table.replace(32, 5, "NAZEV");
    table[32 + 11] = 'C';
    table[32 + 16] = kFieldLength;
    table += '\x0D';
    table += '\x1A';
    return table;
}

}  // namespace

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    win32::UniqueFile file(CreateFileW(win32::SystemPath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file &&
           WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

bool MakeDataFolder(const std::wstring& folder, const std::wstring& agendaFolderName,
                    const std::wstring& companyName) {
    const std::wstring agenda = folder + L"\\" + agendaFolderName;
    return MakeFolder(folder) && MakeFolder(agenda) &&
           WriteBytes(folder + L"\\PRISTUP.DAT", EmptyTable()) &&
           WriteAgendaIni(agenda, companyName);
}

bool WriteAgendaIni(const std::wstring& agendaFolder, const std::wstring& companyName) {
    // Written byte for byte: the INI API would encode in the system's code page, which under an
    // English locale cannot hold the Czech names.
    return WriteBytes(agendaFolder + L"\\AGENDA.INI",
                      win32::Ansi(L"[Údaje o firmě]\r\nNázev-obchodní=" + companyName + L"\r\n"));
}

win32::UniqueFile HoldExclusively(const std::wstring& path) {
    return win32::UniqueFile(CreateFileW(win32::SystemPath(path).c_str(),
                                         GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
}

win32::UniqueFile HoldAgainstWriting(const std::wstring& path) {
    return win32::UniqueFile(CreateFileW(win32::SystemPath(path).c_str(), GENERIC_READ,
                                         FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace e2e
