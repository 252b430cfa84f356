#include "ui/win32/label_peer.h"

#include "ui/run_in_heading.h"

#include "ui/win32/container_peer.h"
#include "ui/win32/form_window.h"
#include "win32/owners.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::GetWindowDc;
using ::win32::Select;
using ::win32::Wide;
using ::win32::WindowDc;

namespace {

bool IsLinkKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

DWORD LabelStyle(const Label& label) {
    DWORD style = SS_NOTIFY | SS_NOPREFIX;
    if (label.transparent) return style | SS_OWNERDRAW;
    return style | (label.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
}

int TextWidth(HDC dc, HFONT font, const std::wstring& text) {
    const auto selected = Select(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

LabelPeer::LabelPeer(Label& label, FormWindow& form, ContainerPeer& parent)
    : Peer(label, form, &parent), label_(label) {
    CreateChild(L"STATIC", 0, LabelStyle(label));
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    shownText_ = MeasureShownText();
    if (label.runInHeading != nullptr) SetWindowTextW(Hwnd(), shownText_.c_str());
    FitToText();
    FollowLine();
}

bool LabelPeer::Focusable() const { return label_.TabOrder() >= 0; }

LRESULT LabelPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Focusable()) return Peer::HandleMessage(message, wParam, lParam);
    switch (message) {
        case WM_GETDLGCODE: {
            // The dialog manager would take Enter for the default button.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (key != nullptr && key->message == WM_KEYDOWN && IsLinkKey(key->wParam)) {
                return DLGC_WANTMESSAGE;
            }
            break;
        }
        case WM_KEYDOWN:
            if (IsLinkKey(wParam)) {
                label_.Click();
                return 0;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(Hwnd(), nullptr, TRUE);
            break;
        case WM_PAINT: {
            const LRESULT painted = Peer::HandleMessage(message, wParam, lParam);
            if (GetFocus() == Hwnd()) {
                const WindowDc dc = GetWindowDc(Hwnd());
                RECT client;
                GetClientRect(Hwnd(), &client);
                DrawFocusRect(dc.get(), &client);
            }
            return painted;
        }
        default:
            break;
    }
    return Peer::HandleMessage(message, wParam, lParam);
}

HFONT LabelPeer::Font() const { return Form().Fonts().Get(label_.bold, label_.underline); }

COLORREF LabelPeer::TextColor() const {
    const std::uint32_t rgb = label_.color;
    if (rgb == kColorDefault) return GetSysColor(COLOR_WINDOWTEXT);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void LabelPeer::OnCommand(WORD code) {
    if (code == STN_CLICKED) label_.Click();
}

void LabelPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    FillRect(item.hDC, &item.rcItem, Parent()->BackgroundBrush());
    Parent()->PaintBelow(*this, item.hDC);
    PaintText(item.hDC, item.rcItem);
}

HBRUSH LabelPeer::OnColor(HDC dc) {
    SetTextColor(dc, TextColor());
    SetBkColor(dc, Parent()->Background());
    return Parent()->BackgroundBrush();
}

HCURSOR LabelPeer::Cursor() const {
    return label_.cursor == ui::Cursor::HandPoint ? LoadCursorW(nullptr, IDC_HAND) : nullptr;
}

void LabelPeer::PaintBeneath(HDC dc, POINT origin) const {
    RECT client;
    GetClientRect(Hwnd(), &client);
    OffsetRect(&client, origin.x, origin.y);
    PaintText(dc, client);
}

std::wstring LabelPeer::MeasureShownText() const {
    const Label* heading = label_.runInHeading;
    if (heading == nullptr) return Wide(label_.Text());
    const WindowDc screen = GetWindowDc();
    const int headingWidth = TextWidth(
        screen.get(), Form().Fonts().Get(heading->bold, heading->underline), Wide(heading->Text()));
    const int blankWidth = TextWidth(screen.get(), Font(), L" ");
    return Wide(WithOpeningBlanks(label_.Text(), RunInBlanks(headingWidth, blankWidth)));
}

void LabelPeer::PaintText(HDC dc, RECT rect) const {
    const auto font = Select(dc, Font());
    SetTextColor(dc, TextColor());
    SetBkMode(dc, TRANSPARENT);
    const UINT format =
        DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS | (label_.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, shownText_.c_str(), static_cast<int>(shownText_.size()), &rect, format);
}

void LabelPeer::TextChanged() {
    shownText_ = MeasureShownText();
    SetWindowTextW(Hwnd(), shownText_.c_str());
    FitToText();
    if (label_.transparent) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void LabelPeer::ScaleChanged() {
    MoveToBounds();
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    shownText_ = MeasureShownText();
    SetWindowTextW(Hwnd(), shownText_.c_str());
    FitToText();
    FollowLine();
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void LabelPeer::FollowLine() {
    const Label* before = label_.follows;
    if (before == nullptr) return;
    const Bounds& given = before->GetBounds();
    const Scale& scale = Form().GetScale();
    const WindowDc screen = GetWindowDc();
    const int end = scale(given.left) +
                    TextWidth(screen.get(), Form().Fonts().Get(before->bold, before->underline),
                              Wide(before->Text()));
    const Bounds& own = label_.GetBounds();
    SetWindowPos(Hwnd(), nullptr, end + scale(own.left - (given.left + given.width)),
                 scale(own.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LabelPeer::FitToText() {
    if (!label_.autoSize) return;
    const WindowDc screen = GetWindowDc();
    const auto font = Select(screen.get(), Font());
    SIZE size{};
    GetTextExtentPoint32W(screen.get(), shownText_.c_str(), static_cast<int>(shownText_.size()),
                          &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    SetWindowPos(Hwnd(), nullptr, 0, 0, size.cx, metrics.tmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui::win32
