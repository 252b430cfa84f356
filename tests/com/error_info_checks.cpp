// A failed call's error information reaches the wizard whether or not the component confirms it
// through ISupportErrorInfo, and only that call's: checked against an object in the component's
// place that answers from a script.
#include <windows.h>

#include <oleauto.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tableaccess/table_access_error.h"
#include "tableaccess/win32/com_connection.h"
#include "tableaccess/win32/com_error_text.h"
#include "tests/com/com_checks.h"
#include "tests/com/running_object.h"
#include "win32/owners.h"
#include "win32/ref_counted.h"

namespace comtest {
namespace {

using tableaccess::IBFTable;
using text::Cz;

// What one method of the scripted object does: its status, the description it leaves as the
// thread's error information (none when empty) and, for the late-bound read, the description it
// puts into the EXCEPINFO of DISP_E_EXCEPTION.
struct Answer {
    explicit Answer(HRESULT status, std::wstring errorInfo = {}, std::wstring exception = {})
        : status(status), errorInfo(std::move(errorInfo)), exception(std::move(exception)) {}

    HRESULT status;
    std::wstring errorInfo;
    std::wstring exception;
};

enum class Call { Open, RecordCount, First, Read };

// The answers of the calls that do not simply succeed.
using Script = std::map<Call, Answer>;

void LeaveErrorInfo(const std::wstring& description) {
    win32::ComPtr<ICreateErrorInfo> created;
    if (FAILED(CreateErrorInfo(created.put()))) return;
    std::wstring text = description;
    created->SetDescription(text.data());
    win32::ComPtr<IErrorInfo> info;
    if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, info.put_void()))) {
        SetErrorInfo(0, info.get());
    }
}

// Stands in for the component without ISupportErrorInfo: Open, RecordCount, First and the
// late-bound read answer from the script, Close succeeds, every other method is not implemented.
class ScriptedTable final : public win32::RefCounted<ScriptedTable, IBFTable> {
  public:
    explicit ScriptedTable(Script script) : script_(std::move(script)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != tableaccess::kIidIBFTable) {
            return E_NOINTERFACE;
        }
        *object = static_cast<IBFTable*>(this);
        AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID* ids) override {
        ids[0] = 18;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                     EXCEPINFO* exception, UINT*) override {
        const Answer answer = AnswerTo(Call::Read);
        if (answer.status == DISP_E_EXCEPTION && exception) {
            exception->scode = E_FAIL;
            if (!answer.exception.empty()) {
                exception->bstrDescription = SysAllocString(answer.exception.c_str());
            }
        }
        return Reply(Call::Read);
    }

    HRESULT STDMETHODCALLTYPE Open(VARIANT, LONG* result) override {
        *result = 0;
        return Reply(Call::Open);
    }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RecordCount(LONG* result) override {
        *result = 0;
        return Reply(Call::RecordCount);
    }
    HRESULT STDMETHODCALLTYPE First(LONG* result) override {
        *result = 0;
        return Reply(Call::First);
    }
    HRESULT STDMETHODCALLTYPE Next(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Save(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Value(BSTR, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Delete(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIndex(BSTR, LONG*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE Unlisted01() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted02() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted06() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted07() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted09() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted10() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted11() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted13() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted14() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted15() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted17() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted18() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted20() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted21() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted22() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted23() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted24() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted25() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted26() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted27() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted28() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted29() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted30() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted31() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted32() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted35() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unlisted36() override { return E_NOTIMPL; }

  private:
    Answer AnswerTo(Call call) const {
        const auto found = script_.find(call);
        return found == script_.end() ? Answer(S_OK) : found->second;
    }

    HRESULT Reply(Call call) const {
        const Answer answer = AnswerTo(call);
        if (!answer.errorInfo.empty()) LeaveErrorInfo(answer.errorInfo);
        return answer.status;
    }

    const Script script_;
};

// One call of a case and the text of the error it must raise; none when `error` is empty.
struct Step {
    Call call;
    text::AnsiString error;
};

struct ErrorInfoCase {
    const char* what;
    Script script;
    std::vector<Step> steps;
};

void Run(tableaccess::TableConnection& table, Call call) {
    switch (call) {
        case Call::Open:
            table.Open("C:\\data\\ADRESARF");
            break;
        case Call::RecordCount:
            table.RecordCount();
            break;
        case Call::First:
            table.First();
            break;
        case Call::Read:
            table.GetValue("Nazev");
            break;
    }
}

}  // namespace

void CheckErrorInformation(Checks& checks) {
    const HRESULT kNoMessage = static_cast<HRESULT>(0x8004ABCDu);
    const text::AnsiString failed = tableaccess::StatusErrorText(E_FAIL);
    const std::wstring stale = L"Zpráva z dřívějška.";
    const ErrorInfoCase cases[] = {
        {"a vtable call's description, without ISupportErrorInfo",
         {{Call::RecordCount, Answer(E_FAIL, L"Tabulka je zamčena.")}},
         {{Call::RecordCount, Cz("Tabulka je zamčena")}}},
        {"a description left by a call that succeeded does not describe a later failure",
         {{Call::Open, Answer(S_OK, stale)}, {Call::RecordCount, Answer(E_FAIL)}},
         {{Call::Open, ""}, {Call::RecordCount, failed}}},
        {"a description left beside an EXCEPINFO does not describe a later failure",
         {{Call::Read, Answer(DISP_E_EXCEPTION, stale, L"Pole Nazev chybí.")},
          {Call::First, Answer(E_FAIL)}},
         {{Call::Read, Cz("Pole Nazev chybí")}, {Call::First, failed}}},
        {"a late-bound read whose EXCEPINFO has no description",
         {{Call::Read, Answer(DISP_E_EXCEPTION, L"Pole Nazev chybí.")}},
         {{Call::Read, Cz("Pole Nazev chybí")}}},
        {"a late-bound read that fails without DISP_E_EXCEPTION",
         {{Call::Read, Answer(E_FAIL, L"Žádný aktuální záznam.")}},
         {{Call::Read, Cz("Žádný aktuální záznam")}}},
        {"a late-bound read with no description at all",
         {{Call::Read, Answer(E_FAIL)}},
         {{Call::Read, failed}}},
        {"no description and no system message",
         {{Call::RecordCount, Answer(kNoMessage)}},
         {{Call::RecordCount, "OLE error 8004ABCD"}}},
    };

    for (const ErrorInfoCase& c : cases) {
        win32::ComPtr<ScriptedTable> scripted = ScriptedTable::New(c.script);
        const RunningObject registration(*scripted.get());
        if (!checks.Expect(registration.Registered(), std::string(c.what) + ": registered")) {
            continue;
        }
        auto table = tableaccess::MakeComConnection();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            const std::string what = std::string(c.what) + ", call " + std::to_string(i + 1);
            if (step.error.empty()) {
                try {
                    Run(*table, step.call);
                    checks.Expect(true, what + " succeeds");
                } catch (const tableaccess::TableAccessError& error) {
                    checks.Expect(false,
                                  what + " succeeds, but raised " + text::ToUtf8(error.what()));
                }
            } else {
                checks.ExpectEqual(checks.ErrorOf([&] { Run(*table, step.call); }, what),
                                   step.error, what);
            }
        }
    }
}

}  // namespace comtest
