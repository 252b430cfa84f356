#include "ui/controls.h"

#include <algorithm>

namespace ui {
namespace {

void Run(Control& control, const Handler& handler) {
    if (handler) control.App().Dispatch(handler);
}

}  // namespace

void Label::Click() { Run(*this, OnClick); }

void Button::Click() {
    if (Enabled()) Run(*this, OnClick);
}

void Edit::TextHasChanged() { Run(*this, OnChange); }

void FolderEdit::Browse() {
    if (Enabled()) Run(*this, OnBrowse);
}

void CheckListBox::Clear() {
    items_.clear();
    NotifyItemsChanged();
}

int CheckListBox::Add(const text::AnsiString& line) {
    items_.push_back({line, false});
    NotifyItemsChanged();
    return Count() - 1;
}

void CheckListBox::SetChecked(int index, bool checked) {
    Line& line = items_.at(index);
    if (line.checked == checked) return;
    line.checked = checked;
    NotifyItemsChanged();
}

void DataGrid::SelectRow(int row) {
    if (source == nullptr || row < 0 || row >= source->RowCount()) return;
    source->SetCurrentRow(row);
    NotifySelectionChanged();
}

void DataGrid::DblClick() { Run(*this, OnDblClick); }

void PageControl::SetActivePageIndex(int index) {
    if (index < 0 || index >= PageCount() || index == active_) return;
    active_ = index;
    NotifySelectionChanged();
}

Form::Form(Application& app, std::string name, int clientWidth, int clientHeight)
    : Control(ControlKind::Form, std::move(name), nullptr, {0, 0, clientWidth, clientHeight}) {
    app_ = &app;
}

bool Form::RequestClose() {
    bool canClose = true;
    if (OnCloseQuery) App().Dispatch([&] { canClose = OnCloseQuery(); });
    return canClose;
}

void Form::Show() { Run(*this, OnShow); }

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    NotifySelectionChanged();
}

void CheckBox::Toggle() {
    if (Enabled()) SetChecked(!checked_);
}

void ProgressBar::SetProgress(long position, long total) {
    total = std::max(total, 0L);
    position = std::clamp(position, 0L, total);
    if (position == position_ && total == total_) return;
    position_ = position;
    total_ = total;
    NotifySelectionChanged();
}

}  // namespace ui
