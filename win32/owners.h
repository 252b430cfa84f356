// Move-only owners of COM and Win32 resources, shared by every Windows part of the program: each
// frees what it holds exactly once, and every slot handed to a filling function is emptied first.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleauto.h>

#include <cstddef>
#include <utility>

namespace win32 {

// Owns one handle-like value; `Release` frees it. The zero value means that nothing is held.
template <typename T, typename Release>
class Unique {
  public:
    Unique() = default;
    explicit Unique(T value) : value_(value) {}
    ~Unique() { reset(); }
    Unique(Unique&& other) noexcept : value_(std::exchange(other.value_, T{})) {}
    Unique& operator=(Unique&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, T{});
        }
        return *this;
    }
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;

    T get() const { return value_; }
    explicit operator bool() const { return value_ != T{}; }
    // Frees what is held and hands out the empty slot to a function that fills it.
    T* put() {
        reset();
        return &value_;
    }
    // Gives up ownership to a caller that takes it over.
    T release() { return std::exchange(value_, T{}); }
    void reset(T value = T{}) {
        if (value_ != T{}) Release{}(value_);
        value_ = value;
    }

  private:
    T value_{};
};

// A release function as the type Unique takes: Unique<HFONT, Calls<DeleteObject>>.
template <auto Function>
struct Calls {
    template <typename T>
    void operator()(T value) const {
        Function(value);
    }
};

struct SysFreeStringRelease {
    void operator()(BSTR value) const { SysFreeString(value); }
};
struct RegCloseKeyRelease {
    void operator()(HKEY key) const { RegCloseKey(key); }
};

using UniqueBstr = Unique<BSTR, SysFreeStringRelease>;
using UniqueRegKey = Unique<HKEY, RegCloseKeyRelease>;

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
