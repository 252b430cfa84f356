#include "tests/e2e/environment.h"

#include <windows.h>

#include <vector>

namespace e2e {
namespace {

std::optional<std::wstring> Read(const std::wstring& name) {
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::vector<wchar_t> value(size);
    const DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), size);
    return std::wstring(value.data(), length);
}

}  // namespace

ScopedVariable::ScopedVariable(std::wstring name, const std::wstring& value)
    : name_(std::move(name)), before_(Read(name_)) {
    set_ = SetEnvironmentVariableW(name_.c_str(), value.c_str()) != FALSE;
}

ScopedVariable::~ScopedVariable() {
    SetEnvironmentVariableW(name_.c_str(), before_ ? before_->c_str() : nullptr);
}

}  // namespace e2e
