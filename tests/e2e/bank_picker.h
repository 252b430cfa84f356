// The bank picker ("Banky") seen from outside: its grid's selected row, moved with the keys, and
// its two buttons.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

inline constexpr wchar_t kPickerTitle[] = L"Banky";

struct BankRow {
    std::wstring name;
    std::wstring code;
    bool operator==(const BankRow&) const = default;
};

std::string Describe(const std::optional<BankRow>& row);

class BankPicker {
  public:
    // Waits for the picker of the process to come up with its grid and buttons.
    static std::optional<BankPicker> WaitFor(DWORD processId, HANDLE process);

    HWND Window() const { return GetAncestor(ok_, GA_ROOT); }
    HWND Grid() const { return grid_; }
    HWND Ok() const { return ok_; }
    HWND Storno() const { return storno_; }
    // The grid's selected row; none when no row is selected.
    std::optional<BankRow> Selected() const;
    // Moves the selection with the arrow keys, a row at a time, to the row of this code. False
    // when the grid never gets there.
    bool MoveTo(const std::wstring& code) const;

  private:
    BankPicker(HWND grid, HWND ok, HWND storno, HANDLE process)
        : grid_(grid), ok_(ok), storno_(storno), process_(process) {}

    HWND grid_;
    HWND ok_;
    HWND storno_;
    HANDLE process_;
};

// Waits until no window titled "Banky" is up in the process.
bool WaitForPickerClosed(DWORD processId);

}  // namespace e2e
