// The component served late-bound, as a script would use it: every call by name through
// IDispatch, and values that are not strings converted by the component.
#include <windows.h>

#include <oleauto.h>

#include <vector>

#include "tableaccess/win32/ibftable.h"
#include "tests/com/com_checks.h"
#include "win32/owners.h"
#include "win32/variant_text.h"
#include "win32/wide_text.h"

namespace comtest {
namespace {

class LateBound {
  public:
    explicit LateBound(Checks& checks) : checks_(checks) {
        checks.Expect(
            SUCCEEDED(CoCreateInstance(tableaccess::kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IDispatch, object_.put_void())),
            "the component is created");
    }

    bool Created() const { return static_cast<bool>(object_); }

    // Calls `name`; `arguments` in their written order. The result converted to text.
    text::AnsiString Call(const wchar_t* name, WORD flags,
                          std::vector<win32::UniqueVariant> arguments) {
        std::wstring member = name;
        LPOLESTR names[] = {member.data()};
        DISPID id = DISPID_UNKNOWN;
        if (!checks_.Expect(
                SUCCEEDED(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)),
                "GetIDsOfNames " + win32::Ansi(name))) {
            return {};
        }
        // IDispatch takes the arguments last first.
        std::vector<VARIANT> reversed;
        for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
            reversed.push_back(it->get());
        DISPID put = DISPID_PROPERTYPUT;
        const bool putting = flags == DISPATCH_PROPERTYPUT;
        DISPPARAMS parameters{reversed.data(), putting ? &put : nullptr,
                              static_cast<UINT>(reversed.size()), putting ? 1u : 0u};
        win32::UniqueVariant result;
        win32::UniqueExcepInfo exception;
        UINT badArgument = 0;
        const HRESULT status =
            object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                            putting ? nullptr : result.put(), exception.put(), &badArgument);
        if (!checks_.Expect(SUCCEEDED(status), "Invoke " + win32::Ansi(name))) return {};
        if (V_VT(&result.get()) == VT_EMPTY) return {};
        std::wstring text;
        if (!checks_.Expect(SUCCEEDED(win32::VariantText(result.get(), text)),
                            "the result of " + win32::Ansi(name) + " as text")) {
            return {};
        }
        return win32::Ansi(text);
    }

  private:
    Checks& checks_;
    win32::ComPtr<IDispatch> object_;
};

win32::UniqueVariant Number(LONG value) {
    win32::UniqueVariant variant;
    V_VT(&variant.get()) = VT_I4;
    V_I4(&variant.get()) = value;
    return variant;
}

std::vector<win32::UniqueVariant> Arguments(win32::UniqueVariant first) {
    std::vector<win32::UniqueVariant> arguments;
    arguments.push_back(std::move(first));
    return arguments;
}

std::vector<win32::UniqueVariant> Arguments(win32::UniqueVariant first,
                                            win32::UniqueVariant second) {
    std::vector<win32::UniqueVariant> arguments = Arguments(std::move(first));
    arguments.push_back(std::move(second));
    return arguments;
}

}  // namespace

void CheckLateBound(Checks& checks, const TempFolder& folder) {
    const text::AnsiString path = CreateSampleTable(folder.Path() / "SKRIPT");
    LateBound table(checks);
    if (!table.Created()) return;

    checks.ExpectEqual(table.Call(L"Open", DISPATCH_METHOD, Arguments(win32::BstrVariant(path))),
                       "0", "Open");
    checks.ExpectEqual(table.Call(L"Active", DISPATCH_PROPERTYGET, {}), "-1", "Active");
    checks.ExpectEqual(table.Call(L"RecordCount", DISPATCH_METHOD, {}), "4", "RecordCount");
    checks.ExpectEqual(table.Call(L"First", DISPATCH_METHOD, {}), "0", "First");
    table.Call(L"Value", DISPATCH_PROPERTYPUT,
               Arguments(win32::BstrVariant("Cislo"), Number(4321)));
    checks.ExpectEqual(table.Call(L"Save", DISPATCH_METHOD, {}), "0", "Save");
    checks.ExpectEqual(
        table.Call(L"Value", DISPATCH_PROPERTYGET, Arguments(win32::BstrVariant("Cislo"))), "4321",
        "a whole number written as VT_I4 reads back as text");
    table.Call(L"Close", DISPATCH_METHOD, {});
    checks.ExpectEqual(table.Call(L"Active", DISPATCH_PROPERTYGET, {}), "0", "Active once closed");
}

}  // namespace comtest
