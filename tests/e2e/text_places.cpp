/*
 * Collects, for each visible label, button, edit and list view under a top-level window, the
 * screen rectangles where its text is drawn, then fails a check for each pair of controls whose
 * rectangles intersect. Labels and buttons are measured with the shared font helpers and are also
 * checked against their own client size for clipping. Edits use their formatting rectangle and
 * list views their whole window rectangle. Anything inside a list view is skipped. Every rectangle
 * is in screen coordinates, so controls on different parents compare in one space.
 */
#include "tests/e2e/text_places.h"

#include <commctrl.h>

#include <vector>

#include "tests/e2e/design_scale.h"
#include "tests/e2e/window_font.h"
#include "tests/e2e/window_query.h"

namespace e2e {
namespace {

// The parts of the window where one control draws its text, in screen coordinates: a paragraph
// that opens with blanks leaves them out of its first line.
struct TextPlace {
    // Names the control in failure messages: its class and at most the first 40 characters of its
    // text.
    std::string what;
    // One or two rectangles per control; each overlapping pair of parts is reported on its own.
    std::vector<RECT> parts;
};

// The client rectangle's two corners are mapped as a pair of POINTs, so left and top become the
// client origin on screen.
RECT ClientOnScreen(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// Shifts a client-relative rectangle by the origin's top-left only; the origin's right and bottom
// are ignored.
RECT Offset(RECT rect, const RECT& origin) {
    OffsetRect(&rect, origin.left, origin.top);
    return rect;
}

std::string Name(const Child& child) {
    return Utf8(child.className) + " \"" + Utf8(child.text.substr(0, 40)) + "\"";
}

// Records a failure only when fits is false; the message names the window under test and the
// control.
void Clipped(Checks& checks, const std::string& where, const std::string& what, bool fits) {
    checks.Expect(fits, where + ": the text of " + what + " is cut off by its control");
}

// A label: one line in its own width, or a block wrapped at its width.
void MeasureLabel(Checks& checks, const std::string& where, const Child& child,
                  std::vector<TextPlace>& places) {
    // Only left-aligned static types that have text are measured; centred, right-aligned, image
    // and frame statics add nothing.
    const LONG_PTR style = GetWindowLongPtrW(child.hwnd, GWL_STYLE);
    const LONG_PTR type = style & SS_TYPEMASK;
    if (child.text.empty() || (type != SS_LEFT && type != SS_LEFTNOWORDWRAP &&
                               type != SS_OWNERDRAW && type != SS_SIMPLE)) {
        return;
    }
    const FontStyle font = LabelStyle(child.text);
    // TextExtent returns the font's tmHeight whatever the text, so measuring a blank gives one
    // line's height.
    const long line = TextExtent(L" ", font).height;
    const RECT client = ClientOnScreen(child.hwnd);
    const long width = client.right - client.left;
    const long height = client.bottom - client.top;
    TextPlace place{Name(child), {}};
    // SS_LEFTNOWORDWRAP, SS_OWNERDRAW and SS_SIMPLE are treated as one unwrapped line starting at
    // the client's top-left.
    if (type != SS_LEFT) {
        const long extent = TextExtent(child.text, font).width;
        // For example, in a 120-pixel-wide label whose text measures 130, the check fails, and the
        // recorded rectangle stays 130 wide so the overlap test still sees the overflow.
        Clipped(checks, where, place.what, extent <= width && line <= height);
        place.parts.push_back(Offset(RECT{0, 0, extent, line}, client));
    } else {
        // SS_LEFT wraps at the client width; a block that comes back wider or taller than the
        // client counts as clipped.
        const Rect block = WrappedExtent(child.text, width, font);
        Clipped(checks, where, place.what, block.width <= width && block.height <= height);
        // Counts the leading blanks; npos means the text is all blanks.
        const size_t blanks = child.text.find_first_not_of(L' ');
        // For a text starting with two blanks, the first line starts at the pixel width of two
        // blanks; no blanks, or only blanks, gives no indent.
        const long indent = blanks == 0 || blanks == std::wstring::npos
                                ? 0
                                : TextExtent(child.text.substr(0, blanks), font).width;
        // The first part runs from the indent to the block's width and is one line high; a wrapped
        // block adds a second part from line two to the block's bottom.
        place.parts.push_back(Offset(RECT{indent, 0, block.width, line}, client));
        if (block.height > line) {
            place.parts.push_back(Offset(RECT{0, line, block.width, block.height}, client));
        }
    }
    places.push_back(place);
}

// A push button centres its text; a check box draws it beside the box.
void MeasureButton(Checks& checks, const std::string& where, const Child& child,
                   std::vector<TextPlace>& places) {
    if (child.text.empty()) return;
    // BS_TYPEMASK keeps the type bits. Only BS_CHECKBOX and BS_AUTOCHECKBOX take the check-box
    // path; any other type is measured as centred text.
    const LONG_PTR type = GetWindowLongPtrW(child.hwnd, GWL_STYLE) & BS_TYPEMASK;
    const RECT client = ClientOnScreen(child.hwnd);
    const long width = client.right - client.left;
    const long height = client.bottom - client.top;
    std::wstring shown;
    // Drops every '&', since a single one marks the mnemonic and is not drawn.
    for (wchar_t c : child.text) {
        if (c != L'&') shown += c;
    }
    // Buttons are always measured in the regular font; LabelStyle is not consulted.
    const Rect measured = TextExtent(shown, FontStyle::Regular);
    const SIZE extent{measured.width, measured.height};
    TextPlace place{Name(child), {}};
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) {
        // The text starts after a 13-unit box and a 4-unit gap, each converted by Scaled.
        const long box = Scaled(13) + Scaled(4);
        Clipped(checks, where, place.what, box + extent.cx <= width && extent.cy <= height);
        // Centred vertically: a 24-pixel-high control and a 13-pixel line give top = (24 - 13) / 2
        // = 5.
        const long top = (height - extent.cy) / 2;
        place.parts.push_back(Offset(RECT{box, top, box + extent.cx, top + extent.cy}, client));
    } else {
        // Room for the button's raised edge on either side.
        const long edge = 2 * GetSystemMetrics(SM_CXEDGE);
        // edge already holds twice SM_CXEDGE and is doubled again for both sides, so with a
        // 2-pixel metric the text must be at least 8 pixels narrower than the button.
        Clipped(checks, where, place.what, extent.cx + 2 * edge <= width && extent.cy <= height);
        // Odd leftovers round down, so the text sits one pixel toward the top-left.
        const long left = (width - extent.cx) / 2;
        const long top = (height - extent.cy) / 2;
        place.parts.push_back(Offset(RECT{left, top, left + extent.cx, top + extent.cy}, client));
    }
    places.push_back(place);
}

// An edit's text stays within its formatting rectangle, a list's within its window.
void MeasureBox(const Child& child, bool edit, std::vector<TextPlace>& places) {
    RECT area{};
    if (edit) {
        // EM_GETRECT gives the formatting rectangle in the edit's client coordinates, which the
        // next line maps to screen coordinates.
        SendMessageW(child.hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        MapWindowPoints(child.hwnd, nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else {
        // The window rectangle includes the list's border, so a text touching its frame counts as
        // meeting it.
        GetWindowRect(child.hwnd, &area);
    }
    // Edits and lists get no clipping check; they take part only in the overlap test.
    places.push_back({Name(child), {area}});
}

// True when an ancestor strictly between hwnd and top has the class. The walk stops at top or at a
// window with no parent, and hwnd's own class is not tested.
bool Inside(HWND hwnd, const wchar_t* className, HWND top) {
    for (HWND parent = GetParent(hwnd); parent != nullptr && parent != top;
         parent = GetParent(parent)) {
        if (ClassIs(ClassName(parent), className)) return true;
    }
    return false;
}

}  // namespace

void CheckTextsApart(Checks& checks, HWND top, const std::string& where) {
    std::vector<TextPlace> places;
    for (const Child& child : Descendants(top)) {
        // IsWindowVisible is also false when an ancestor is hidden, so controls on hidden pages
        // are left out.
        if (!IsWindowVisible(child.hwnd) || Inside(child.hwnd, WC_LISTVIEWW, top)) continue;
        if (ClassIs(child.className, L"Static")) {
            MeasureLabel(checks, where, child, places);
        } else if (ClassIs(child.className, L"Button")) {
            MeasureButton(checks, where, child, places);
        } else if (ClassIs(child.className, L"Edit")) {
            MeasureBox(child, true, places);
        } else if (ClassIs(child.className, WC_LISTVIEWW)) {
            MeasureBox(child, false, places);
        }
    }
    // With fewer than two texts no pair is compared, so this check keeps an empty result from
    // passing silently.
    checks.Expect(places.size() >= 2, where + ": texts found to measure");
    // Each pair of controls is compared once, since b starts after a. Two controls with two parts
    // each can fail up to four times.
    for (size_t a = 0; a < places.size(); ++a) {
        for (size_t b = a + 1; b < places.size(); ++b) {
            for (const RECT& first : places[a].parts) {
                for (const RECT& second : places[b].parts) {
                    RECT common{};
                    // IntersectRect treats right and bottom as exclusive, so texts that only share
                    // an edge pass.
                    if (IntersectRect(&common, &first, &second)) {
                        checks.Expect(false, where + ": the texts of " + places[a].what + " and " +
                                                 places[b].what + " meet");
                    }
                }
            }
        }
    }
}

}  // namespace e2e
