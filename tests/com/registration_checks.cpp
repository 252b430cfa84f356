// Checks of what the component's registration leaves in the registry, run by run-com-tests.sh
// around regsvr32. Built for the same target as the DLL, so it sees the registry view that the
// DLL writes.
// Usage: registration_checks plant <name>           another server's registration, replacing any
//        registration_checks unchanged <name>       that registration is there exactly as planted
//        registration_checks refused <name> <dll>   DllRegisterServer refuses it with its reason
//        registration_checks ours <dll>             the class and type library name the DLL
//        registration_checks gone                   neither the class nor the type library is there
//        registration_checks remove                 removes both from both views
// Names of the registrations: see foreign_registrations.h. The exit code is 0 when all passed.
#include <windows.h>

#include <olectl.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "tests/com/checks.h"
#include "tests/com/class_registry.h"
#include "tests/com/foreign_registrations.h"
#include "tests/support/win32/test_owners.h"
#include "win32/owners.h"
#include "win32/variant_text.h"
#include "win32/wide_text.h"

namespace {

using namespace comtest;

text::AnsiString Line(const RegistryValue& value) {
    return win32::Ansi(value.key + L" [" + value.name + L"] " + std::to_wstring(value.type) + L" " +
                       value.data);
}

// The values are exactly the expected ones; each one missing or unexpected is listed.
void ExpectValues(Checks& checks, const std::vector<RegistryValue>& actual,
                  const std::vector<RegistryValue>& expected, const std::string& where) {
    for (const RegistryValue& value : expected) {
        if (std::find(actual.begin(), actual.end(), value) == actual.end()) {
            checks.Note(where + " lacks", Line(value));
        }
    }
    for (const RegistryValue& value : actual) {
        if (std::find(expected.begin(), expected.end(), value) == expected.end()) {
            checks.Note(where + " also holds", Line(value));
        }
    }
    checks.Expect(actual == expected, where + " holds exactly the expected values");
}

// The DLL writes only into its own view, so a registration planted elsewhere leaves it empty.
void ExpectUnchanged(Checks& checks, const ForeignRegistration& foreign) {
    ExpectValues(checks, ReadRegistration(foreign.view), foreign.values,
                 "the other server's registration");
    if (foreign.view != OwnView())
        ExpectValues(checks, ReadRegistration(OwnView()), {}, "own view");
}

bool SamePath(const std::wstring& left, const std::wstring& right) {
    return CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The default value of `key` in this view names the DLL.
void ExpectNames(Checks& checks, const std::vector<RegistryValue>& values, const std::wstring& key,
                 const std::wstring& dll) {
    const auto found = std::find_if(values.begin(), values.end(), [&](const RegistryValue& value) {
        return SamePath(value.key, key) && value.name.empty();
    });
    const std::string what = text::ToUtf8(win32::Ansi(key)) + " names the DLL";
    checks.Expect(found != values.end() && SamePath(found->data, dll), what);
}

void ExpectOurs(Checks& checks, const std::wstring& dll) {
    const std::vector<RegistryValue> values = ReadRegistration(OwnView());
    ExpectNames(checks, values, ClassKey() + L"\\InprocServer32", dll);
    ExpectNames(checks, values, TypeLibFileKey(), dll);
    const RegistryValue threading{ClassKey() + L"\\InprocServer32", L"ThreadingModel", REG_SZ,
                                  L"Apartment"};
    checks.Expect(std::find(values.begin(), values.end(), threading) != values.end(),
                  "apartment threading");
    checks.Expect(std::none_of(values.begin(), values.end(),
                               [](const RegistryValue& value) {
                                   return value.key.find(L"LocalServer32") != std::wstring::npos;
                               }),
                  "no local server");
}

// Called in this process as regsvr32 calls it, so that the error information can be read.
void ExpectRefused(Checks& checks, const ForeignRegistration& foreign, const std::wstring& dll) {
    const win32::ComInit com = win32::InitializeCom();
    const test_support::UniqueModule module(LoadLibraryW(dll.c_str()));
    const FARPROC found = module ? GetProcAddress(module.get(), "DllRegisterServer") : nullptr;
    if (!checks.Expect(found != nullptr, "DllRegisterServer is found")) return;
    using Entry = HRESULT(STDAPICALLTYPE*)();
    const HRESULT status = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(found))();
    checks.ExpectEqual(status, SELFREG_E_CLASS, "DllRegisterServer's status");

    win32::ComPtr<IErrorInfo> info;
    win32::UniqueBstr description;
    checks.Expect(GetErrorInfo(0, info.put()) == S_OK && info &&
                      SUCCEEDED(info->GetDescription(description.put())),
                  "error information is set");
    checks.ExpectEqual(win32::Ansi(win32::BstrText(description.get())),
                       text::Cz("Třída BFTable už patří jiné komponentě pro přístup k tabulkám, "
                                "nejspíš té, kterou instaluje Vazuz A3. Tato náhradní komponenta "
                                "ji nesmí nahradit, a proto se nezaregistrovala; v registru se "
                                "nic nezměnilo."),
                       "the reason");
    ExpectUnchanged(checks, foreign);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: registration_checks plant|unchanged <name> | refused <name> <dll> | "
                 "ours <dll> | gone | remove\n");
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"remove" && argc == 2) return RemoveRegistration() ? 0 : 1;

    Checks checks;
    if (mode == L"gone" && argc == 2) {
        checks.Group("nothing registered",
                     [&] { ExpectValues(checks, ReadRegistration(OwnView()), {}, "own view"); });
        return checks.Finish();
    }
    if (mode == L"ours" && argc == 3) {
        checks.Group("registered to our DLL", [&] { ExpectOurs(checks, argv[2]); });
        return checks.Finish();
    }

    const std::optional<ForeignRegistration> foreign =
        argc > 2 ? FindForeignRegistration(argv[2]) : std::nullopt;
    if (!foreign) return Usage();
    if (mode == L"plant" && argc == 3) {
        return RemoveRegistration() && WriteValues(foreign->values, foreign->view) ? 0 : 1;
    }
    if (mode == L"unchanged" && argc == 3) {
        checks.Group("another server's registration", [&] { ExpectUnchanged(checks, *foreign); });
        return checks.Finish();
    }
    if (mode == L"refused" && argc == 4) {
        checks.Group("registration refused", [&] { ExpectRefused(checks, *foreign, argv[3]); });
        return checks.Finish();
    }
    return Usage();
}
