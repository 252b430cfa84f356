/*
 * Finds the keyboard focus in the program's GUI thread and drives it with posted key messages.
 * FocusOf reads the focus from that thread's GUI information, and the other functions use it to
 * find where the focus is, post Tab or Alt+Down there, and wait for the focus to move.
 * WalkTabOrder checks one full cycle of the given stops and reports the first wrong step through
 * Checks. TabTo only presses Tab until a target is reached and reports nothing.
 */
#include "tests/e2e/keyboard_walk.h"

#include <algorithm>

#include "tests/e2e/input.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

// Index of the stop that holds the focus, or -1.
int FocusedStop(const std::vector<NamedControl>& stops) {
    // With no stops there is no window through which to find the thread, so the answer is -1.
    if (stops.empty()) return -1;
    // Any stop leads to the same thread, so the focus is asked through the first stop.
    HWND focus = FocusOf(stops.front().hwnd);
    const auto found = std::find_if(stops.begin(), stops.end(),
                                    [&](const NamedControl& stop) { return stop.hwnd == focus; });
    return found == stops.end() ? -1 : static_cast<int>(found - stops.begin());
}

std::string Describe(HWND hwnd) {
    if (!hwnd) return "nothing";
    return Utf8(ClassName(hwnd)) + " \"" + Utf8(Text(hwnd)) + "\"";
}

}  // namespace

HWND FocusOf(HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // GetGUIThreadInfo can read the focus of another process's thread, which GetFocus cannot. A
    // failing call gives null, and callers treat that as no focus.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) return nullptr;
    return thread.hwndFocus;
}

bool PressAtFocus(HWND window, WPARAM virtualKey) {
    HWND focus = FocusOf(window);
    if (!focus) return false;
    PressKey(focus, virtualKey);
    return true;
}

void PressAltDown(HWND control) {
    const UINT scan = MapVirtualKeyW(VK_DOWN, MAPVK_VK_TO_VSC) & 0xFF;
    // The context bit (29) says Alt is held; Down is an extended key (bit 24).
    const LPARAM flags = 1u | (scan << 16) | (1u << 24) | (1u << 29);
    PostMessageW(control, WM_SYSKEYDOWN, VK_DOWN, flags);
    PostMessageW(control, WM_SYSKEYUP, VK_DOWN, flags | 0xC0000000u);
}

bool WalkTabOrder(Checks& checks, const std::vector<NamedControl>& stops, const std::string& what) {
    int at = -1;
    // The focus may not have settled yet when the page appears, so the walk waits for it. `at`
    // keeps the last index found, which is -1 if the wait runs out.
    WaitUntil([&] { return (at = FocusedStop(stops)) >= 0; });
    if (!checks.Expect(at >= 0, what + ": the focus is on one of its " +
                                    std::to_string(stops.size()) + " tab stops; it is on " +
                                    Describe(FocusOf(stops.front().hwnd)))) {
        return false;
    }
    const int count = static_cast<int>(stops.size());
    // One press per stop. With stops A, B, C and the focus on B (at = 1), step 1 goes B→C, step 2
    // goes C→A and step 3 goes A→B. This checks the wrap-around and ends where the walk began.
    for (int step = 1; step <= count; ++step) {
        const NamedControl& from = stops[(at + step - 1) % count];
        const NamedControl& to = stops[(at + step) % count];
        // The key goes to the stop the focus should be on, which the previous step's check has
        // confirmed.
        PressKey(from.hwnd, VK_TAB);
        if (!checks.Expect(WaitUntil([&] { return FocusOf(to.hwnd) == to.hwnd; }),
                           what + ": Tab from " + from.name + " goes to " + to.name +
                               "; the focus is on " + Describe(FocusOf(to.hwnd)))) {
            return false;
        }
    }
    return true;
}

bool TabTo(const std::vector<NamedControl>& stops, HWND target) {
    // Up to size + 1 rounds: enough to pass every stop once and still arrive at the target. The
    // loop returns early once the focus is there.
    for (std::size_t step = 0; step <= stops.size(); ++step) {
        HWND focus = FocusOf(target);
        if (focus == target) return true;
        if (!focus) return false;
        PressKey(focus, VK_TAB);
        // Every press must move the focus. If it stays on the same window, the walk gives up
        // instead of pressing again.
        if (!WaitUntil([&] { return FocusOf(target) != focus; })) return false;
    }
    // The last press may have brought the focus onto the target.
    return FocusOf(target) == target;
}

}  // namespace e2e
