#include "tableaccess/win32/com_error_text.h"

#include <cstdint>

#include "tableaccess/table_access_error.h"
#include "win32/owners.h"
#include "win32/system_message.h"
#include "win32/variant_text.h"
#include "win32/wide_text.h"

namespace tableaccess {
namespace {

std::uint32_t Code(HRESULT status) { return static_cast<std::uint32_t>(status); }

// The description of the error information on this thread, taking it away; empty when there is
// none.
text::AnsiString ThreadErrorDescription() {
    win32::ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return {};
    win32::UniqueBstr description;
    if (FAILED(info->GetDescription(description.put()))) return {};
    return win32::Ansi(win32::BstrText(description.get()));
}

}  // namespace

text::AnsiString SystemMessage(HRESULT status) {
    return win32::Ansi(win32::SystemMessage(Code(status)));
}

void ClearErrorInfo() { SetErrorInfo(0, nullptr); }

text::AnsiString CallErrorText(HRESULT status) {
    return FormErrorText(ThreadErrorDescription(), SystemMessage(status), Code(status));
}

text::AnsiString InvokeErrorText(EXCEPINFO& exception, HRESULT status) {
    text::AnsiString description;
    HRESULT raised = status;
    if (status == DISP_E_EXCEPTION) {
        if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
        description = win32::Ansi(win32::BstrText(exception.bstrDescription));
        if (exception.scode != 0) raised = exception.scode;
    }
    if (description.empty()) description = ThreadErrorDescription();
    return FormErrorText(description, SystemMessage(raised), Code(raised));
}

text::AnsiString StatusErrorText(HRESULT status) {
    return FormErrorText({}, SystemMessage(status), Code(status));
}

}  // namespace tableaccess
