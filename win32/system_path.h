// Paths as the program hands them to the system's file functions.
#pragma once

#include <string>

namespace win32 {

// The path made full as the system makes it (from the current folder, through "." and "..") and
// then in its extended form, so that a data folder deeper than MAX_PATH works like any other.
// What the user sees and what error texts name stays the path as given: only calls get this.
std::wstring SystemPath(const std::wstring& path);

}  // namespace win32
