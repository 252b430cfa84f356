// The component's COM object: one engine table behind IBFTable, with IDispatch served from the
// type library embedded in the DLL and the engine's errors reported through IErrorInfo.
#pragma once

#include "component/engine/table.h"
#include "component/win32/bftable_component.h"
#include "component/win32/server_module.h"
#include "win32/owners.h"
#include "win32/ref_counted.h"

namespace component {

class BFTableObject final : public win32::RefCounted<BFTableObject, IBFTable, ISupportErrorInfo> {
  public:
    // A new object, handed out as its interface `iid`.
    static HRESULT Create(REFIID iid, void** object);

    explicit BFTableObject(win32::ComPtr<ITypeInfo> typeInfo);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override;

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

    // The methods with work to do.
    HRESULT STDMETHODCALLTYPE get_Version(BSTR* version) override;
    HRESULT STDMETHODCALLTYPE get_Active(VARIANT_BOOL* active) override;
    HRESULT STDMETHODCALLTYPE Open(VARIANT path, LONG* result) override;
    HRESULT STDMETHODCALLTYPE Close() override;
    HRESULT STDMETHODCALLTYPE RecordCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE First(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Next(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Save(LONG* result) override;
    HRESULT STDMETHODCALLTYPE get_Value(BSTR field, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE put_Value(BSTR field, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE Delete(LONG* result) override;
    HRESULT STDMETHODCALLTYPE SetIndex(BSTR expression, LONG* result) override;

    // The slots that the wizard does not use; each answers E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE FieldCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE FieldName(LONG index, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE Last(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Prior(LONG* result) override;
    HRESULT STDMETHODCALLTYPE MoveBy(LONG distance, LONG* result) override;
    HRESULT STDMETHODCALLTYPE Eof(VARIANT_BOOL* eof) override;
    HRESULT STDMETHODCALLTYPE Bof(VARIANT_BOOL* bof) override;
    HRESULT STDMETHODCALLTYPE RecNo(LONG* number) override;
    HRESULT STDMETHODCALLTYPE Cancel() override;
    HRESULT STDMETHODCALLTYPE get_IsNull(BSTR field, VARIANT_BOOL* isNull) override;
    HRESULT STDMETHODCALLTYPE Append(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Insert(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Edit(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Find(BSTR expression, VARIANT key, LONG* result) override;
    HRESULT STDMETHODCALLTYPE FindNext(LONG* result) override;
    HRESULT STDMETHODCALLTYPE SetFilter(BSTR expression, LONG* result) override;
    HRESULT STDMETHODCALLTYPE ClearFilter() override;
    HRESULT STDMETHODCALLTYPE SetRange(VARIANT low, VARIANT high, LONG* result) override;
    HRESULT STDMETHODCALLTYPE ClearRange() override;
    HRESULT STDMETHODCALLTYPE LockRecord(LONG* result) override;
    HRESULT STDMETHODCALLTYPE UnlockRecord() override;
    HRESULT STDMETHODCALLTYPE get_IndexName(BSTR* expression) override;
    HRESULT STDMETHODCALLTYPE Pack(LONG* result) override;
    HRESULT STDMETHODCALLTYPE Flush(LONG* result) override;

  private:
    ModuleLock moduleLock_;
    win32::ComPtr<ITypeInfo> typeInfo_;
    engine::Table table_;
};

}  // namespace component
