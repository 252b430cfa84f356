/*
 * Captures the whole virtual screen into a memory bitmap and writes it as a bottom-up 24-bit BMP.
 * The device contexts, the bitmap and the file are held by owners from win32, so each early return
 * releases them.
 */
#include "tests/e2e/screenshot.h"

#include <windows.h>

#include <vector>

#include "win32/owners.h"

namespace e2e {

bool SaveScreenshot(const std::wstring& path) {
    // The virtual screen spans every monitor. Its left and top can be negative, so the copy starts
    // there rather than at 0,0.
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    if (width <= 0 || height <= 0) return false;

    const win32::WindowDc screen = win32::GetWindowDc();
    const win32::MemoryDc memory = win32::CreateMemoryDc(screen.get());
    win32::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    if (!screen.get() || !memory || !bitmap) return false;
    HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
    const bool copied =
        BitBlt(memory.get(), 0, 0, width, height, screen.get(), left, top, SRCCOPY) != FALSE;
    // The old object is put back before GetDIBits, which needs the bitmap not to be selected into
    // a device context.
    SelectObject(memory.get(), previous);
    if (!copied) return false;

    // Rows of 24-bit pixels are padded to whole 4-byte words, bottom row first.
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height asks GetDIBits for rows from the bottom up, as a BMP stores them.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> pixels(stride * static_cast<DWORD>(height));
    // GetDIBits returns the number of rows copied, and anything short of all of them is a failure.
    if (GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), &info,
                  DIB_RGB_COLORS) != height) {
        return false;
    }

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers at 54 bytes; a 24-bit BMP needs no colour table.
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    info.bmiHeader.biSizeImage = static_cast<DWORD>(pixels.size());

    // CREATE_ALWAYS replaces an earlier file of the same name, and sharing 0 locks the file while
    // it is written.
    win32::UniqueFile out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) return false;
    DWORD written = 0;
    // The writes run in order and stop at the first one that fails.
    return WriteFile(out.get(), &file, sizeof file, &written, nullptr) &&
           WriteFile(out.get(), &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr) &&
           WriteFile(out.get(), pixels.data(), static_cast<DWORD>(pixels.size()), &written,
                     nullptr);
}

}  // namespace e2e
