// The preview before a run ("Náhled záměny") seen from outside: the line above its grid, the
// grid's titles and rows, the line below it, and its two buttons.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

inline constexpr wchar_t kPreviewTitle[] = L"Náhled záměny";
inline constexpr wchar_t kCarryOutCaption[] = L"Provést záměnu";
inline constexpr wchar_t kCallOffCaption[] = L"Storno";

using GridRows = std::vector<std::vector<std::wstring>>;

class PreviewDialog {
  public:
    // The preview of the process with its grid, two labels and two buttons, if it is up.
    static std::optional<PreviewDialog> Find(DWORD processId, HANDLE process);

    HWND Window() const { return window_; }
    HWND Grid() const { return grid_; }
    HWND CarryOut() const { return carryOut_; }
    HWND CallOff() const { return callOff_; }
    std::wstring Heading() const;
    std::wstring BackupLine() const;
    // The titled columns' titles, left to right as added; the grid's marker column of the
    // current row has none.
    std::vector<std::wstring> Titles() const;
    // Their widths in pixels, in the same order.
    std::vector<long> TitledWidths() const;
    // Whether each of them is right-aligned, in the same order.
    std::vector<bool> RightAligned() const;
    // The selected row, -1 for none.
    int SelectedRow() const;
    // The cells of the titled columns, row by row.
    GridRows Rows() const;

  private:
    PreviewDialog(HWND window, HWND grid, HWND heading, HWND backup, HWND carryOut, HWND callOff,
                  HANDLE process)
        : window_(window),
          grid_(grid),
          heading_(heading),
          backup_(backup),
          carryOut_(carryOut),
          callOff_(callOff),
          process_(process) {}
    std::vector<int> TitledColumns() const;

    HWND window_;
    HWND grid_;
    HWND heading_;
    HWND backup_;
    HWND carryOut_;
    HWND callOff_;
    HANDLE process_;
};

// Waits for the preview of the process to come up, or to be gone.
std::optional<PreviewDialog> WaitForPreview(DWORD processId, HANDLE process, DWORD timeoutMs);
bool WaitForPreviewClosed(DWORD processId);

}  // namespace e2e
