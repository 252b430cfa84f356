// The reference counting of a COM object of our own: it starts with the one reference its maker
// holds, and deletes itself when the last one goes. QueryInterface stays with each object, which
// alone knows its interfaces.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <atomic>
#include <memory>
#include <utility>

#include "win32/owners.h"

namespace win32 {

template <typename Derived, typename... Interfaces>
class RefCounted : public Interfaces... {
  public:
    // A new object on the heap, owned by the one reference returned.
    template <typename... Arguments>
    static ComPtr<Derived> New(Arguments&&... arguments) {
        return ComPtr<Derived>::Attach(
            std::make_unique<Derived>(std::forward<Arguments>(arguments)...).release());
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) std::unique_ptr<Derived> last(static_cast<Derived*>(this));
        return left;
    }

  private:
    std::atomic<ULONG> references_{1};
};

}  // namespace win32
