#include "ui/win32/form_window.h"

#include <stdexcept>
#include <utility>

#include "ui/win32/button_peer.h"
#include "ui/win32/check_box_peer.h"
#include "ui/win32/check_list_peer.h"
#include "ui/win32/dpi.h"
#include "ui/win32/edit_peer.h"
#include "ui/win32/grid_peer.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/progress_peer.h"
#include "ui/win32/static_peers.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Wide;

FormWindow::FormWindow(ui::Form& form, Role role, HWND owner)
    : ContainerPeer(form, *this, nullptr),
      form_(form),
      role_(role),
      scale_(SystemDpi()),
      fonts_(form, scale_) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (role == Role::Main && form.minimizeBox) style |= WS_MINIMIZEBOX;
    if (role == Role::Modal) exStyle |= WS_EX_DLGMODALFRAME;
    const RECT rect = WindowRectForClient(scale_(form.ClientWidth()), scale_(form.ClientHeight()),
                                          style, exStyle, scale_.Dpi());
    Create(FormClass(), exStyle, style, rect, owner, Wide(form.Text()).c_str(), 0);
    Bind(Hwnd());
    CentreOnScreen(Hwnd());
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get()), FALSE);
    try {
        CreateChildren(*this);
        // The middle of the screen may lie on a monitor of another resolution than the system's.
        if (const int dpi = WindowDpi(Hwnd()); dpi != scale_.Dpi()) {
            ChangeScale(dpi, nullptr);
            CentreOnScreen(Hwnd());
        }
    } catch (...) {
        // The windows made so far go while their peers still exist.
        DestroyWindow(Hwnd());
        throw;
    }
}

FormWindow::~FormWindow() {
    // The windows go before their peers, so that no message reaches a peer that is gone.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void FormWindow::Show() {
    form_.Show();
    ShowWindow(Hwnd(), SW_SHOW);
    UpdateWindow(Hwnd());
    SetForegroundWindow(Hwnd());
    RestoreFocus();
}

int FormWindow::Register(Peer& peer) {
    const int id = nextId_++;
    ids_[id] = &peer;
    return id;
}

Peer* FormWindow::PeerById(int id) const {
    const auto found = ids_.find(id);
    return found != ids_.end() ? found->second : nullptr;
}

void FormWindow::ChangeScale(int dpi, const RECT* suggested) {
    scale_ = Scale(dpi);
    // The controls keep drawing with the old fonts until each has been given the new ones.
    const FormFonts previous = std::exchange(fonts_, FormFonts(form_, scale_));
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get()), FALSE);

    const int clientWidth = scale_(form_.ClientWidth());
    const int clientHeight = scale_(form_.ClientHeight());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE));
    RECT window;
    GetWindowRect(Hwnd(), &window);
    const POINT corner = suggested != nullptr ? POINT{suggested->left, suggested->top}
                                              : POINT{window.left, window.top};
    RECT frame = WindowRectForClient(clientWidth, clientHeight, style, exStyle, dpi);
    SetWindowPos(Hwnd(), nullptr, corner.x, corner.y, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // A frame measured otherwise than the system draws it still leaves the client area exact.
    RECT client;
    GetClientRect(Hwnd(), &client);
    if (client.right != clientWidth || client.bottom != clientHeight) {
        frame.right += clientWidth - client.right;
        frame.bottom += clientHeight - client.bottom;
        SetWindowPos(Hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Parents come before their children, so a page fills its page control's new size.
    for (const auto& peer : peers_) peer->ScaleChanged();
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::CreateChildren(ContainerPeer& container) {
    for (Control* child : StackingOrder(container.Model())) {
        peers_.push_back(MakePeer(*child, container));
        Peer& created = *peers_.back();
        container.AddChild(created);
        if (auto* inner = dynamic_cast<ContainerPeer*>(&created)) CreateChildren(*inner);
    }
    container.ChildrenCreated();
}

std::unique_ptr<Peer> FormWindow::MakePeer(Control& control, ContainerPeer& parent) {
    switch (control.Kind()) {
        case ControlKind::Panel:
            return std::make_unique<PanelPeer>(static_cast<Panel&>(control), *this, parent);
        case ControlKind::PageControl:
            return std::make_unique<PageControlPeer>(static_cast<PageControl&>(control), *this,
                                                     parent);
        case ControlKind::Page:
            return std::make_unique<PagePeer>(static_cast<Page&>(control), *this, parent);
        case ControlKind::Label:
            return std::make_unique<LabelPeer>(static_cast<Label&>(control), *this, parent);
        case ControlKind::Button:
            return std::make_unique<ButtonPeer>(static_cast<Button&>(control), *this, parent);
        case ControlKind::Edit:
            return std::make_unique<EditPeer>(static_cast<Edit&>(control), *this, parent);
        case ControlKind::FolderEdit:
            return std::make_unique<FolderEditPeer>(static_cast<FolderEdit&>(control), *this,
                                                    parent);
        case ControlKind::CheckListBox:
            return std::make_unique<CheckListPeer>(static_cast<CheckListBox&>(control), *this,
                                                   parent);
        case ControlKind::Image:
            return std::make_unique<ImagePeer>(static_cast<Image&>(control), *this, parent);
        case ControlKind::Bevel:
            return std::make_unique<BevelPeer>(control, *this, parent);
        case ControlKind::DataGrid:
            return std::make_unique<GridPeer>(static_cast<DataGrid&>(control), *this, parent);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxPeer>(static_cast<CheckBox&>(control), *this, parent);
        case ControlKind::ProgressBar:
            return std::make_unique<ProgressPeer>(static_cast<ProgressBar&>(control), *this,
                                                  parent);
        default:
            throw std::logic_error("no window for control " + control.Name());
    }
}

Peer* FormWindow::FindButton(bool Button::*flag) const {
    for (const auto& peer : peers_) {
        if (peer->Model().Kind() == ControlKind::Button &&
            static_cast<Button&>(peer->Model()).*flag) {
            return peer.get();
        }
    }
    return nullptr;
}

// Enter and Escape as the dialog manager reports them: Enter presses the focused button, else the
// default button; Escape presses the cancel button.
void FormWindow::OnDialogKey(WORD id, WORD code) {
    Peer* target = nullptr;
    if (id == IDCANCEL) {
        target = FindButton(&Button::isCancel);
        code = BN_CLICKED;
    } else if (id != IDOK) {
        target = PeerById(id);
    }
    if (target != nullptr) target->OnCommand(code);
}

void FormWindow::RestoreFocus() {
    HWND focus = lastFocus_;
    if (focus == nullptr || !IsChild(Hwnd(), focus) || !IsWindowVisible(focus) ||
        !IsWindowEnabled(focus)) {
        focus = GetNextDlgTabItem(Hwnd(), nullptr, FALSE);
    }
    if (focus != nullptr) SetFocus(focus);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            if (form_.RequestClose()) {
                if (role_ == Role::Main) {
                    form_.App().GetServices().Quit();
                    DestroyWindow(Hwnd());
                } else {
                    form_.SetModalResult(kModalCancel);
                }
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (IsChild(Hwnd(), focus)) lastFocus_ = focus;
            } else if (HIWORD(wParam) == 0) {
                RestoreFocus();
            }
            return 0;
        case DM_GETDEFID: {
            Peer* focused = FromHandle(GetFocus());
            if (focused == nullptr || focused->Model().Kind() != ControlKind::Button) {
                focused = FindButton(&Button::isDefault);
            }
            return focused != nullptr ? MAKELRESULT(focused->Id(), DC_HASDEFID) : 0;
        }
        case WM_COMMAND: {
            // A control's own notification carries its identifier; anything else comes from the
            // dialog manager's handling of Enter and Escape.
            const Peer* sender = FromHandle(reinterpret_cast<HWND>(lParam));
            if (sender == nullptr || sender->Id() != LOWORD(wParam)) {
                OnDialogKey(LOWORD(wParam), HIWORD(wParam));
                return 0;
            }
            break;
        }
        case WM_DPICHANGED:
            ChangeScale(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY: {
            // The peers hear nothing from windows on their way out.
            const LRESULT result = ContainerPeer::HandleMessage(message, wParam, lParam);
            for (const auto& peer : peers_) peer->Unbind();
            Unbind();
            return result;
        }
        default:
            break;
    }
    return ContainerPeer::HandleMessage(message, wParam, lParam);
}

}  // namespace ui::win32
