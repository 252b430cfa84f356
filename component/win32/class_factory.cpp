#include "component/win32/class_factory.h"

#include <new>

#include "component/win32/bftable_object.h"
#include "win32/owners.h"

namespace component {

HRESULT ClassFactory::Create(REFIID iid, void** object) {
    *object = nullptr;
    try {
        return New()->QueryInterface(iid, object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT ClassFactory::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return BFTableObject::Create(iid, object);
}

HRESULT ClassFactory::LockServer(BOOL lock) {
    if (lock) {
        ModuleLock::Lock();
    } else {
        ModuleLock::Unlock();
    }
    return S_OK;
}

}  // namespace component
