#include "tests/e2e/message_box.h"

#include <algorithm>

#include "tests/e2e/input.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

struct DialogSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchDialog(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search->processId && IsWindowVisible(hwnd) && ClassName(hwnd) == L"#32770") {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::wstring MessageBoxView::Message() const {
    std::wstring joined;
    for (const std::wstring& text : texts) {
        if (!joined.empty()) joined += L'\n';
        joined += text;
    }
    return joined;
}

std::optional<MessageBoxView> FindMessageBox(DWORD processId) {
    DialogSearch search{processId, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return std::nullopt;

    MessageBoxView box;
    box.hwnd = search.found;
    box.caption = Text(search.found);
    std::vector<Child> children = Descendants(search.found);
    std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
        return a.inClient.top != b.inClient.top ? a.inClient.top < b.inClient.top
                                                : a.inClient.left < b.inClient.left;
    });
    for (const Child& child : children) {
        if (!IsWindowVisible(child.hwnd)) continue;
        if (ClassIs(child.className, L"Static") && !child.text.empty()) {
            box.texts.push_back(child.text);
        } else if (ClassIs(child.className, L"Button")) {
            box.buttons.push_back(child.text);
        }
    }
    return box;
}

std::optional<MessageBoxView> WaitForMessageBox(DWORD processId) {
    std::optional<MessageBoxView> box;
    WaitUntil([&] {
        box = FindMessageBox(processId);
        return box && !box->buttons.empty();
    });
    return box;
}

bool WaitForNoMessageBox(DWORD processId) {
    return WaitUntil([&] { return !FindMessageBox(processId); });
}

bool ClickButton(const MessageBoxView& box, const std::wstring& caption) {
    for (const Child& child : Descendants(box.hwnd)) {
        if (ClassIs(child.className, L"Button") && child.text == caption) {
            PostClick(child.hwnd);
            return true;
        }
    }
    return false;
}

}  // namespace e2e
