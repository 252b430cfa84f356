#include "component/win32/registration.h"

#include <initializer_list>
#include <optional>

#include "component/win32/bftable_component.h"
#include "component/win32/com_barrier.h"
#include "component/win32/server_module.h"
#include "text/ansi_text.h"
#include "win32/owners.h"

namespace component {
namespace {

std::wstring GuidText(REFGUID guid) {
    wchar_t text[40];
    StringFromGUID2(guid, text, 40);
    return text;
}

std::wstring ClassKey() { return L"CLSID\\" + GuidText(CLSID_BFTable); }

// Where RegisterTypeLib records the type library's file for this DLL's system.
std::wstring TypeLibFileKey() {
    return L"TypeLib\\" + GuidText(LIBID_BFTableLib) + L"\\1.0\\0\\" +
           (sizeof(void*) == 8 ? L"win64" : L"win32");
}

SYSKIND ThisSystem() { return sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32; }

void SetText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    win32::UniqueRegKey opened;
    ThrowIfFailed(HRESULT_FROM_WIN32(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr,
                                                     REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                                     nullptr, opened.put(), nullptr)));
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    ThrowIfFailed(HRESULT_FROM_WIN32(RegSetValueExW(
        opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes)));
}

// `view` is 0 for this process's own view of the registry, or KEY_WOW64_32KEY/KEY_WOW64_64KEY.
bool KeyExists(const std::wstring& key, REGSAM view = 0) {
    win32::UniqueRegKey opened;
    const LSTATUS status =
        RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE | view, opened.put());
    if (status == ERROR_FILE_NOT_FOUND) return false;
    ThrowIfFailed(HRESULT_FROM_WIN32(status));
    return true;
}

// The key's default value as text, environment variables expanded; nothing when it is missing or
// not text.
std::optional<std::wstring> DefaultText(const std::wstring& key) {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(bytes / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') value.pop_back();
    return value;
}

// A drive path or a network path. COM looks for a bare file name along the search path, so such
// an entry can never be said to name this DLL.
bool IsAbsolute(const std::wstring& path) {
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return (path.size() > 2 && path[1] == L':' && separator(path[2])) ||
           (path.size() > 1 && separator(path[0]) && separator(path[1]));
}

// The path made full, without a "\\?\" prefix, in its long form when the file exists: two
// spellings of one file compare equal.
std::wstring FullPath(std::wstring path) {
    if (path.starts_with(L"\\\\?\\UNC\\")) {
        path.erase(2, 6);
    } else if (path.starts_with(L"\\\\?\\")) {
        path.erase(0, 4);
    }
    const DWORD fullSize = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (fullSize == 0) return path;
    std::wstring full(fullSize, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), fullSize, full.data(), nullptr));
    const DWORD longSize = GetLongPathNameW(full.c_str(), nullptr, 0);
    if (longSize == 0) return full;
    std::wstring longPath(longSize, L'\0');
    longPath.resize(GetLongPathNameW(full.c_str(), longPath.data(), longSize));
    return longPath.empty() ? full : longPath;
}

// The key's default value names this DLL, letters compared without case.
bool NamesThisDll(const std::wstring& key) {
    const std::optional<std::wstring> named = DefaultText(key);
    if (!named || !IsAbsolute(*named)) return false;
    return CompareStringOrdinal(FullPath(*named).c_str(), -1, FullPath(ModulePath()).c_str(), -1,
                                TRUE) == CSTR_EQUAL;
}

// A client of either bitness may be served by a local server registered in either view, so a
// LocalServer32 anywhere makes the class another server's.
bool ClassTakenByAnotherServer() {
    const std::wstring classKey = ClassKey();
    for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
        if (KeyExists(classKey + L"\\LocalServer32", view)) return true;
    }
    const std::wstring inproc = classKey + L"\\InprocServer32";
    return KeyExists(inproc) && !NamesThisDll(inproc);
}

bool ClassIsOurs() {
    const std::wstring classKey = ClassKey();
    return NamesThisDll(classKey + L"\\InprocServer32") &&
           !KeyExists(classKey + L"\\LocalServer32");
}

}  // namespace

bool RegisterServer() {
    if (ClassTakenByAnotherServer()) return false;
    const std::wstring classKey = ClassKey();
    SetText(classKey, nullptr, L"BFTable");
    SetText(classKey + L"\\InprocServer32", nullptr, ModulePath());
    SetText(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    SetText(classKey + L"\\TypeLib", nullptr, GuidText(LIBID_BFTableLib));
    SetText(classKey + L"\\Version", nullptr, L"1.0");
    // Registered under this DLL's own path, which UnregisterServer then recognises.
    std::wstring path = ModulePath();
    win32::ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put()));
    ThrowIfFailed(RegisterTypeLib(library.get(), path.data(), nullptr));
    return true;
}

void UnregisterServer() {
    if (ClassIsOurs()) {
        const LSTATUS removed = RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKey().c_str());
        if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND) {
            ThrowIfFailed(HRESULT_FROM_WIN32(removed));
        }
    }
    if (NamesThisDll(TypeLibFileKey())) {
        ThrowIfFailed(UnRegisterTypeLib(LIBID_BFTableLib, 1, 0, LOCALE_NEUTRAL, ThisSystem()));
    }
}

std::string ClassTakenText() {
    return text::Cz(
        "Třída BFTable už patří jiné komponentě pro přístup k tabulkám, nejspíš té, kterou "
        "instaluje Vazuz A3. Tato náhradní komponenta ji nesmí nahradit, a proto se "
        "nezaregistrovala; v registru se nic nezměnilo.");
}

}  // namespace component
