#include "component/win32/server_module.h"

#include <atomic>
#include <vector>

#include "component/win32/bftable_component.h"

namespace component {
namespace {

std::atomic<long> locks{0};

HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

}  // namespace

std::wstring ModulePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(ThisModule(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

HRESULT LoadInterfaceTypeInfo(win32::ComPtr<ITypeInfo>& typeInfo) {
    win32::ComPtr<ITypeLib> library;
    const HRESULT loaded = LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.put());
    if (FAILED(loaded)) return loaded;
    return library->GetTypeInfoOfGuid(IID_IBFTable, typeInfo.put());
}

ModuleLock::ModuleLock() { Lock(); }
ModuleLock::~ModuleLock() { Unlock(); }

void ModuleLock::Lock() { ++locks; }
void ModuleLock::Unlock() { --locks; }
bool ModuleLock::Held() { return locks.load() != 0; }

}  // namespace component
