#include "component/win32/com_barrier.h"

#include <string>

#include "component/win32/bftable_component.h"
#include "win32/owners.h"
#include "win32/wide_text.h"

namespace component {

HRESULT ReportFailure(HRESULT status, std::string_view description) noexcept {
    try {
        win32::ComPtr<ICreateErrorInfo> created;
        if (description.empty() || FAILED(CreateErrorInfo(created.put()))) {
            SetErrorInfo(0, nullptr);
            return status;
        }
        std::wstring text = win32::Wide(description);
        wchar_t source[] = L"BFTable";
        created->SetGUID(IID_IBFTable);
        created->SetSource(source);
        created->SetDescription(text.data());
        win32::ComPtr<IErrorInfo> info;
        if (FAILED(created->QueryInterface(IID_IErrorInfo, info.put_void()))) {
            SetErrorInfo(0, nullptr);
            return status;
        }
        SetErrorInfo(0, info.get());
    } catch (...) {
        SetErrorInfo(0, nullptr);
    }
    return status;
}

}  // namespace component
