// Move-only owners of COM and Win32 resources, shared by every Windows part of the program: each
// frees what it holds exactly once, and every slot handed to a filling function is emptied first.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>
#include <oleauto.h>
#include <shtypes.h>

#include <cstddef>
#include <utility>

namespace win32 {

// What a slot holds when it owns nothing: zero for most handles.
template <typename T>
struct ZeroIsNone {
    static T None() { return T{}; }
};
// CreateFileW and FindFirstFileW answer INVALID_HANDLE_VALUE, not zero, when they fail.
struct InvalidIsNone {
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
};

// Owns one handle-like value; `Release` frees it.
template <typename T, typename Release, typename Empty = ZeroIsNone<T>>
class Unique {
  public:
    Unique() = default;
    explicit Unique(T value) : value_(value) {}
    ~Unique() { reset(); }
    Unique(Unique&& other) noexcept : value_(std::exchange(other.value_, Empty::None())) {}
    Unique& operator=(Unique&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, Empty::None());
        }
        return *this;
    }
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;

    T get() const { return value_; }
    explicit operator bool() const { return value_ != Empty::None(); }
    // Frees what is held and hands out the empty slot to a function that fills it.
    T* put() {
        reset();
        return &value_;
    }
    // Gives up ownership to a caller that takes it over.
    T release() { return std::exchange(value_, Empty::None()); }
    void reset(T value = Empty::None()) {
        if (value_ != Empty::None()) Release{}(value_);
        value_ = value;
    }

  private:
    T value_ = Empty::None();
};

// A release function as the type Unique takes: Unique<HFONT, Calls<DeleteObject>>.
template <auto Function>
struct Calls {
    template <typename T>
    void operator()(T value) const {
        Function(value);
    }
};

using UniqueHandle = Unique<HANDLE, Calls<CloseHandle>>;
using UniqueFile = Unique<HANDLE, Calls<CloseHandle>, InvalidIsNone>;
using UniqueFind = Unique<HANDLE, Calls<FindClose>, InvalidIsNone>;
using UniqueModule = Unique<HMODULE, Calls<FreeLibrary>>;
using UniqueRegKey = Unique<HKEY, Calls<RegCloseKey>>;
using UniqueHook = Unique<HHOOK, Calls<UnhookWindowsHookEx>>;
using UniqueBstr = Unique<BSTR, Calls<SysFreeString>>;
using UniqueIdList = Unique<PIDLIST_ABSOLUTE, Calls<CoTaskMemFree>>;
using UniqueFont = Unique<HFONT, Calls<DeleteObject>>;
using UniqueBitmap = Unique<HBITMAP, Calls<DeleteObject>>;
using UniqueBrush = Unique<HBRUSH, Calls<DeleteObject>>;
using UniqueMemoryDc = Unique<HDC, Calls<DeleteDC>>;
using UniqueImageList = Unique<HIMAGELIST, Calls<ImageList_Destroy>>;
using UniqueIcon = Unique<HICON, Calls<DestroyIcon>>;

// The DC of a window's client area, or of the whole screen when no window is given, released
// when it goes.
class WindowDc {
  public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HWND window_;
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

// Memory committed inside another process, for messages whose buffers must live there.
class RemoteBuffer {
  public:
    RemoteBuffer(HANDLE process, SIZE_T size)
        : process_(process),
          address_(
              VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
    ~RemoteBuffer() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    void* get() const { return address_; }

  private:
    HANDLE process_;
    void* address_;
};

// One reference to a COM interface.
template <typename T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ~ComPtr() { reset(); }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    // Takes over a reference that the caller already owns.
    static ComPtr Attach(T* p) {
        ComPtr owner;
        owner.p_ = p;
        return owner;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // Releases what is held and hands out the empty slot to a function that fills it.
    T** put() {
        reset();
        return &p_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }

  private:
    T* p_ = nullptr;
};

// A VARIANT that is cleared when it goes.
class UniqueVariant {
  public:
    UniqueVariant() { VariantInit(&value_); }
    ~UniqueVariant() { VariantClear(&value_); }
    UniqueVariant(UniqueVariant&& other) noexcept : value_(other.value_) {
        VariantInit(&other.value_);
    }
    UniqueVariant& operator=(UniqueVariant&& other) noexcept {
        if (this != &other) {
            VariantClear(&value_);
            value_ = other.value_;
            VariantInit(&other.value_);
        }
        return *this;
    }
    UniqueVariant(const UniqueVariant&) = delete;
    UniqueVariant& operator=(const UniqueVariant&) = delete;

    VARIANT& get() { return value_; }
    const VARIANT& get() const { return value_; }
    // Clears what is held and hands out the empty variant to a function that fills it.
    VARIANT* put() {
        VariantClear(&value_);
        return &value_;
    }

  private:
    VARIANT value_;
};

// The strings that IDispatch::Invoke leaves in an EXCEPINFO.
class UniqueExcepInfo {
  public:
    UniqueExcepInfo() : value_{} {}
    ~UniqueExcepInfo() { clear(); }
    UniqueExcepInfo(const UniqueExcepInfo&) = delete;
    UniqueExcepInfo& operator=(const UniqueExcepInfo&) = delete;

    EXCEPINFO& get() { return value_; }
    EXCEPINFO* put() {
        clear();
        return &value_;
    }

  private:
    void clear() {
        SysFreeString(value_.bstrSource);
        SysFreeString(value_.bstrDescription);
        SysFreeString(value_.bstrHelpFile);
        value_ = EXCEPINFO{};
    }

    EXCEPINFO value_;
};

// COM initialised on this thread for the object's lifetime; uninitialised only when this object
// initialised it (a thread already in another apartment keeps it).
class ComInit {
  public:
    explicit ComInit(DWORD model = COINIT_APARTMENTTHREADED)
        : result_(CoInitializeEx(nullptr, model)) {}
    ~ComInit() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComInit(const ComInit&) = delete;
    ComInit& operator=(const ComInit&) = delete;

    HRESULT Result() const { return result_; }

  private:
    HRESULT result_;
};

}  // namespace win32
