// A variable of the driver's environment, which the programs it starts inherit.
#pragma once

#include <optional>
#include <string>

namespace e2e {

// Sets the variable while it lives; then the variable is as it was before.
class ScopedVariable {
  public:
    ScopedVariable(std::wstring name, const std::wstring& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    // False when the system refused the value.
    bool Set() const { return set_; }

  private:
    std::wstring name_;
    std::optional<std::wstring> before_;
    bool set_ = false;
};

}  // namespace e2e
