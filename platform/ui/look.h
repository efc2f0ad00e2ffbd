// A look: how one personality's controls and menus appear.
//
// Models decide what a control shows (its state, its text laid out in
// lines, which item is selected); the look decides how: its font, the
// mnemonic marker, the colours and the drawing of each part. Each
// personality hands its look to every paint; WinLook and PmLook are the two
// of this system. Drawing goes through a Canvas in the control's own
// device coordinates.
#pragma once

#include <string_view>

#include "canvas.h"
#include "control.h"

namespace ui {

// What a button shows.
struct ButtonView {
    Role role = Role::Push;
    std::string_view text;
    int check = 0;        // 0, 1, 2 (indeterminate)
    bool pushed = false;  // held down
    bool focus = false;
    bool disabled = false;
    bool left_text = false;  // check box or radio button with the text at the left
};

enum class FrameKind : uint8_t {
    BlackRect,
    GreyRect,
    WhiteRect,
    BlackFrame,
    GreyFrame,
    WhiteFrame
};

// A menu item as a look draws it.
struct MenuItemView {
    std::string_view text;  // with the marker and an optional '\t' shortcut part
    bool grey = false;
    bool checked = false;
    bool separator = false;
    bool selected = false;
};

// Where the parts of a scroll bar in `r` lie: an arrow box one thickness
// square at either end (`up` is the top or left one) and the thumb over the
// track between them, sharing the arrows' edge lines. The thumb is empty
// when there is no track or no range.
struct ScrollBarParts {
    Rect up, down, thumb;
};
ScrollBarParts scroll_bar_parts(const Rect& r, bool vertical, int lo, int hi, int pos);

class Look {
  public:
    // The font must outlive the look.
    Look(const raster::Font& font, char marker) : font_(&font), marker_(marker) {}
    virtual ~Look() = default;

    const raster::Font& font() const { return *font_; }
    char marker() const { return marker_; }
    int line_height() const { return font_->metrics().height; }
    int char_width() const {
        return font_->metrics().ave_char_width > 0 ? font_->metrics().ave_char_width : 1;
    }
    int width_of(std::string_view s, bool mnemonics = true) const {
        return text_width(*font_, s, mnemonics ? marker_ : 0);
    }

    // Colours of text on a control's background.
    Rgb background = kWhite;
    Rgb text = kBlack;

    // Buttons of every kind, group boxes included (a group box draws its
    // frame and title only: its inside shows the owner's background).
    virtual void button(Canvas& c, const Rect& r, const ButtonView& b) const = 0;
    // Static frames and filled rectangles.
    virtual void frame(Canvas& c, const Rect& r, FrameKind k) const;
    // Entry fields: the background (and the box, where the look draws one);
    // text starts `entry_inset()` pixels in from the left.
    virtual void entry(Canvas& c, const Rect& r, bool focus, bool disabled) const;
    virtual int entry_inset() const { return 2; }
    // List boxes: the background, and one row; rows lie `list_inset()`
    // pixels inside the box (inside the frame a look draws round it).
    virtual void list_background(Canvas& c, const Rect& r) const { c.fill(r, background); }
    virtual int list_inset() const { return 0; }
    virtual void list_row(Canvas& c, const Rect& row, std::string_view s, bool selected, bool focus,
                          bool disabled) const;
    // A scroll bar with its arrows, and its thumb at `pos` within [lo, hi].
    virtual void scroll_bar(Canvas& c, const Rect& r, bool vertical, int lo, int hi,
                            int pos) const = 0;

    // Menus: heights of a pull-down's rows, the bar's background and items,
    // and a pull-down's box and items (`box`: the whole rectangle, shadow included).
    virtual int menu_item_height() const { return line_height() + 2; }
    virtual int menu_separator_height() const { return line_height() / 2; }
    virtual int menu_shadow() const { return 2; }
    // Blank space on either side of a bar item's text.
    virtual int menu_bar_pad() const { return char_width(); }
    virtual void menu_bar(Canvas& c, const Rect& bar) const = 0;
    virtual void menu_bar_item(Canvas& c, const Rect& r, const MenuItemView& it) const = 0;
    virtual void popup_box(Canvas& c, const Rect& box) const = 0;
    virtual void popup_item(Canvas& c, const Rect& r, const MenuItemView& it) const = 0;

  protected:
    // A pull-down item's text two characters in, and its shortcut (the part
    // after a '\t') ending a character short of the right edge.
    void popup_item_text(Canvas& c, const Rect& r, std::string_view text, Rgb fg) const;
    // The focus rectangle round a line of text drawn at (x, y), kept inside `r`.
    void focus_round_text(Canvas& c, const Rect& r, int x, int y, std::string_view text) const;

    const raster::Font* font_;
    char marker_;
};

// The Windows look: rounded push buttons inverted while pressed, X check
// marks, inverted menu highlight, '&' mnemonics.
class WinLook : public Look {
  public:
    WinLook(const raster::Font& font, Rgb menu, Rgb scrollbar)
        : Look(font, '&'), menu_(menu), scrollbar_(scrollbar) {}
    void button(Canvas& c, const Rect& r, const ButtonView& b) const override;
    void scroll_bar(Canvas& c, const Rect& r, bool vertical, int lo, int hi,
                    int pos) const override;
    void menu_bar(Canvas& c, const Rect& bar) const override;
    void menu_bar_item(Canvas& c, const Rect& r, const MenuItemView& it) const override;
    void popup_box(Canvas& c, const Rect& box) const override;
    void popup_item(Canvas& c, const Rect& r, const MenuItemView& it) const override;

  private:
    Rgb menu_, scrollbar_;
};

// The Presentation Manager look: push buttons with a thick bevelled border
// and a dark outline on the default one, square check boxes with a check
// mark, round radio buttons, group boxes with the title in the frame line,
// entry fields in a box, menus with inverted highlight, '~' mnemonics.
class PmLook : public Look {
  public:
    explicit PmLook(const raster::Font& font);
    void button(Canvas& c, const Rect& r, const ButtonView& b) const override;
    void entry(Canvas& c, const Rect& r, bool focus, bool disabled) const override;
    int entry_inset() const override { return 4; }
    void list_background(Canvas& c, const Rect& r) const override;
    int list_inset() const override { return 1; }
    void scroll_bar(Canvas& c, const Rect& r, bool vertical, int lo, int hi,
                    int pos) const override;
    int menu_shadow() const override { return 0; }
    // Half a character a side: the platform's action bar sets its items close.
    int menu_bar_pad() const override { return (char_width() + 1) / 2; }
    void menu_bar(Canvas& c, const Rect& bar) const override;
    void menu_bar_item(Canvas& c, const Rect& r, const MenuItemView& it) const override;
    void popup_box(Canvas& c, const Rect& box) const override;
    void popup_item(Canvas& c, const Rect& r, const MenuItemView& it) const override;

    Rgb face = kLight;   // button faces, scroll bar arrows
    Rgb light = kWhite;  // the lit edges
    Rgb shadow = kGrey;  // the shaded edges
    Rgb dark = kBlack;   // outlines
    Rgb menu = kWhite;
    Rgb scroll_track = kLight;
};

}  // namespace ui
