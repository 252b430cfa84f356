// The four functions that COM and regsvr32 look up in the DLL (exported by name through the .def
// file).
#include <windows.h>

#include <objbase.h>
#include <olectl.h>

#include "component/win32/bftable_component.h"
#include "component/win32/class_factory.h"
#include "component/win32/com_barrier.h"
#include "component/win32/registration.h"
#include "component/win32/server_module.h"

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (clsid != CLSID_BFTable) return CLASS_E_CLASSNOTAVAILABLE;
    return component::ClassFactory::Create(iid, object);
}

STDAPI DllCanUnloadNow() { return component::ModuleLock::Held() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
    return component::Guarded([] { component::RegisterServer(); });
}

STDAPI DllUnregisterServer() {
    return component::Guarded([] { component::UnregisterServer(); });
}
