// The controls of the wizard's windows. Each holds its own state; a backend mirrors that state
// onto real windows through the control's peer and turns user actions into the calls a test makes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "text/ansi_text.h"

namespace ui {

class Application;

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Form,
    Panel,
    PageControl,
    Page,
    Label,
    Button,
    Edit,
    FolderEdit,
    CheckListBox,
    Image,
    Bevel,
    DataGrid,
    ProgressBar,
    CheckBox
};

// The backend's mirror of one control; told of every change the program makes.
class ControlPeer {
  public:
    virtual ~ControlPeer() = default;
    virtual void TextChanged() {}
    virtual void EnabledChanged() {}
    virtual void VisibleChanged() {}
    virtual void ItemsChanged() {}
    virtual void SelectionChanged() {}
    virtual void FocusRequested() {}
};

class Control {
  public:
    Control(ControlKind kind, std::string name, Control* parent, Bounds bounds);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }
    Application& App() const;

    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(Bounds bounds) { bounds_ = bounds; }

    // The caption of a label, button, page or form; the text of an edit.
    const text::AnsiString& Text() const { return text_; }
    void SetText(const text::AnsiString& value);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    bool Visible() const { return visible_; }
    void SetVisible(bool value);

    // Place in the parent's tab order; -1 for controls that take no focus.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int value) { tabOrder_ = value; }

    void SetFocus();

    ControlPeer* Peer() const { return peer_; }
    void SetPeer(ControlPeer* peer) { peer_ = peer; }

  protected:
    // Called after the text has changed; edits raise their change event here.
    virtual void TextHasChanged() {}
    void NotifyItemsChanged();
    void NotifySelectionChanged();

  private:
    ControlKind kind_;
    std::string name_;
    Control* parent_;
    std::vector<Control*> children_;
    Bounds bounds_;
    text::AnsiString text_;
    bool enabled_ = true;
    bool visible_ = true;
    int tabOrder_ = -1;
    ControlPeer* peer_ = nullptr;
    Application* app_ = nullptr;

    friend class Form;
};

}  // namespace ui
