// The texts of failed COM calls, formed as the wizard shows them.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include "text/ansi_text.h"

namespace tableaccess {

// The system's message for a status code, in Windows-1250; empty when the system has none.
text::AnsiString SystemMessage(HRESULT status);

// After a call through `iid` of `object` failed: the object's own description where it keeps
// error information for that interface, else the system's message, else "OLE error ...".
text::AnsiString CallErrorText(IUnknown& object, REFIID iid, HRESULT status);

// After IDispatch::Invoke failed: the description in `exception` when the call raised one.
text::AnsiString InvokeErrorText(EXCEPINFO& exception, HRESULT status);

// A status code with nothing but the system's message to explain it.
text::AnsiString StatusErrorText(HRESULT status);

}  // namespace tableaccess
