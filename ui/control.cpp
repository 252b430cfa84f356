#include "ui/control.h"

#include <algorithm>

namespace ui {

Control::Control(ControlKind kind, std::string name, Control* parent, Bounds bounds)
    : kind_(kind), name_(std::move(name)), parent_(parent), bounds_(bounds) {
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        app_ = parent_->app_;
    }
}

Control::~Control() {
    if (parent_ != nullptr) std::erase(parent_->children_, this);
}

Application& Control::App() const { return *app_; }

void Control::SetText(const text::AnsiString& value) {
    if (value == text_) return;
    text_ = value;
    if (peer_ != nullptr) peer_->TextChanged();
    TextHasChanged();
}

void Control::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    if (peer_ != nullptr) peer_->EnabledChanged();
}

void Control::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    if (peer_ != nullptr) peer_->VisibleChanged();
}

void Control::SetFocus() {
    if (peer_ != nullptr) peer_->FocusRequested();
}

void Control::NotifyItemsChanged() {
    if (peer_ != nullptr) peer_->ItemsChanged();
}

void Control::NotifySelectionChanged() {
    if (peer_ != nullptr) peer_->SelectionChanged();
}

}  // namespace ui
