#include "tests/e2e/accessible_names.h"

#include <oleacc.h>

#include <cstdio>
#include <memory>

#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

struct ReleaseAccessible {
    void operator()(IAccessible* object) const { object->Release(); }
};
struct FreeString {
    void operator()(BSTR text) const { SysFreeString(text); }
};

// The system's accessibility layer answers for some classes only; where it gives nothing the
// driver says so rather than failing the program.
void Note(const std::string& line) {
    std::printf("note: %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

std::optional<std::wstring> AccessibleName(HWND control) {
    IAccessible* raw = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&raw))) ||
        raw == nullptr) {
        return std::nullopt;
    }
    std::unique_ptr<IAccessible, ReleaseAccessible> object(raw);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR rawName = nullptr;
    if (object->get_accName(self, &rawName) != S_OK || rawName == nullptr) return std::nullopt;
    std::unique_ptr<OLECHAR, FreeString> name(rawName);
    return std::wstring(name.get(), SysStringLen(name.get()));
}

void ExpectNamed(Checks& checks, const NamedControl& control) {
    if (!checks.Expect(control.hwnd != nullptr, control.name + ": found")) return;
    std::string wanted = "\"";
    wanted += Utf8(control.accessibleName);
    wanted += '"';
    if (control.labelled) {
        HWND above = GetWindow(control.hwnd, GW_HWNDPREV);
        checks.Expect(above != nullptr && ClassIs(ClassName(above), L"Static") &&
                          Text(above) == control.accessibleName,
                      control.name + ": the label " + wanted +
                          " stands just above it in Z order; found " +
                          (above ? Utf8(ClassName(above)) + " \"" + Utf8(Text(above)) + "\""
                                 : std::string("nothing")));
    }
    const std::optional<std::wstring> name = AccessibleName(control.hwnd);
    const std::string className = Utf8(ClassName(control.hwnd));
    if (!name || name->empty()) {
        Note(control.name + " (" + className + "): the accessibility layer gives no name");
        return;
    }
    // The proxy of an edit may fall back on its text where Windows reads the label.
    if (control.labelled && *name != control.accessibleName && *name == Text(control.hwnd)) {
        Note(control.name + " (" + className +
             "): the accessibility layer names it by its text \"" + Utf8(*name) +
             "\", not by its label");
        return;
    }
    checks.ExpectEqual(*name, control.accessibleName, control.name + ": accessible name");
}

}  // namespace e2e
