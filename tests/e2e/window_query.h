// Finding and reading the windows of the program under test, from outside its process.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Rect {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    bool operator==(const Rect&) const = default;
};

std::string Describe(const Rect& rect);

// One child window as seen from outside: where it sits in the top window's client area.
struct Child {
    HWND hwnd = nullptr;
    std::wstring className;
    std::wstring text;
    Rect inClient;
};

// The visible top-level window of the process with exactly this title.
HWND FindTopLevel(DWORD processId, const std::wstring& title);

// Every descendant of the window, in Z order of each parent, with the window's client
// coordinates.
std::vector<Child> Descendants(HWND top);

std::wstring ClassName(HWND hwnd);
// The window's text through WM_GETTEXT, which Windows carries across processes.
std::wstring Text(HWND hwnd);
// Where the window sits in the client area of `reference`.
Rect RectIn(HWND hwnd, HWND reference);
Rect ClientSize(HWND hwnd);

bool ClassIs(const std::wstring& actual, const std::wstring& expected);

// The first descendant of this class (case-insensitive) and exact caption.
std::optional<Child> FindByCaption(HWND top, const std::wstring& className,
                                   const std::wstring& caption);

bool Enabled(HWND hwnd);
// The window and every ancestor have WS_VISIBLE: on the active page, say.
bool Shown(HWND hwnd);

}  // namespace e2e
