/*
 * Reads windows of another process through user32. Enumeration callbacks fill a small search
 * struct passed through LPARAM, and text is read with timed messages, so a hung target yields an
 * empty string instead of blocking. Positions are given in the top window's client coordinates,
 * and class names are compared without regard to case.
 */
#include "tests/e2e/window_query.h"

#include <algorithm>
#include <cstdio>

namespace e2e {

namespace {

// Each of the two text messages may wait this long, so one Text call can take up to 4 seconds on a
// stalled window.
constexpr UINT kSendTimeoutMs = 2000;

struct TopSearch {
    DWORD processId;
    const std::wstring* title;
    HWND found;
};

BOOL CALLBACK MatchTop(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<TopSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search->processId && IsWindowVisible(hwnd) && Text(hwnd) == *search->title) {
        search->found = hwnd;
        // FALSE stops EnumWindows at the first match; if several visible windows share the title,
        // the first one enumerated wins, and found stays null when none matches.
        return FALSE;
    }
    return TRUE;
}

struct ChildSearch {
    HWND top;
    std::vector<Child>* children;
};

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<ChildSearch*>(param);
    // Every descendant is taken, visible or not, with its rectangle relative to top's client area
    // rather than its direct parent's.
    search->children->push_back({hwnd, ClassName(hwnd), Text(hwnd), RectIn(hwnd, search->top)});
    return TRUE;
}

}  // namespace

std::string Describe(const Rect& rect) {
    char text[64];
    // A rectangle at 10,20 that is 100 by 30 gives "(10,20) 100x30".
    std::snprintf(text, sizeof text, "(%ld,%ld) %ldx%ld", rect.left, rect.top, rect.width,
                  rect.height);
    return text;
}

HWND FindTopLevel(DWORD processId, const std::wstring& title) {
    TopSearch search{processId, &title, nullptr};
    EnumWindows(MatchTop, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<Child> Descendants(HWND top) {
    std::vector<Child> children;
    ChildSearch search{top, &children};
    EnumChildWindows(top, CollectChild, reinterpret_cast<LPARAM>(&search));
    return children;
}

std::wstring ClassName(HWND hwnd) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

std::wstring Text(HWND hwnd) {
    DWORD_PTR length = 0;
    // A failed or timed-out send gives an empty string, the same as a window with no text.
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                             &length)) {
        return {};
    }
    // The extra element leaves room for the terminating null that WM_GETTEXT writes.
    std::vector<wchar_t> buffer(length + 1);
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                             kSendTimeoutMs, &copied)) {
        return {};
    }
    // The count actually copied, capped at the reported length, decides how much is kept.
    return std::wstring(buffer.data(), std::min<size_t>(copied, length));
}

Rect RectIn(HWND hwnd, HWND reference) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    // With a null reference the rectangle stays in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

Rect ClientSize(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return {0, 0, r.right, r.bottom};
}

bool ClassIs(const std::wstring& actual, const std::wstring& expected) {
    // TRUE makes the ordinal comparison case-insensitive, so "static" matches "Static".
    return CompareStringOrdinal(actual.c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::optional<Child> FindByCaption(HWND top, const std::wstring& className,
                                   const std::wstring& caption) {
    for (const Child& child : Descendants(top)) {
        // The class is compared without case, but the caption must match exactly, any '&'
        // included.
        if (ClassIs(child.className, className) && child.text == caption) return child;
    }
    return std::nullopt;
}

bool Enabled(HWND hwnd) { return IsWindowEnabled(hwnd) != FALSE; }

bool Shown(HWND hwnd) { return IsWindowVisible(hwnd) != FALSE; }

}  // namespace e2e
