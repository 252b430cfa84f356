// The class object of coclass BFTable, handed out by DllGetClassObject.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include "component/win32/server_module.h"
#include "win32/ref_counted.h"

namespace component {

class ClassFactory final : public win32::RefCounted<ClassFactory, IClassFactory> {
  public:
    // A new class object, handed out as its interface `iid`.
    static HRESULT Create(REFIID iid, void** object);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

  private:
    ModuleLock moduleLock_;
};

}  // namespace component
