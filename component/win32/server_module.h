// What the component's DLL knows about itself: its file, its type information, and whether any
// object or lock still needs it loaded.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>

#include "win32/owners.h"

namespace component {

// This DLL's full path.
std::wstring ModulePath();

// IBFTable's type information from the type library embedded in this DLL.
HRESULT LoadInterfaceTypeInfo(win32::ComPtr<ITypeInfo>& typeInfo);

// Keeps the DLL loaded while it lives: held by every object and by IClassFactory::LockServer.
class ModuleLock {
  public:
    ModuleLock();
    ~ModuleLock();
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;

    static void Lock();
    static void Unlock();
    static bool Held();
};

}  // namespace component
