// Waiting for a state of the program under test: poll with a deadline, never sleep and hope.
#pragma once

#include <windows.h>

#include <functional>

namespace e2e {

constexpr DWORD kStateTimeoutMs = 10000;
constexpr DWORD kStartTimeoutMs = 30000;

// Polls the condition until it holds (true) or the deadline passes (false).
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kStateTimeoutMs);

}  // namespace e2e
