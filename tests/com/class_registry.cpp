#include "tests/com/class_registry.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "tableaccess/win32/ibftable.h"
#include "win32/owners.h"

namespace comtest {
namespace {

// The type library's identifier, as the component's IDL gives it.
constexpr wchar_t kLibraryId[] = L"{491D50AB-0252-45DB-A09D-CB9F737A99A4}";

std::wstring TypeLibKey() { return std::wstring(L"TypeLib\\") + kLibraryId; }

std::wstring HexText(const BYTE* data, DWORD size) {
    std::wstring hex;
    for (DWORD i = 0; i < size; ++i) {
        wchar_t pair[3];
        std::swprintf(pair, 3, L"%02x", data[i]);
        hex += pair;
    }
    return hex;
}

RegistryValue ValueOf(const std::wstring& key, const wchar_t* name, DWORD type,
                      const std::vector<BYTE>& data, DWORD size) {
    RegistryValue value{key, name, type, {}};
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        value.data.assign(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
        while (!value.data.empty() && value.data.back() == L'\0') value.data.pop_back();
    } else {
        value.data = HexText(data.data(), size);
    }
    return value;
}

// Adds the values of `opened` (the key `path`) and of every key below it.
void ReadTree(HKEY opened, const std::wstring& path, REGSAM view,
              std::vector<RegistryValue>& values) {
    DWORD subkeys = 0, longestSubkey = 0, valueCount = 0, longestName = 0, longestData = 0;
    if (RegQueryInfoKeyW(opened, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr,
                         &valueCount, &longestName, &longestData, nullptr,
                         nullptr) != ERROR_SUCCESS) {
        return;
    }
    std::vector<wchar_t> name(std::max(longestName, longestSubkey) + 1);
    std::vector<BYTE> data(longestData + sizeof(wchar_t));
    for (DWORD i = 0; i < valueCount; ++i) {
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValueW(opened, i, name.data(), &nameSize, nullptr, &type, data.data(),
                          &dataSize) == ERROR_SUCCESS) {
            values.push_back(ValueOf(path, name.data(), type, data, dataSize));
        }
    }
    for (DWORD i = 0; i < subkeys; ++i) {
        DWORD nameSize = static_cast<DWORD>(name.size());
        if (RegEnumKeyExW(opened, i, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            continue;
        }
        win32::UniqueRegKey child;
        if (RegOpenKeyExW(opened, name.data(), 0, KEY_READ | view, child.put()) == ERROR_SUCCESS) {
            ReadTree(child.get(), path + L"\\" + name.data(), view, values);
        }
    }
}

bool Reported(LSTATUS status, const char* what, const std::wstring& key) {
    if (status == ERROR_SUCCESS) return true;
    std::fprintf(stderr, "%s %ls: error %ld\n", what, key.c_str(), static_cast<long>(status));
    return false;
}

}  // namespace

REGSAM OwnView() { return sizeof(void*) == 8 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }
REGSAM OtherView() { return sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY; }

std::wstring ClassKey() {
    wchar_t text[40];
    StringFromGUID2(tableaccess::kClsidBFTable, text, 40);
    return std::wstring(L"CLSID\\") + text;
}

std::wstring TypeLibFileKey() {
    return TypeLibKey() + L"\\1.0\\0\\" + (sizeof(void*) == 8 ? L"win64" : L"win32");
}

std::vector<RegistryValue> ReadRegistration(REGSAM view) {
    std::vector<RegistryValue> values;
    for (const std::wstring& root : {ClassKey(), TypeLibKey()}) {
        win32::UniqueRegKey opened;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, root.c_str(), 0, KEY_READ | view, opened.put()) ==
            ERROR_SUCCESS) {
            ReadTree(opened.get(), root, view, values);
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

bool WriteValues(const std::vector<RegistryValue>& values, REGSAM view) {
    for (const RegistryValue& value : values) {
        win32::UniqueRegKey opened;
        if (!Reported(RegCreateKeyExW(HKEY_CLASSES_ROOT, value.key.c_str(), 0, nullptr,
                                      REG_OPTION_NON_VOLATILE, KEY_SET_VALUE | view, nullptr,
                                      opened.put(), nullptr),
                      "create", value.key)) {
            return false;
        }
        const auto bytes = static_cast<DWORD>((value.data.size() + 1) * sizeof(wchar_t));
        if (!Reported(RegSetValueExW(
                          opened.get(), value.name.empty() ? nullptr : value.name.c_str(), 0,
                          value.type, reinterpret_cast<const BYTE*>(value.data.c_str()), bytes),
                      "set a value of", value.key)) {
            return false;
        }
    }
    return true;
}

bool RemoveRegistration() {
    for (const REGSAM view : {OwnView(), OtherView()}) {
        for (const std::wstring& root : {ClassKey(), TypeLibKey()}) {
            win32::UniqueRegKey opened;
            const LSTATUS status = RegOpenKeyExW(HKEY_CLASSES_ROOT, root.c_str(), 0,
                                                 KEY_ALL_ACCESS | view, opened.put());
            if (status == ERROR_FILE_NOT_FOUND) continue;
            if (!Reported(status, "open", root) ||
                !Reported(RegDeleteTreeW(opened.get(), nullptr), "empty", root) ||
                !Reported(RegDeleteKeyExW(HKEY_CLASSES_ROOT, root.c_str(), view, 0), "delete",
                          root)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace comtest
