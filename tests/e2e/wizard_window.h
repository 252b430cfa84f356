// The wizard's main window seen from outside: its areas (banner, button bar, three pages),
// found by a label each holds, and its controls by class, place and caption.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/window_query.h"

namespace e2e {

inline constexpr wchar_t kWizardTitle[] = L"Doplněk Vazuz A3";

enum class Area { Form, Banner, ButtonBar, Page1, Page2, Page3 };

const char* AreaName(Area area);

class WizardWindow {
  public:
    explicit WizardWindow(HWND main);

    HWND Main() const { return main_; }
    // The window of an area; null when its anchor label is missing.
    HWND AreaWindow(Area area) const;
    // The place of a window in the client area of an area's window.
    Rect RectIn(HWND hwnd, Area area) const;

    // The controls of the class whose top-left corner lies at the layout's (x, y) of the area,
    // with this caption when one is given.
    std::vector<HWND> At(Area area, const std::wstring& className, long x, long y,
                         const std::wstring* caption = nullptr) const;
    // The tip in the button bar and the link that continues its line: the bar's other label on the
    // tip's line, right of it. Null when either is missing.
    HWND Tip() const;
    HWND FooterLink() const;
    // The first control of the class with exactly this caption, anywhere in the window.
    HWND ByCaption(const std::wstring& className, const std::wstring& caption) const;

    HWND Next() const { return buttons_[0]; }
    HWND Previous() const { return buttons_[1]; }
    HWND Quit() const { return buttons_[2]; }
    // The page shown (1 to 3), or 0 when none or more than one is.
    int ShownPage() const;

  private:
    HWND main_;
    HWND areas_[6] = {};
    HWND buttons_[3] = {};
};

}  // namespace e2e
