#include "tests/e2e/wizard_window.h"

#include "tests/e2e/design_scale.h"

namespace e2e {

namespace {

// A label that only this area holds; its parent is the area's window.
const wchar_t* AnchorLabel(Area area) {
    switch (area) {
        case Area::Form:
            return nullptr;
        case Area::Banner:
            return L"Záměna bankovních kódů v adresáři Vazuz A3";
        case Area::ButtonBar:
            return L"Tip: stáhněte si další doplňky na";
        case Area::Page1:
            return L"Vítejte!";
        case Area::Page2:
            return L"Zadejte umístění složky DATA programu Vazuz A3.";
        case Area::Page3:
            return L"Původní kód banky";
    }
    return nullptr;
}

// The wizard buttons sit in the button bar at fixed places: Next, Previous, Quit.
constexpr long kButtonLeft[3] = {435, 355, 276};
constexpr long kButtonTop = 11;

}  // namespace

const char* AreaName(Area area) {
    switch (area) {
        case Area::Form:
            return "window";
        case Area::Banner:
            return "banner";
        case Area::ButtonBar:
            return "button bar";
        case Area::Page1:
            return "page 1";
        case Area::Page2:
            return "page 2";
        case Area::Page3:
            return "page 3";
    }
    return "?";
}

WizardWindow::WizardWindow(HWND main) : main_(main) {
    for (Area area :
         {Area::Form, Area::Banner, Area::ButtonBar, Area::Page1, Area::Page2, Area::Page3}) {
        HWND& slot = areas_[static_cast<int>(area)];
        const wchar_t* anchor = AnchorLabel(area);
        if (!anchor) {
            slot = main;
        } else if (HWND label = ByCaption(L"Static", anchor)) {
            slot = GetParent(label);
        }
    }
    for (int i = 0; i < 3; ++i) {
        std::vector<HWND> found = At(Area::ButtonBar, L"Button", kButtonLeft[i], kButtonTop);
        if (!found.empty()) buttons_[i] = found.front();
    }
}

HWND WizardWindow::AreaWindow(Area area) const { return areas_[static_cast<int>(area)]; }

Rect WizardWindow::RectIn(HWND hwnd, Area area) const {
    return e2e::RectIn(hwnd, AreaWindow(area));
}

std::vector<HWND> WizardWindow::At(Area area, const std::wstring& className, long x, long y,
                                   const std::wstring* caption) const {
    std::vector<HWND> found;
    HWND areaWindow = AreaWindow(area);
    if (!areaWindow) return found;
    for (const Child& child : Descendants(areaWindow)) {
        if (!ClassIs(child.className, className)) continue;
        const Rect place = RectIn(child.hwnd, area);
        if (IsScaledEdge(place.left, x) && IsScaledEdge(place.top, y) &&
            (!caption || child.text == *caption)) {
            found.push_back(child.hwnd);
        }
    }
    return found;
}

HWND WizardWindow::Tip() const {
    const std::wstring tip = AnchorLabel(Area::ButtonBar);
    const std::vector<HWND> found = At(Area::ButtonBar, L"Static", 8, 15, &tip);
    return found.empty() ? nullptr : found.front();
}

HWND WizardWindow::FooterLink() const {
    HWND tip = Tip();
    if (tip == nullptr) return nullptr;
    const Rect tipPlace = RectIn(tip, Area::ButtonBar);
    for (const Child& child : Descendants(AreaWindow(Area::ButtonBar))) {
        if (child.hwnd == tip || !ClassIs(child.className, L"Static")) continue;
        const Rect place = RectIn(child.hwnd, Area::ButtonBar);
        if (place.top == tipPlace.top && place.left > tipPlace.left) return child.hwnd;
    }
    return nullptr;
}

HWND WizardWindow::ByCaption(const std::wstring& className, const std::wstring& caption) const {
    std::optional<Child> child = FindByCaption(main_, className, caption);
    return child ? child->hwnd : nullptr;
}

int WizardWindow::ShownPage() const {
    int shown = 0;
    for (int page = 1; page <= 3; ++page) {
        HWND window = AreaWindow(static_cast<Area>(static_cast<int>(Area::Page1) + page - 1));
        if (window && Shown(window)) {
            if (shown != 0) return 0;
            shown = page;
        }
    }
    return shown;
}

}  // namespace e2e
