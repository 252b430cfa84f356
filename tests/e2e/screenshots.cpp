#include "tests/e2e/screenshots.h"

#include "tests/e2e/screenshot.h"

namespace e2e {

namespace {

struct Painting {
    DWORD processId;
};

// Paints what is pending in each window of the program: for another thread's window the
// update is a sent message, so this returns once the program has painted. The empty message
// after it returns once the program is back in its loop, where Wine hands the picture to X.
BOOL CALLBACK PaintNow(HWND hwnd, LPARAM param) {
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == reinterpret_cast<Painting*>(param)->processId && IsWindowVisible(hwnd)) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        DWORD_PTR result = 0;
        SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
    }
    return TRUE;
}

}  // namespace

void Screenshots::Take(Checks& checks, const std::wstring& name) {
    Painting painting{processId_};
    EnumWindows(PaintNow, reinterpret_cast<LPARAM>(&painting));
    ++taken_;
    wchar_t number[8];
    wsprintfW(number, L"%02d-", taken_);
    const std::wstring path = folder_ + L"\\" + number + name + L".bmp";
    checks.Expect(SaveScreenshot(path), "screenshot " + Utf8(path));
}

}  // namespace e2e
