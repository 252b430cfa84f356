#include "tests/e2e/picker_layout.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/e2e/check_list.h"
#include "tests/e2e/design_scale.h"
#include "tests/e2e/window_query.h"

namespace e2e {
namespace {

// A control inside a panel of the picker: the panel in the window and the control in the panel,
// each at the layout's place scaled.
void ExpectPlace(Checks& checks, HWND control, HWND window, const Rect& panel, const Rect& inPanel,
                 const std::string& name) {
    HWND panelWindow = GetParent(control);
    const Rect outer = RectIn(panelWindow, window);
    const Rect inner = RectIn(control, panelWindow);
    checks.Expect(IsScaledPlace(outer, panel), "picker: the panel of " + name + " expected " +
                                                   DescribeAt96(panel) + ", found " +
                                                   Describe(outer));
    checks.Expect(IsScaledPlace(inner, inPanel), "picker: " + name + " expected " +
                                                     DescribeAt96(inPanel) +
                                                     " in its panel, found " + Describe(inner));
}

}  // namespace

void CheckPickerLayout(Checks& checks, const BankPicker& picker, HANDLE process) {
    HWND window = picker.Window();
    const Rect client = ClientSize(window);
    checks.Expect(client.width == Scaled(473) && client.height == Scaled(329),
                  "picker: client area expected " + std::to_string(Scaled(473)) + "x" +
                      std::to_string(Scaled(329)) + " (473x329 at 96 dpi), found " +
                      std::to_string(client.width) + "x" + std::to_string(client.height));
    const Rect mainPanel{0, 0, 383, 329};
    const Rect buttonPanel{383, 0, 90, 329};
    ExpectPlace(checks, picker.Grid(), window, mainPanel, {0, 0, 383, 329}, "grid");
    ExpectPlace(checks, picker.Ok(), window, buttonPanel, {8, 8, 75, 25}, "OK");
    ExpectPlace(checks, picker.Storno(), window, buttonPanel, {8, 40, 75, 25}, "Storno");
    const auto type = [](HWND button) {
        return GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK;
    };
    checks.Expect(type(picker.Ok()) == BS_DEFPUSHBUTTON, "picker: OK is the default button");
    checks.Expect(type(picker.Storno()) == BS_PUSHBUTTON, "picker: Storno is no default button");

    // The titled columns, left to right as added; the row marker's column has no title.
    const std::vector<std::wstring> titles{L"Banka", L"Kód banky"};
    const std::vector<long> widths{Scaled(266), Scaled(83)};
    std::vector<std::wstring> foundTitles;
    std::vector<long> foundWidths;
    for (int column = 0; column < ListViewColumnCount(picker.Grid()); ++column) {
        const std::wstring title = ListViewColumnTitle(picker.Grid(), process, column);
        if (title.empty()) continue;
        foundTitles.push_back(title);
        foundWidths.push_back(ListView_GetColumnWidth(picker.Grid(), column));
    }
    checks.Expect(foundTitles == titles, "picker: the columns \"Banka\" and \"Kód banky\"");
    checks.Expect(foundWidths == widths, "picker: the columns " + std::to_string(widths[0]) +
                                             " and " + std::to_string(widths[1]) +
                                             " pixels wide (266 and 83 at 96 dpi)");
    // Each column shows its own field: names in the first, four-digit codes in the second.
    const std::optional<BankRow> row = picker.Selected();
    checks.Expect(row && row->name.size() > 4 && row->code.size() == 4 &&
                      row->code.find_first_not_of(L"0123456789") == std::wstring::npos,
                  "picker: a bank's name and its code in the selected row; found " + Describe(row));
}

}  // namespace e2e
