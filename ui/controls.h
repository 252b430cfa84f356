// The concrete controls: only what the wizard's two windows lay out.
//
// A window follows the text, enabled and visible states, items, ticks, selection, progress and
// active page as they change. The other fields are read when the window is made, so set them
// before: Panel color and raisedBorder; Image resource and transparent; Label bold, underline,
// transparent, wordWrap, runInHeading, follows, focusControl and a place in the tab order (its
// color, cursor and autoSize only take effect at the next paint, pointer move or caption change);
// Edit maxLength; CheckListBox itemHeight; DataGrid columns, rowHeight and totalRow; Form fontName,
// fontPoints and minimizeBox; and the default look of Button isDefault (Enter and Escape look
// isDefault and isCancel up when pressed).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/control.h"

namespace ui {

using Handler = std::function<void()>;

// Colours as 0xRRGGBB; kColorDefault leaves the system's colour.
constexpr std::uint32_t kColorDefault = 0xFF000000;
constexpr std::uint32_t kColorWhite = 0xFFFFFF;
constexpr std::uint32_t kColorBlue = 0x0000FF;

enum class Cursor { Default, HandPoint };

class Panel : public Control {
  public:
    Panel(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::Panel, std::move(name), parent, bounds) {}
    std::uint32_t color = kColorDefault;
    bool raisedBorder = false;
};

class Bevel : public Control {
  public:
    Bevel(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::Bevel, std::move(name), parent, bounds) {}
};

// A picture from the program's resources, named by its resource name.
class Image : public Control {
  public:
    Image(std::string name, Control* parent, Bounds bounds, std::string resourceName)
        : Control(ControlKind::Image, std::move(name), parent, bounds),
          resource(std::move(resourceName)) {}
    std::string resource;
    bool transparent = false;
};

class Label : public Control {
  public:
    Label(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::Label, std::move(name), parent, bounds) {}
    bool bold = false;
    bool underline = false;
    bool transparent = false;
    bool autoSize = true;   // takes the size of its text; otherwise keeps its bounds
    bool wordWrap = false;  // a fixed label that wraps its text
    std::uint32_t color = kColorDefault;
    Cursor cursor = Cursor::Default;
    // A heading drawn over this paragraph's opening blanks: the window sets as many blanks as make
    // the text start one blank's width after the heading, in its fonts at its scale.
    const Label* runInHeading = nullptr;
    // A label this one continues on the same line: the window starts this one as far after that
    // label's text, as measured in its fonts at its scale, as the bounds given here put it after
    // that label's bounds.
    const Label* follows = nullptr;
    // The field this label names; a screen reader reads the label as the field's name.
    Control* focusControl = nullptr;
    Handler OnClick;
    void Click();
};

class Button : public Control {
  public:
    Button(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::Button, std::move(name), parent, bounds) {}
    bool isDefault = false;
    bool isCancel = false;
    Handler OnClick;
    // A press of the button: runs OnClick when the button is enabled.
    void Click();
};

class Edit : public Control {
  public:
    Edit(std::string name, Control* parent, Bounds bounds, ControlKind kind = ControlKind::Edit)
        : Control(kind, std::move(name), parent, bounds) {}
    int maxLength = 0;  // 0: no limit
    // Runs after every change of the text, whether typed or set by the program.
    Handler OnChange;

  protected:
    void TextHasChanged() override;
};

// A one-line edit with a browse button at its right end.
class FolderEdit : public Edit {
  public:
    FolderEdit(std::string name, Control* parent, Bounds bounds)
        : Edit(std::move(name), parent, bounds, ControlKind::FolderEdit) {}
    // The browse button or Alt+Down.
    Handler OnBrowse;
    void Browse();
};

class CheckListBox : public Control {
  public:
    CheckListBox(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::CheckListBox, std::move(name), parent, bounds) {}
    int itemHeight = 13;

    int Count() const { return static_cast<int>(items_.size()); }
    const text::AnsiString& Item(int index) const { return items_.at(index).text; }
    void Clear();
    // Adds a line at the end and returns its index.
    int Add(const text::AnsiString& line);
    bool Checked(int index) const { return items_.at(index).checked; }
    void SetChecked(int index, bool checked);
    // A click on the box or the space bar on the line.
    void Toggle(int index) { SetChecked(index, !Checked(index)); }

  private:
    struct Line {
        text::AnsiString text;
        bool checked = false;
    };
    std::vector<Line> items_;
};

// What a grid shows: rows of named fields, one of them the current row.
class GridSource {
  public:
    virtual ~GridSource() = default;
    virtual int RowCount() = 0;
    virtual text::AnsiString Cell(int row, const std::string& field) = 0;
    // -1 when there is no row.
    virtual int CurrentRow() = 0;
    virtual void SetCurrentRow(int row) = 0;
};

// Texts start at a cell's left edge; figures end at its right edge, so that their digits line up.
enum class Alignment { Left, Right };

struct GridColumn {
    text::AnsiString title;
    std::string field;
    int width = 0;
    Alignment alignment = Alignment::Left;
};

// A read-only grid over a source; its selected row is the source's current row.
class DataGrid : public Control {
  public:
    DataGrid(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::DataGrid, std::move(name), parent, bounds) {}
    std::vector<GridColumn> columns;
    int rowHeight = 17;
    // The last row sums up the others: it is set apart in bold below a line.
    bool totalRow = false;
    GridSource* source = nullptr;
    Handler OnDblClick;

    // The user selects a row.
    void SelectRow(int row);
    // A double click on a cell.
    void DblClick();
    // The source's rows or current row changed behind the grid's back.
    void Refresh() { NotifyItemsChanged(); }
};

// A check box with its caption beside it.
class CheckBox : public Control {
  public:
    CheckBox(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::CheckBox, std::move(name), parent, bounds) {}
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // A click or the space bar: flips the tick when the box is enabled.
    void Toggle();

  private:
    bool checked_ = false;
};

// A standard progress bar: how much of a long operation is done.
class ProgressBar : public Control {
  public:
    ProgressBar(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::ProgressBar, std::move(name), parent, bounds) {}
    long Position() const { return position_; }
    long Total() const { return total_; }
    // `position` of `total`; both are kept within 0..total.
    void SetProgress(long position, long total);

  private:
    long position_ = 0;
    long total_ = 0;
};

class Page : public Control {
  public:
    Page(std::string name, Control* parent)
        : Control(ControlKind::Page, std::move(name), parent, {}) {}
};

class PageControl : public Control {
  public:
    PageControl(std::string name, Control* parent, Bounds bounds)
        : Control(ControlKind::PageControl, std::move(name), parent, bounds) {}
    int PageCount() const { return static_cast<int>(Children().size()); }
    int ActivePageIndex() const { return active_; }
    void SetActivePageIndex(int index);

  private:
    int active_ = 0;
};

class Form : public Control {
  public:
    Form(Application& app, std::string name, int clientWidth, int clientHeight);
    int ClientWidth() const { return GetBounds().width; }
    int ClientHeight() const { return GetBounds().height; }

    text::AnsiString fontName = "MS Sans Serif";
    int fontPoints = 8;
    bool minimizeBox = true;

    // Asked before the window closes at the user's request; may refuse.
    std::function<bool()> OnCloseQuery;
    Handler OnShow;

    // The user's close box or Alt+F4. Returns true when the form may close.
    bool RequestClose();
    void Show();

    // Set by a button of a modal form: any value but kModalNone closes it.
    // The close box of a modal form sets kModalCancel.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }

  private:
    int modalResult_ = kModalNone;
};

}  // namespace ui
