#include "tests/e2e/data_folder.h"

#include <windows.h>

#include "tests/e2e/owned.h"

namespace e2e {

namespace {

std::string Windows1250(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(1250, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(1250, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

bool MakeFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

bool MakeDataFolder(const std::wstring& folder, const std::wstring& agendaFolderName,
                    const std::wstring& companyName) {
    const std::wstring agenda = folder + L"\\" + agendaFolderName;
    if (!MakeFolder(folder) || !MakeFolder(agenda)) return false;
    // Written byte for byte: the INI API would encode in the system's code page, which under
    // an English locale cannot hold the Czech names.
    const std::string ini =
        Windows1250(L"[Údaje o firmě]\r\nNázev-obchodní=" + companyName + L"\r\n");
    UniqueFile file(CreateFileW((agenda + L"\\AGENDA.INI").c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file &&
           WriteFile(file.get(), ini.data(), static_cast<DWORD>(ini.size()), &written, nullptr) &&
           written == ini.size();
}

}  // namespace e2e
