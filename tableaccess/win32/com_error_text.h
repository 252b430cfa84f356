// The texts of failed COM calls, formed as the wizard shows them.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include "text/ansi_text.h"

namespace tableaccess {

// The system's message for a status code, in Windows-1250; empty when the system has none.
text::AnsiString SystemMessage(HRESULT status);

// Drops this thread's error information, so that whatever a following call leaves there describes
// that call and not an earlier one.
void ClearErrorInfo();

// After a call of the component failed: the description of the error information the call left on
// this thread, whether or not the object confirms it through ISupportErrorInfo (not every
// component does); else the system's message; else "OLE error ...".
text::AnsiString CallErrorText(HRESULT status);

// After IDispatch::Invoke failed: the description in `exception` when the call raised one, else
// that of the thread's error information, else the system's message, else "OLE error ...".
text::AnsiString InvokeErrorText(EXCEPINFO& exception, HRESULT status);

// A status code with nothing but the system's message to explain it.
text::AnsiString StatusErrorText(HRESULT status);

}  // namespace tableaccess
