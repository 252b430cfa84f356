#include "component/win32/registration.h"

#include <string>

#include "component/win32/bftable_component.h"
#include "component/win32/com_barrier.h"
#include "component/win32/server_module.h"
#include "win32/owners.h"

namespace component {
namespace {

std::wstring GuidText(REFGUID guid) {
    wchar_t text[40];
    StringFromGUID2(guid, text, 40);
    return text;
}

std::wstring ClassKey() { return L"CLSID\\" + GuidText(CLSID_BFTable); }

void SetText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    win32::UniqueRegKey opened;
    ThrowIfFailed(HRESULT_FROM_WIN32(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr,
                                                     REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                                     nullptr, opened.put(), nullptr)));
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    ThrowIfFailed(HRESULT_FROM_WIN32(RegSetValueExW(
        opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes)));
}

SYSKIND ThisSystem() { return sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32; }

}  // namespace

void RegisterServer() {
    const std::wstring classKey = ClassKey();
    SetText(classKey, nullptr, L"BFTable");
    SetText(classKey + L"\\InprocServer32", nullptr, ModulePath());
    SetText(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    SetText(classKey + L"\\TypeLib", nullptr, GuidText(LIBID_BFTableLib));
    SetText(classKey + L"\\Version", nullptr, L"1.0");
    win32::ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(ModulePath().c_str(), REGKIND_REGISTER, library.put()));
}

void UnregisterServer() {
    const LSTATUS removed = RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKey().c_str());
    if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND) {
        ThrowIfFailed(HRESULT_FROM_WIN32(removed));
    }
    win32::UniqueBstr registeredPath;
    if (FAILED(
            QueryPathOfRegTypeLib(LIBID_BFTableLib, 1, 0, LOCALE_NEUTRAL, registeredPath.put()))) {
        return;
    }
    ThrowIfFailed(UnRegisterTypeLib(LIBID_BFTableLib, 1, 0, LOCALE_NEUTRAL, ThisSystem()));
}

}  // namespace component
