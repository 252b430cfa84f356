#include "ui/win32/container_peer.h"

#include <algorithm>

#include "ui/win32/form_window.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Wide;

namespace {

COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool IsInside(HWND window, HWND ancestor) {
    return window != nullptr && (window == ancestor || IsChild(ancestor, window));
}

}  // namespace

ContainerPeer::ContainerPeer(Control& control, FormWindow& form, ContainerPeer* parent,
                             std::uint32_t color)
    : Peer(control, form, parent),
      background_(color == kColorDefault ? GetSysColor(COLOR_BTNFACE) : ToColorRef(color)) {
    if (color != kColorDefault) ownBrush_.reset(CreateSolidBrush(background_));
}

HBRUSH ContainerPeer::BackgroundBrush() const {
    return ownBrush_ ? ownBrush_.get() : GetSysColorBrush(COLOR_BTNFACE);
}

std::vector<Control*> ContainerPeer::StackingOrder(const Control& container) {
    std::vector<Control*> tabbed;
    std::vector<Control*> others;
    for (Control* child : container.Children())
        (child->TabOrder() >= 0 ? tabbed : others).push_back(child);
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const Control* a, const Control* b) {
        return a->TabOrder() < b->TabOrder();
    });
    auto names = [&](const Control* label, const Control* field) {
        return label->Kind() == ControlKind::Label &&
               static_cast<const Label*>(label)->focusControl == field;
    };
    auto namesTabbed = [&](const Control* label) {
        return std::any_of(tabbed.begin(), tabbed.end(),
                           [&](const Control* field) { return names(label, field); });
    };
    // A field's label lies just above it, where screen readers look for the field's name.
    std::vector<Control*> order;
    for (Control* field : tabbed) {
        for (Control* label : others) {
            if (names(label, field)) order.push_back(label);
        }
        order.push_back(field);
    }
    for (auto other = others.rbegin(); other != others.rend(); ++other) {
        if (!namesTabbed(*other)) order.push_back(*other);
    }
    return order;
}

void ContainerPeer::ChildrenCreated() {}

void ContainerPeer::PaintBelow(const Peer& above, HDC dc) const {
    const auto position = std::find(children_.begin(), children_.end(), &above);
    if (position == children_.end()) return;
    RECT aboveRect;
    GetWindowRect(above.Hwnd(), &aboveRect);
    for (auto below = children_.rbegin(); *below != &above; ++below) {
        HWND hwnd = (*below)->Hwnd();
        if (!IsWindowVisible(hwnd)) continue;
        RECT belowRect;
        GetWindowRect(hwnd, &belowRect);
        (*below)->PaintBeneath(dc,
                               {belowRect.left - aboveRect.left, belowRect.top - aboveRect.top});
    }
}

void ContainerPeer::CreateContainer() { CreateContainer(Form().GetScale()(Model().GetBounds())); }

void ContainerPeer::CreateContainer(const RECT& rect) {
    Create(ContainerClass(), WS_EX_CONTROLPARENT, CommonStyle() | WS_CLIPCHILDREN, rect,
           Parent()->Hwnd(), Wide(Model().Text()).c_str(), Id());
    Bind(Hwnd());
}

void ContainerPeer::PaintFrame(HDC, const RECT&) const {}

LRESULT ContainerPeer::OnChildColor(HDC dc, HWND child, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
    if (Peer* peer = FromHandle(child)) {
        if (HBRUSH brush = peer->OnColor(dc)) return reinterpret_cast<LRESULT>(brush);
    }
    return Window::HandleMessage(message, wParam, lParam);
}

LRESULT ContainerPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (Peer* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
                child->OnCommand(HIWORD(wParam));
                return 0;
            }
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (Peer* child = FromHandle(header->hwndFrom)) return child->OnNotify(*header);
            break;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (Peer* child = FromHandle(item->hwndItem)) {
                child->OnDrawItem(*item);
                return TRUE;
            }
            break;
        }
        case WM_MEASUREITEM: {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (Peer* child = Form().PeerById(static_cast<int>(item->CtlID))) {
                child->OnMeasureItem(*item);
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return OnChildColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                message, wParam, lParam);
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                if (Peer* child = FromHandle(reinterpret_cast<HWND>(wParam))) {
                    if (HCURSOR cursor = child->Cursor()) {
                        SetCursor(cursor);
                        return TRUE;
                    }
                }
            }
            break;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(Hwnd(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, BackgroundBrush());
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(Hwnd(), &paint);
            RECT client;
            GetClientRect(Hwnd(), &client);
            PaintFrame(dc, client);
            EndPaint(Hwnd(), &paint);
            return 0;
        }
        default:
            break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

PanelPeer::PanelPeer(Panel& panel, FormWindow& form, ContainerPeer& parent)
    : ContainerPeer(panel, form, &parent, panel.color), raisedBorder_(panel.raisedBorder) {
    CreateContainer();
}

void PanelPeer::PaintFrame(HDC dc, const RECT& client) const {
    if (!raisedBorder_) return;
    RECT edge = client;
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
}

PagePeer::PagePeer(Page& page, FormWindow& form, ContainerPeer& parent)
    : ContainerPeer(page, form, &parent) {
    // Tabs are never shown, so a page fills the whole page control.
    RECT client;
    GetClientRect(parent.Hwnd(), &client);
    CreateContainer(client);
}

void PagePeer::ScaleChanged() {
    RECT client;
    GetClientRect(Parent()->Hwnd(), &client);
    SetWindowPos(Hwnd(), nullptr, 0, 0, client.right, client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

PageControlPeer::PageControlPeer(PageControl& pages, FormWindow& form, ContainerPeer& parent)
    : ContainerPeer(pages, form, &parent), pages_(pages) {
    CreateContainer();
}

void PageControlPeer::ChildrenCreated() { SelectionChanged(); }

void PageControlPeer::SelectionChanged() {
    const std::vector<Control*>& pages = pages_.Children();
    HWND focus = GetFocus();
    bool focusHidden = false;
    for (size_t index = 0; index < pages.size(); ++index) {
        HWND page = static_cast<Peer*>(pages[index]->Peer())->Hwnd();
        const bool active = static_cast<int>(index) == pages_.ActivePageIndex();
        if (!active && IsInside(focus, page)) focusHidden = true;
        ShowWindow(page, active ? SW_SHOW : SW_HIDE);
    }
    if (focusHidden) SetFocus(GetNextDlgTabItem(Form().Hwnd(), nullptr, FALSE));
}

}  // namespace ui::win32
