/*
 * Fills a 1024-character buffer from FormatMessageW; a length of 0, when the system has no text,
 * gives the empty string.
 */
#include "win32/system_message.h"

#include <array>

namespace win32 {

std::wstring SystemMessage(DWORD code) {
    std::array<wchar_t, 1024> buffer{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
    return std::wstring(buffer.data(), length);
}

}  // namespace win32
