#include "tests/e2e/opened_urls.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "tests/e2e/wait.h"
#include "win32/owners.h"

namespace e2e {
namespace {

constexpr wchar_t kCommandKey[] = L"https\\shell\\open\\command";

win32::UniqueRegKey OpenCommandKey() {
    win32::UniqueRegKey key;
    RegCreateKeyExW(HKEY_CLASSES_ROOT, kCommandKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    key.put(), nullptr);
    return key;
}

std::optional<std::wstring> ReadDefault(HKEY key) {
    wchar_t value[1024] = {};
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(value);
}

bool WriteDefault(HKEY key, const std::wstring& value) {
    return RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
           ERROR_SUCCESS;
}

}  // namespace

OpenedUrls::OpenedUrls(std::wstring file) : file_(std::move(file)) {
    std::error_code error;
    std::filesystem::remove(file_, error);
    const win32::UniqueRegKey key = OpenCommandKey();
    if (!key) return;
    previous_ = ReadDefault(key.get());
    ready_ =
        WriteDefault(key.get(), L"C:\\windows\\system32\\cmd.exe /c echo %1>\"" + file_ + L"\"");
}

OpenedUrls::~OpenedUrls() {
    const win32::UniqueRegKey key = OpenCommandKey();
    if (!key) return;
    if (previous_) {
        WriteDefault(key.get(), *previous_);
    } else {
        RegDeleteValueW(key.get(), nullptr);
    }
}

std::optional<std::wstring> OpenedUrls::Wait() const {
    std::string line;
    const bool opened = WaitUntil([&] {
        std::ifstream file{std::filesystem::path(file_)};
        return static_cast<bool>(std::getline(file, line)) && !line.empty();
    });
    if (!opened) return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return std::wstring(line.begin(), line.end());
}

}  // namespace e2e
