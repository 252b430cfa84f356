// The resolution a window is drawn at. Per-monitor resolutions came with Windows 10; where the
// functions for them are missing, the system's resolution holds for every window.
#pragma once

#include <windows.h>

namespace ui::win32 {

// The system's resolution in dots per inch: that of the primary monitor at log-on.
int SystemDpi();

// The resolution of the monitor the window is on, as the window was last told.
int WindowDpi(HWND window);

// The window rectangle around a client area of the given size, with the frame drawn at dpi.
RECT WindowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi);

}  // namespace ui::win32
