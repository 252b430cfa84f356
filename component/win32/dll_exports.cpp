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

// A class that another server holds is refused with SELFREG_E_CLASS, which regsvr32 reports.
STDAPI DllRegisterServer() {
    bool registered = false;
    const HRESULT status = component::Guarded([&] { registered = component::RegisterServer(); });
    if (FAILED(status) || registered) return status;
    return component::ReportFailure(SELFREG_E_CLASS, component::ClassTakenText());
}

STDAPI DllUnregisterServer() {
    return component::Guarded([] { component::UnregisterServer(); });
}
