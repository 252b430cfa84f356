// The system's own text for an error code.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The message as the system words it, line break included; empty when the system has none.
std::wstring SystemMessage(DWORD code);

}  // namespace win32
