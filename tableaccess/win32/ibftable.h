// The table-access component's interface as the wizard calls it. The wizard relies on the slot of
// each method it calls, not on a header of the component, so the methods it never calls are
// declared by their position alone.
#pragma once

#include <windows.h>

#include <oaidl.h>

namespace tableaccess {

// Coclass BFTable.
inline constexpr CLSID kClsidBFTable = {
    0x86bce057, 0x6381, 0x4224, {0xa0, 0xbd, 0x25, 0xe1, 0x15, 0xfb, 0xad, 0x94}};
// Interface IBFTable.
inline constexpr IID kIidIBFTable = {
    0x7e84dc18, 0xfc16, 0x4c15, {0xa0, 0xb0, 0xe5, 0xa1, 0xb4, 0xdc, 0x4b, 0xa4}};

// 36 methods after IDispatch's seven, in slot order.
struct IBFTable : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Unlisted01() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted02() = 0;
    virtual HRESULT STDMETHODCALLTYPE Open(VARIANT path, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
    virtual HRESULT STDMETHODCALLTYPE RecordCount(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted06() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted07() = 0;
    virtual HRESULT STDMETHODCALLTYPE First(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted09() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted10() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted11() = 0;
    virtual HRESULT STDMETHODCALLTYPE Next(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted13() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted14() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted15() = 0;
    virtual HRESULT STDMETHODCALLTYPE Save(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted17() = 0;
    // The field read goes late-bound through IDispatch; its slot is not called.
    virtual HRESULT STDMETHODCALLTYPE Unlisted18() = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Value(BSTR field, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted20() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted21() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted22() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted23() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted24() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted25() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted26() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted27() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted28() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted29() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted30() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted31() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted32() = 0;
    virtual HRESULT STDMETHODCALLTYPE Delete(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetIndex(BSTR expression, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted35() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unlisted36() = 0;
};

}  // namespace tableaccess
