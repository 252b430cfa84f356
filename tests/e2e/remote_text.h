// Messages to another process's controls: sent with a timeout, and those that fill in a text
// through an item structure and a buffer placed in that process, where the control writes.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/win32/test_owners.h"

namespace e2e {

// The control's answer; -1 when it does not answer within two seconds.
LRESULT Ask(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Sends a message that fills in the text of an item (LVITEMW, LVCOLUMNW, TVITEMW: anything
// with pszText and cchTextMax); the item is copied into the program's process with its text
// buffer beside it. Empty when it fails.
template <typename Item>
std::wstring AskForText(HWND control, HANDLE process, UINT message, WPARAM wParam, Item item) {
    constexpr int kChars = 512;
    struct Block {
        Item item;
        wchar_t text[kChars];
    };
    test_support::RemoteBuffer remote(process, sizeof(Block));
    if (!remote.get()) return {};
    auto* remoteBlock = static_cast<Block*>(remote.get());
    Block local{};
    local.item = item;
    local.item.pszText = remoteBlock->text;
    local.item.cchTextMax = kChars;
    SIZE_T moved = 0;
    if (!WriteProcessMemory(process, remoteBlock, &local, sizeof local, &moved)) return {};
    if (Ask(control, message, wParam, reinterpret_cast<LPARAM>(&remoteBlock->item)) <= 0 ||
        !ReadProcessMemory(process, remoteBlock, &local, sizeof local, &moved)) {
        return {};
    }
    local.text[kChars - 1] = L'\0';
    return local.text;
}

}  // namespace e2e
