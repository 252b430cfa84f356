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

using UniqueFile = Unique<HANDLE, Calls<CloseHandle>, InvalidIsNone>;
using UniqueFind = Unique<HANDLE, Calls<FindClose>, InvalidIsNone>;
using UniqueRegKey = Unique<HKEY, Calls<RegCloseKey>>;
using UniqueHook = Unique<HHOOK, Calls<UnhookWindowsHookEx>>;
using UniqueBstr = Unique<BSTR, Calls<SysFreeString>>;
using UniqueIdList = Unique<PIDLIST_ABSOLUTE, Calls<CoTaskMemFree>>;
using UniqueFont = Unique<HFONT, Calls<DeleteObject>>;
using UniqueBitmap = Unique<HBITMAP, Calls<DeleteObject>>;
using UniqueBrush = Unique<HBRUSH, Calls<DeleteObject>>;
using UniqueImageList = Unique<HIMAGELIST, Calls<ImageList_Destroy>>;
using UniqueIcon = Unique<HICON, Calls<DestroyIcon>>;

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

// Owns a value of several fields that frees what it holds as a whole: a VARIANT, an EXCEPINFO, a
// DC with the window it came from. `Close(T&)` frees it and must accept an emptied value;
// `Empty(T&)` makes it one (zero by default).
template <typename T>
void Zeroed(T& value) {
    value = T{};
}

template <typename T, auto Close, auto Empty = &Zeroed<T>>
class UniqueStruct {
  public:
    UniqueStruct() { Empty(value_); }
    explicit UniqueStruct(const T& value) : value_(value) {}
    ~UniqueStruct() { Close(value_); }
    UniqueStruct(UniqueStruct&& other) noexcept : value_(other.value_) { Empty(other.value_); }
    UniqueStruct& operator=(UniqueStruct&& other) noexcept {
        if (this != &other) {
            Close(value_);
            value_ = other.value_;
            Empty(other.value_);
        }
        return *this;
    }
    UniqueStruct(const UniqueStruct&) = delete;
    UniqueStruct& operator=(const UniqueStruct&) = delete;

    T& get() { return value_; }
    const T& get() const { return value_; }
    // Frees what is held and hands out the emptied value to a function that fills it.
    T* put() {
        reset();
        return &value_;
    }
    void reset() {
        Close(value_);
        Empty(value_);
    }

  private:
    T value_;
};

inline void ClearVariant(VARIANT& value) { VariantClear(&value); }
inline void EmptyVariant(VARIANT& value) { VariantInit(&value); }
using UniqueVariant = UniqueStruct<VARIANT, &ClearVariant, &EmptyVariant>;

// The strings that IDispatch::Invoke leaves in an EXCEPINFO.
inline void FreeExcepInfo(EXCEPINFO& value) {
    SysFreeString(value.bstrSource);
    SysFreeString(value.bstrDescription);
    SysFreeString(value.bstrHelpFile);
}
using UniqueExcepInfo = UniqueStruct<EXCEPINFO, &FreeExcepInfo>;

// A DC and the window it belongs to (none for a DC of its own); `Free(window, dc)` gives it back
// the way it was obtained.
struct HeldDc {
    HWND window = nullptr;
    HDC dc = nullptr;
};

template <auto Free>
void FreeHeldDc(HeldDc& held) {
    if (held.dc != nullptr) Free(held.window, held.dc);
}

template <auto Free>
class UniqueDc : public UniqueStruct<HeldDc, &FreeHeldDc<Free>> {
    using Base = UniqueStruct<HeldDc, &FreeHeldDc<Free>>;

  public:
    UniqueDc() = default;
    UniqueDc(HWND window, HDC dc) : Base(HeldDc{window, dc}) {}
    HDC get() const { return Base::get().dc; }
    explicit operator bool() const { return get() != nullptr; }
};

inline void DeleteOwnDc(HWND, HDC dc) { DeleteDC(dc); }
// A window's DC from GetDC, given back with ReleaseDC; a memory DC, deleted.
using WindowDc = UniqueDc<&ReleaseDC>;
using MemoryDc = UniqueDc<&DeleteOwnDc>;

// The DC of a window's client area, or of the whole screen when no window is given.
inline WindowDc GetWindowDc(HWND window = nullptr) { return WindowDc(window, GetDC(window)); }
// A memory DC that matches `dc`.
inline MemoryDc CreateMemoryDc(HDC dc) { return MemoryDc(nullptr, CreateCompatibleDC(dc)); }

// A GDI object selected into a DC, the one it replaced selected again when the owner goes.
struct Selection {
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};
inline void RestoreSelection(Selection& selection) {
    if (selection.previous != nullptr) SelectObject(selection.dc, selection.previous);
}
using SelectedObject = UniqueStruct<Selection, &RestoreSelection>;

inline SelectedObject Select(HDC dc, HGDIOBJ object) {
    return SelectedObject(Selection{dc, SelectObject(dc, object)});
}

// COM initialised on this thread for the owner's lifetime; uninitialised only when the owner
// initialised it (a thread already in another apartment keeps it). Holds CoInitializeEx's answer.
inline void UninitializeCom(HRESULT& result) {
    if (SUCCEEDED(result)) CoUninitialize();
}
inline void NotInitialized(HRESULT& result) { result = CO_E_NOTINITIALIZED; }
using ComInit = UniqueStruct<HRESULT, &UninitializeCom, &NotInitialized>;

inline ComInit InitializeCom(DWORD model = COINIT_APARTMENTTHREADED) {
    return ComInit(CoInitializeEx(nullptr, model));
}

}  // namespace win32
