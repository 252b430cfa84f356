// A picture of the whole screen (Wine's virtual desktop, window frames included).
#pragma once

#include <string>

namespace e2e {

// Saves the screen as a 24-bit BMP; false when it cannot.
bool SaveScreenshot(const std::wstring& path);

}  // namespace e2e
