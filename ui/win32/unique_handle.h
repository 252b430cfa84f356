// The Win32 resources the window backend holds, each in the program's one owner template, and
// two scope guards for drawing.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <utility>

#include "win32/owners.h"

namespace ui::win32 {

namespace detail {
inline void DeleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void DestroyImageList(HIMAGELIST list) { ImageList_Destroy(list); }
inline void Unhook(HHOOK hook) { UnhookWindowsHookEx(hook); }
inline void FreeIdList(PIDLIST_ABSOLUTE list) { CoTaskMemFree(list); }
inline void DeleteMemoryDc(HDC dc) { DeleteDC(dc); }
inline void DestroyIconHandle(HICON icon) { DestroyIcon(icon); }
}  // namespace detail

using UniqueFont = ::win32::Unique<HFONT, ::win32::Calls<detail::DeleteGdiObject>>;
using UniqueBitmap = ::win32::Unique<HBITMAP, ::win32::Calls<detail::DeleteGdiObject>>;
using UniqueBrush = ::win32::Unique<HBRUSH, ::win32::Calls<detail::DeleteGdiObject>>;
using UniqueImageList = ::win32::Unique<HIMAGELIST, ::win32::Calls<detail::DestroyImageList>>;
using UniqueHook = ::win32::Unique<HHOOK, ::win32::Calls<detail::Unhook>>;
using UniqueIdList = ::win32::Unique<PIDLIST_ABSOLUTE, ::win32::Calls<detail::FreeIdList>>;
using UniqueMemoryDc = ::win32::Unique<HDC, ::win32::Calls<detail::DeleteMemoryDc>>;
using UniqueIcon = ::win32::Unique<HICON, ::win32::Calls<detail::DestroyIconHandle>>;

// A DC of the screen, released when it goes.
class ScreenDc {
  public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() { ReleaseDC(nullptr, dc_); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HDC dc_;
};

// Selects a GDI object into a DC for one scope.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace ui::win32
