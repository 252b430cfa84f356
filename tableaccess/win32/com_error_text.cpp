#include "tableaccess/win32/com_error_text.h"

#include <array>
#include <cstdint>

#include "tableaccess/table_access_error.h"
#include "tableaccess/win32/wide_text.h"
#include "win32/owners.h"

namespace tableaccess {
namespace {

std::uint32_t Code(HRESULT status) { return static_cast<std::uint32_t>(status); }

// The description of the error information the failed call left on this thread, if any.
text::AnsiString ErrorInfoDescription(IUnknown& object, REFIID iid) {
    win32::ComPtr<ISupportErrorInfo> support;
    if (FAILED(object.QueryInterface(IID_ISupportErrorInfo, support.put_void()))) return {};
    if (support->InterfaceSupportsErrorInfo(iid) != S_OK) return {};
    win32::ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return {};
    win32::UniqueBstr description;
    if (FAILED(info->GetDescription(description.put()))) return {};
    return win32::FromWide(win32::BstrText(description.get()));
}

}  // namespace

text::AnsiString SystemMessage(HRESULT status) {
    std::array<wchar_t, 1024> buffer{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       Code(status), 0, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
    return win32::FromWide(std::wstring_view(buffer.data(), length));
}

text::AnsiString CallErrorText(IUnknown& object, REFIID iid, HRESULT status) {
    return FormErrorText(ErrorInfoDescription(object, iid), SystemMessage(status), Code(status));
}

text::AnsiString InvokeErrorText(EXCEPINFO& exception, HRESULT status) {
    if (status != DISP_E_EXCEPTION) return StatusErrorText(status);
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    const HRESULT raised = exception.scode != 0 ? exception.scode : status;
    return FormErrorText(win32::FromWide(win32::BstrText(exception.bstrDescription)),
                         SystemMessage(raised), Code(raised));
}

text::AnsiString StatusErrorText(HRESULT status) {
    return FormErrorText({}, SystemMessage(status), Code(status));
}

}  // namespace tableaccess
