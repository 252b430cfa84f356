// The class object of coclass BFTable, handed out by DllGetClassObject.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <atomic>

#include "component/win32/server_module.h"

namespace component {

class ClassFactory final : public IClassFactory {
  public:
    // A new class object, handed out as its interface `iid`.
    static HRESULT Create(REFIID iid, void** object);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

  private:
    std::atomic<ULONG> references_{1};
    ModuleLock moduleLock_;
};

}  // namespace component
