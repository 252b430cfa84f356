// How the client finds the component: a running object first, a new one otherwise; a connection
// that failed is tried again at the next call.
#include <windows.h>

#include <oleauto.h>

#include "tableaccess/win32/com_connection.h"
#include "tableaccess/win32/com_error_text.h"
#include "tests/com/com_checks.h"
#include "tests/com/running_object.h"
#include "tests/support/win32/test_owners.h"
#include "win32/ref_counted.h"
#include "win32/variant_text.h"

namespace comtest {
namespace {

// An object that offers nothing but IUnknown.
class PlainObject final : public win32::RefCounted<PlainObject, IUnknown> {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        if (iid != IID_IUnknown) return E_NOINTERFACE;
        *object = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
};

// Calls one of the DLL's entry points that take no argument, as regsvr32 does.
HRESULT CallServerEntry(const std::wstring& dllPath, const char* entry) {
    test_support::UniqueModule module(LoadLibraryW(dllPath.c_str()));
    if (!module) return HRESULT_FROM_WIN32(GetLastError());
    const FARPROC found = GetProcAddress(module.get(), entry);
    if (!found) return HRESULT_FROM_WIN32(GetLastError());
    using Entry = HRESULT(STDAPICALLTYPE*)();
    return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(found))();
}

}  // namespace

void CheckRunningObject(Checks& checks, const TempFolder& folder) {
    const text::AnsiString path = CreateSampleTable(folder.Path() / "BEZICI");

    // A component object that already has the table open: a new connection finds it running.
    {
        win32::ComPtr<tableaccess::IBFTable> running;
        if (!checks.Expect(SUCCEEDED(CoCreateInstance(
                               tableaccess::kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER,
                               tableaccess::kIidIBFTable, running.put_void())),
                           "the component is created")) {
            return;
        }
        win32::UniqueVariant pathVariant = win32::BstrVariant(path);
        LONG opened = -1;
        checks.Expect(SUCCEEDED(running->Open(pathVariant.get(), &opened)) && opened == 0,
                      "the running object opens the table");
        RunningObject registration(*running.get());
        checks.Expect(registration.Registered(), "RegisterActiveObject");
        auto table = tableaccess::MakeComConnection();
        checks.ExpectEqual(table->RecordCount(), static_cast<long>(SampleRecords().size()),
                           "RecordCount through the running object, without an Open");
        table->Close();
    }

    // A running object without IBFTable: refused, and the next call connects anew.
    auto table = tableaccess::MakeComConnection();
    {
        win32::ComPtr<PlainObject> plain = PlainObject::New();
        RunningObject registration(*plain.get());
        checks.Expect(registration.Registered(), "RegisterActiveObject of a plain object");
        checks.ExpectEqual(checks.ErrorOf([&] { table->Open(path); }, "Open on a plain object"),
                           "Interface not supported", "error of a missing interface");
    }
    checks.ExpectEqual(table->Open(path), 0, "Open once the plain object is gone");
    table->Close();
}

void CheckSystemMessages(Checks& checks) {
    struct Status {
        HRESULT status;
        const char* name;
    };
    const Status statuses[] = {
        {E_FAIL, "E_FAIL"},
        {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), "ERROR_FILE_NOT_FOUND"},
        {HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), "ERROR_ACCESS_DENIED"},
    };
    for (const Status& s : statuses) {
        const text::AnsiString message = tableaccess::SystemMessage(s.status);
        const text::AnsiString shown = tableaccess::StatusErrorText(s.status);
        checks.Note(s.name, shown);
        checks.Expect(!message.empty(), std::string("the system has a message for ") + s.name);
        checks.Expect(!shown.empty() && message.rfind(shown, 0) == 0,
                      std::string("the shown text starts the system's message for ") + s.name);
        const unsigned char last = shown.empty() ? 0 : static_cast<unsigned char>(shown.back());
        checks.Expect(last > ' ' && last != '.',
                      std::string("no full stop, blank or line end after ") + s.name);
    }
    checks.ExpectEqual(tableaccess::StatusErrorText(static_cast<HRESULT>(0x8004ABCDu)),
                       "OLE error 8004ABCD", "a status without a system message");
}

void CheckUnregistered(Checks& checks, const TempFolder& folder, const std::wstring& dllPath) {
    const text::AnsiString path = CreateSampleTable(folder.Path() / "NEREGISTROVANA");
    auto table = tableaccess::MakeComConnection();

    // The system's message for the failed creation where it has one ("Class not registered" on
    // Windows); Wine has none for REGDB_E_CLASSNOTREG, so there it is "OLE error 80040154".
    const text::AnsiString first = checks.ErrorOf([&] { table->Open(path); }, "Open");
    checks.Note("creation failure", first);
    checks.Expect(!first.empty(), "the creation failure has a text");
    checks.ExpectEqual(first, tableaccess::StatusErrorText(REGDB_E_CLASSNOTREG),
                       "the text for a class that is not registered");
    checks.ExpectEqual(checks.ErrorOf([&] { table->RecordCount(); }, "RecordCount"), first,
                       "the next call tries again and fails alike");

    checks.ExpectEqual(CallServerEntry(dllPath, "DllRegisterServer"), S_OK, "DllRegisterServer");
    checks.ExpectEqual(table->Open(path), 0, "Open once the component is registered");
    checks.ExpectEqual(table->RecordCount(), static_cast<long>(SampleRecords().size()),
                       "RecordCount once the component is registered");
    checks.ExpectEqual(CallServerEntry(dllPath, "DllCanUnloadNow"), S_FALSE,
                       "DllCanUnloadNow while the connection holds an object");
    table->Close();
    table.reset();
    checks.ExpectEqual(CallServerEntry(dllPath, "DllCanUnloadNow"), S_OK,
                       "DllCanUnloadNow once the object is released");
    checks.ExpectEqual(CallServerEntry(dllPath, "DllUnregisterServer"), S_OK,
                       "DllUnregisterServer");
}

}  // namespace comtest
