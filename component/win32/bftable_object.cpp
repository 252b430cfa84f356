// The object's COM plumbing: creation, reference counting, interfaces, IDispatch from the type
// library, and the error information it supports.
#include "component/win32/bftable_object.h"

#include <new>

#include "component/win32/quirk_mode.h"

namespace component {

HRESULT BFTableObject::Create(REFIID iid, void** object) {
    *object = nullptr;
    if (!quirks::Understood()) return HRESULT_FROM_WIN32(ERROR_BAD_ENVIRONMENT);
    try {
        win32::ComPtr<ITypeInfo> typeInfo;
        const HRESULT loaded = LoadInterfaceTypeInfo(typeInfo);
        if (FAILED(loaded)) return loaded;
        return New(std::move(typeInfo))->QueryInterface(iid, object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

BFTableObject::BFTableObject(win32::ComPtr<ITypeInfo> typeInfo)
    : typeInfo_(std::move(typeInfo)), table_(quirks::SavedKeyPlace()) {}

HRESULT BFTableObject::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IBFTable) {
        *object = static_cast<IBFTable*>(this);
    } else if (iid == IID_ISupportErrorInfo && !quirks::Answers()) {
        // The quirk answers still leave error information; they only no longer confirm it.
        *object = static_cast<ISupportErrorInfo*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT BFTableObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT BFTableObject::GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) {
    if (!typeInfo) return E_POINTER;
    *typeInfo = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    typeInfo_->AddRef();
    *typeInfo = typeInfo_.get();
    return S_OK;
}

HRESULT BFTableObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return DispGetIDsOfNames(typeInfo_.get(), names, count, ids);
}

// The type information calls the method through its vtable slot; a method that fails leaves its
// error information, which Invoke turns into the EXCEPINFO of DISP_E_EXCEPTION.
HRESULT BFTableObject::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* parameters,
                              VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return typeInfo_->Invoke(static_cast<IBFTable*>(this), member, flags, parameters, result,
                             exception, badArgument);
}

HRESULT BFTableObject::InterfaceSupportsErrorInfo(REFIID iid) {
    return iid == IID_IBFTable ? S_OK : S_FALSE;
}

}  // namespace component
