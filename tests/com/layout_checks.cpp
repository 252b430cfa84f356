// The type library of the registered component places every method that the wizard calls at its
// vtable slot: the client's declaration binds to those slots, not to names.
#include <windows.h>

#include <oaidl.h>

#include <cstddef>
#include <stdexcept>

#include "tableaccess/win32/ibftable.h"
#include "tests/com/com_checks.h"
#include "win32/owners.h"
#include "win32/variant_text.h"
#include "win32/wide_text.h"

namespace comtest {
namespace {

constexpr int kDispatchMethods = 7;
constexpr int kInterfaceMethods = 36;

struct Slot {
    const char* name;
    INVOKEKIND kind;
    // 1-based among the interface's own methods.
    int slot;
};

constexpr Slot kSlots[] = {
    {"Open", INVOKE_FUNC, 3},          {"Close", INVOKE_FUNC, 4},
    {"RecordCount", INVOKE_FUNC, 5},   {"First", INVOKE_FUNC, 8},
    {"Next", INVOKE_FUNC, 12},         {"Save", INVOKE_FUNC, 16},
    {"Value", INVOKE_PROPERTYGET, 18}, {"Value", INVOKE_PROPERTYPUT, 19},
    {"Delete", INVOKE_FUNC, 33},       {"SetIndex", INVOKE_FUNC, 34},
};

// The attributes of a type, released with it.
class TypeAttr {
  public:
    explicit TypeAttr(ITypeInfo& info) : info_(info) {
        if (FAILED(info.GetTypeAttr(&attr_))) throw std::runtime_error("GetTypeAttr failed");
    }
    ~TypeAttr() { info_.ReleaseTypeAttr(attr_); }
    TypeAttr(const TypeAttr&) = delete;
    TypeAttr& operator=(const TypeAttr&) = delete;
    const TYPEATTR* operator->() const { return attr_; }

  private:
    ITypeInfo& info_;
    TYPEATTR* attr_ = nullptr;
};

class FuncDesc {
  public:
    FuncDesc(ITypeInfo& info, UINT index) : info_(info) {
        if (FAILED(info.GetFuncDesc(index, &desc_))) throw std::runtime_error("GetFuncDesc failed");
    }
    ~FuncDesc() { info_.ReleaseFuncDesc(desc_); }
    FuncDesc(const FuncDesc&) = delete;
    FuncDesc& operator=(const FuncDesc&) = delete;
    const FUNCDESC* operator->() const { return desc_; }

  private:
    ITypeInfo& info_;
    FUNCDESC* desc_ = nullptr;
};

// The vtable half of the dual interface whose IDispatch half the object serves.
win32::ComPtr<ITypeInfo> VtableTypeInfo(Checks& checks) {
    win32::ComPtr<IDispatch> object;
    win32::ComPtr<ITypeInfo> info;
    if (!checks.Expect(
            SUCCEEDED(CoCreateInstance(tableaccess::kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IDispatch, object.put_void())),
            "the component is created") ||
        !checks.Expect(SUCCEEDED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put())),
                       "the object serves its type information")) {
        return nullptr;
    }
    if (TypeAttr(*info.get())->typekind != TKIND_DISPATCH) return info;
    HREFTYPE vtablePart = 0;
    win32::ComPtr<ITypeInfo> vtable;
    if (!checks.Expect(SUCCEEDED(info->GetRefTypeOfImplType(-1, &vtablePart)) &&
                           SUCCEEDED(info->GetRefTypeInfo(vtablePart, vtable.put())),
                       "the interface is dual")) {
        return nullptr;
    }
    return vtable;
}

}  // namespace

void CheckInterfaceLayout(Checks& checks) {
    win32::ComPtr<ITypeInfo> vtable = VtableTypeInfo(checks);
    if (!vtable) return;
    const TypeAttr attributes(*vtable.get());
    checks.ExpectEqual(attributes->cFuncs, kInterfaceMethods, "methods of IBFTable");
    checks.ExpectEqual(attributes->cbSizeVft,
                       static_cast<long>((kDispatchMethods + kInterfaceMethods) * sizeof(void*)),
                       "vtable size");
    for (const Slot& expected : kSlots) {
        long found = 0;
        for (UINT i = 0; i < attributes->cFuncs; ++i) {
            const FuncDesc function(*vtable.get(), i);
            win32::UniqueBstr name;
            vtable->GetDocumentation(function->memid, name.put(), nullptr, nullptr, nullptr);
            if (win32::Ansi(win32::BstrText(name.get())) != expected.name ||
                function->invkind != expected.kind) {
                continue;
            }
            found = function->oVft / static_cast<long>(sizeof(void*)) - kDispatchMethods + 1;
        }
        checks.ExpectEqual(found, expected.slot, std::string("slot of ") + expected.name);
    }
}

}  // namespace comtest
