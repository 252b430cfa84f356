// Move-only owners for the Win32 handles the driver holds.
#pragma once

#include <windows.h>

#include <utility>

namespace e2e {

template <typename T, typename Release>
class Owned {
  public:
    Owned() = default;
    explicit Owned(T value) : value_(value) {}
    ~Owned() { reset(); }
    Owned(Owned&& other) noexcept : value_(std::exchange(other.value_, T{})) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, T{});
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    T get() const { return value_; }
    explicit operator bool() const { return value_ != T{}; }
    void reset() {
        if (value_ != T{}) Release{}(value_);
        value_ = T{};
    }

  private:
    T value_{};
};

struct CloseHandleRelease {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
struct DeleteObjectRelease {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteDcRelease {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using UniqueHandle = Owned<HANDLE, CloseHandleRelease>;
using UniqueGdiObject = Owned<HGDIOBJ, DeleteObjectRelease>;
using UniqueDc = Owned<HDC, DeleteDcRelease>;

// A file handle, whose "none" is INVALID_HANDLE_VALUE rather than null.
class UniqueFile {
  public:
    explicit UniqueFile(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    HANDLE get() const { return h_.get(); }
    explicit operator bool() const { return static_cast<bool>(h_); }

  private:
    UniqueHandle h_;
};

// The screen's device context, released on scope exit.
class ScreenDc {
  public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HDC dc_;
};

// Memory allocated inside another process, for messages whose buffers must live there.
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

}  // namespace e2e
