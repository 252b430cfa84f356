// The barrier around every COM entry point of the component: no exception leaves it, and a failure
// goes back as an HRESULT with error information that describes it.
#pragma once

#include <windows.h>

#include <new>
#include <string_view>

#include "component/engine/engine_error.h"

namespace component {

// A failed system call inside a method; its status goes back to the caller as it is.
struct ComFailure {
    HRESULT status;
};

inline void ThrowIfFailed(HRESULT status) {
    if (FAILED(status)) throw ComFailure{status};
}

// An out-parameter that the caller must supply.
template <typename T>
T& Out(T* slot) {
    if (!slot) throw ComFailure{E_POINTER};
    return *slot;
}

// Leaves `description` (Windows-1250) as this thread's error information, or clears the error
// information when there is none; returns `status`.
HRESULT ReportFailure(HRESULT status, std::string_view description) noexcept;

// Runs `call`; an engine error goes back as E_FAIL with the engine's description.
template <typename Call>
HRESULT Guarded(Call&& call) noexcept {
    try {
        call();
        return S_OK;
    } catch (const engine::EngineError& error) {
        return ReportFailure(E_FAIL, error.what());
    } catch (const ComFailure& failure) {
        return ReportFailure(failure.status, {});
    } catch (const std::bad_alloc&) {
        return ReportFailure(E_OUTOFMEMORY, {});
    } catch (...) {
        return ReportFailure(E_UNEXPECTED, {});
    }
}

// Runs `call` and hands its result out through `result`, which holds zero when the call fails.
template <typename T, typename Call>
HRESULT GuardedResult(T* result, Call&& call) noexcept {
    return Guarded([&] {
        T& out = Out(result);
        out = T{};
        out = call();
    });
}

}  // namespace component
