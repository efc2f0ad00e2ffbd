// Dialog templates of the 33 result dialogs, one per test command (the
// dialog id is the command). Every one has a title bar with its caption,
// its rows of a left-aligned label and a value field (control ids of the
// result table), its fixed texts, and at the bottom icon 557, the default
// OK button and icon 556.
//
// The lines are stacked from the top down at an even spacing that fits
// the dialog's height above the bottom strip of icons and button.
#include "dialog_items.h"
#include "tallix_resources.h"

namespace {

const SHORT TitleRoom = 14;   // title bar and border
// Dialog coordinates grow upwards from the bottom edge. The icons stand at y 4 and are 32 high, so
// they end at 36, and 40 leaves a gap of 4 below the lowest line.
const SHORT BottomRoom = 40;  // icons and OK button

// A row's id has to be the one ResultFieldId gives for the same command and row, because
// FillResultRows finds the value field by that id alone. A field with another id would stay blank.
struct ROW {
    PCSZ label;  // nullptr: the value field alone, centred
    USHORT id;
};

// The frame of a result dialog with its bottom strip; lines are added top down.
struct Builder {
    PmDialogTemplate d;
    // Stays at 10 only when the constructor is given no lines; otherwise it is computed from the
    // height.
    SHORT spacing = 10;
    // Bottom edge of the line placed last. Before the first Next() it is the top of the whole
    // block.
    SHORT y;

    // The caller must pass as many lines as it will later take with Next(), since spacing and
    // starting height are both fixed here. For Alignment, cy 207 leaves a room of 153; 13 lines
    // give a spacing of 11 and a block of 143, so y starts at 188, the first line sits at 177 and
    // the last at 45.
    Builder(USHORT id, PCSZ caption, SHORT cx, SHORT cy, int lines) {
        d.id = id;
        d.style = FS_DLGBORDER;
        d.frame_flags = FCF_TITLEBAR | FCF_DLGBORDER;
        d.x = 40, d.y = 40, d.cx = cx, d.cy = cy;
        d.title = caption;
        SHORT room = (SHORT)(cy - TitleRoom - BottomRoom);
        // Integer division rounds down, so the block does not outgrow the room; the test keeps a
        // count of zero from dividing.
        if (lines > 0) spacing = (SHORT)(room / lines);
        // Keeps a few lines in a tall dialog together: with cy 100 and 3 lines, 46 / 3 gives 15,
        // which becomes 12, and the spare 10 units are split above and below.
        if (spacing > 12) spacing = 12;
        // Items are 8 high, so a closer spacing would make lines overlap. Raising the spacing here
        // can make the block larger than the room, and it would then run into the title and the
        // icons; 16 lines need a cy of at least 182.
        if (spacing < 8) spacing = 8;
        // The block of lines sits in the middle of the room left for it.
        y = (SHORT)(cy - TitleRoom - (room - spacing * lines) / 2);
        d.items.push_back(Icon("#557", NO_ID, 6, 4, 32, 32));
        // GENERICOKDLGPROC closes the dialog on DID_OK, so the button must keep this id.
        d.items.push_back(DefPushButton("OK", DID_OK, (SHORT)((cx - 40) / 2), 10, 40, 14));
        d.items.push_back(Icon("#556", NO_ID, (SHORT)(cx - 38), 4, 32, 32));
    }
    // Moves down one line and returns its y. Call it once per line, not once per item: items side
    // by side share the returned value.
    SHORT Next() {
        y = (SHORT)(y - spacing);
        return y;
    }
    void Centred(PCSZ text) {
        d.items.push_back(CText(text, NO_ID, 4, Next(), (SHORT)(d.cx - 8), 8));
    }
    // A labelled row splits the width in two halves with margins of 8. With cx 216 the label spans
    // 8 to 108 and the value 108 to 208.
    void Row(const ROW& r) {
        SHORT at = Next();
        if (!r.label) {
            d.items.push_back(CText("", r.id, 8, at, (SHORT)(d.cx - 16), 8));
            return;
        }
        SHORT half = (SHORT)(d.cx / 2);
        d.items.push_back(LText(r.label, NO_ID, 8, at, (SHORT)(half - 8), 8));
        // The value starts out empty; FillResultRows sets its text when the dialog receives
        // WM_INITDLG.
        d.items.push_back(CText("", r.id, half, at, (SHORT)(half - 8), 8));
    }
};

// The common form: centred texts above the rows, the rows, centred texts below.
PmDialogTemplate Simple(USHORT id, PCSZ caption, SHORT cx, SHORT cy,
                        std::initializer_list<PCSZ> above, std::initializer_list<ROW> rows,
                        std::initializer_list<PCSZ> below) {
    // Counting the three lists here keeps the line count equal to the Next() calls made below.
    Builder b(id, caption, cx, cy, (int)(above.size() + rows.size() + below.size()));
    for (PCSZ t : above) b.Centred(t);
    for (const ROW& r : rows) b.Row(r);
    for (PCSZ t : below) b.Centred(t);
    return b.d;
}

const PCSZ Average = "Average Time Per Call";

// Thirteen lines: four groups of a heading and two value lines, then the closing text. The small
// sizes stand on the left and the large ones on the right, so the items are not in row order; the
// ids carry the link to AlignmentIds. Group 2, for example, has 262, 272, 282 and 292, which are
// rows 9 to 12.
PmDialogTemplate Alignment() {
    static const PCSZ groups[4] = {
        "Source Aligned Destination Aligned", "Source Aligned Destination Not Aligned",
        "Source Not Aligned Destination Aligned", "Source Not Aligned Destination Not Aligned"};
    Builder b(16, "BitBlt Alignment", 232, 207, 13);
    SHORT half = (SHORT)(b.d.cx / 2);
    for (USHORT g = 0; g < 4; g++) {
        b.Centred(groups[g]);
        SHORT at = b.Next();
        // Labels of 38 units: "256x256" is 43 pels where the cell is smallest.
        b.d.items.push_back(LText(" 32x32", NO_ID, 8, at, 38, 8));
        // With half at 116 this field spans 46 to 112, and its counterpart on the right 158 to
        // 224, so both end 4 or more units short of the next column or the edge.
        b.d.items.push_back(CText("", (USHORT)(260 + g), 46, at, (SHORT)(half - 50), 8));
        b.d.items.push_back(LText("128x128", NO_ID, (SHORT)(half + 4), at, 38, 8));
        b.d.items.push_back(
            CText("", (USHORT)(280 + g), (SHORT)(half + 42), at, (SHORT)(half - 50), 8));
        at = b.Next();
        b.d.items.push_back(LText(" 64x64", NO_ID, 8, at, 38, 8));
        b.d.items.push_back(CText("", (USHORT)(270 + g), 46, at, (SHORT)(half - 50), 8));
        b.d.items.push_back(LText("256x256", NO_ID, (SHORT)(half + 4), at, 38, 8));
        b.d.items.push_back(
            CText("", (USHORT)(290 + g), (SHORT)(half + 42), at, (SHORT)(half - 50), 8));
    }
    b.Centred(Average);
    return b.d;
}

PmDialogTemplate Rops() {
    // The position in this list decides the ids: entry i labels the fields 256 + i, 512 + i and
    // 1024 + i. Reordering the names alone would put them beside other operations' results.
    static const PCSZ names[15] = {"SRCCOPY",  "SRCPAINT",  "SRCAND",    "SRCINVERT",  "SRCERASE",
                                   "!SRCCOPY", "!SRCERASE", "MERGECOPY", "MERGEPAINT", "PATCOPY",
                                   "PATPAINT", "PATINVERT", "DSTINVERT", "ZERO",       "ONE"};
    static const PCSZ heads[3] = {"Scr=>Scr", "Mem=>Scr", "Mem=>Mem"};
    // First id of each column, matching RopIds. SRCPAINT under Mem=>Scr is 512 + 1 = 513, the
    // field of row 17.
    static const USHORT columns[3] = {256, 512, 1024};
    Builder b(48, "BitBlt ROPs(average timer per call)", 318, 200, 16);
    // The column heads use up the first of the 16 lines; they are right-aligned like the values
    // below them.
    SHORT at = b.Next();
    for (int k = 0; k < 3; k++)
        b.d.items.push_back(RText(heads[k], NO_ID, (SHORT)(84 + 76 * k), at, 70, 8));
    for (USHORT i = 0; i < 15; i++) {
        at = b.Next();
        b.d.items.push_back(LText(names[i], NO_ID, 8, at, 72, 8));
        for (int k = 0; k < 3; k++)
            b.d.items.push_back(
                RText("", (USHORT)(columns[k] + i), (SHORT)(84 + 76 * k), at, 70, 8));
    }
    return b.d;
}

// Outline and Filled alternate in the ids but not in the rows: the line "Unit Circle" holds 260
// and 261, which FullArcIds assigns to rows 1 and 5.
PmDialogTemplate FullArcs() {
    static const PCSZ labels[4] = {"Unit Circle", "Major Axis x", "Major Axis y", "Tilted"};
    Builder b(33, "Full Arcs", 241, 130, 6);
    SHORT at = b.Next();
    b.d.items.push_back(CText("Outline", NO_ID, 90, at, 70, 8));
    b.d.items.push_back(CText("Filled", NO_ID, 164, at, 70, 8));
    for (USHORT r = 0; r < 4; r++) {
        at = b.Next();
        b.d.items.push_back(LText(labels[r], NO_ID, 8, at, 80, 8));
        b.d.items.push_back(CText("", (USHORT)(260 + 2 * r), 90, at, 70, 8));
        b.d.items.push_back(CText("", (USHORT)(261 + 2 * r), 164, at, 70, 8));
    }
    b.Centred(Average);
    return b.d;
}

PmDialogTemplate WideLines() {
    static const PCSZ widths[4] = {"Width  3", "Width  5", "Width 10", "Width 20"};
    Builder b(66, "Wide Lines", 205, 185, 11);
    static const PCSZ groups[2] = {"Solid", "Patterned"};
    for (USHORT g = 0; g < 2; g++) {
        // The title takes a line of its own, and its top edge becomes the top of the box. With a
        // spacing of 11 the first title line is at 155, so top is 163.
        SHORT top = (SHORT)(b.Next() + 8);  // the box's title line
        for (USHORT r = 0; r < 4; r++) b.Row({widths[r], (USHORT)(260 + 4 * g + r)});
        // The box can only be added after its rows, when b.y is the bottom of the last one. In the
        // first group b.y is 111, so the box starts at 108 and is 55 high, ending at 163; the
        // second runs from 53 to 108 and meets it.
        b.d.items.push_back(GroupBox(groups[g], NO_ID, 4, (SHORT)(b.y - 3), (SHORT)(b.d.cx - 8),
                                     (SHORT)(top - b.y + 3)));
    }
    b.Centred(Average);
    return b.d;
}

// Both columns start empty because the font names are known only at run time: FillResultRows puts
// the font line in 359 + k and its result in 259 + k. Lines past FontCount stay blank.
PmDialogTemplate ImageFonts() {
    Builder b(21, "Image Fonts", 274, 192, 16);
    // Counts from 1 so that the ids follow the same formulas as FillResultRows.
    for (USHORT k = 1; k <= 16; k++) {
        SHORT at = b.Next();
        b.d.items.push_back(LText("", (USHORT)(359 + k), 8, at, 176, 8));
        b.d.items.push_back(RText("", (USHORT)(259 + k), 186, at, 80, 8));
    }
    return b.d;
}

}  // namespace

// The ids here and ResultTable must change together. Commands 20, 22, 71 and 87 number their
// fields from 261, as their firstId does; a new row also needs a higher row count there and a
// larger TOTAL_SLOTS.
std::vector<PmDialogTemplate> TallixResultDialogs() {
    return {
        Alignment(),
        Simple(32, "BitBlt Overlap", 216, 100, {}, {{"Horizontal", 260}, {"Vertical", 261}},
               {Average}),
        Rops(),
        Simple(80, "Screen/Memory BitBlt [64x64 Mono]", 216, 100, {},
               {{"Memory to Screen", 260}, {"Screen to Screen", 261}}, {Average}),
        Simple(
            17, "Partial Arcs", 185, 110, {},
            {{"Unit Circle", 260}, {"Major Axis x", 261}, {"Major Axis y", 262}, {"Tilted", 263}},
            {"Average Per Call Time"}),
        FullArcs(),
        Simple(49, "PolySpline", 183, 100, {Average}, {{nullptr, 260}}, {"Ten Splines Per Call"}),
        Simple(65, "PolyFillets", 200, 88, {Average}, {{nullptr, 260}}, {"Five Fillets Per Call"}),
        Simple(18, "Single Lines", 208, 108, {},
               {{"Horizontal Line", 260}, {"Vertical Line", 261}, {"Diagonal Line", 262}},
               {Average}),
        Simple(34, "PolyLines", 208, 108, {},
               {{"Horizontal Line", 260}, {"Vertical Line", 261}, {"Diagonal Line", 262}},
               {"100 Lines Per Call"}),
        Simple(50, "Single Lines - All Directions", 184, 88, {}, {{"Long Lines", 260}}, {Average}),
        WideLines(),
        Simple(19, "Area - Alternate Fill", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(35, "Area - Winding Fill", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(20, "Box - Boundary & Interior", 216, 100, {},
               {{"Square Corners", 261}, {"Rounded Corners", 262}}, {Average}),
        Simple(36, "Random Rectangles", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(52, "Fill Patterns(average time per call)", 205, 197, {},
               {{"PATSYM_DEFAULT", 260},
                {"PATSYM_DENSE1", 261},
                {"PATSYM_DENSE2", 262},
                {"PATSYM_DENSE3", 263},
                {"PATSYM_DENSE4", 264},
                {"PATSYM_DENSE5", 265},
                {"PATSYM_DENSE6", 266},
                {"PATSYM_DENSE7", 267},
                {"PATSYM_DENSE8", 268},
                {"PATSYM_VERT", 269},
                {"PATSYM_HORIZ", 270},
                {"PATSYM_DIAG1", 271},
                {"PATSYM_DIAG2", 272},
                {"PATSYM_DIAG3", 273},
                {"PATSYM_DIAG4", 274},
                {"PATSYM_NOSHADE", 275}},
               {}),
        ImageFonts(),
        Simple(69, "Text - Background Mix", 216, 100, {}, {{"LeaveAlone", 260}, {"OverPaint", 261}},
               {Average}),
        Simple(85, "Extended Text", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(53, "Greyed Text", 177, 106, {"Nine Characters", "     of greyed text    "},
               {{nullptr, 260}}, {Average}),
        Simple(37, "Mixed Fonts", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(22, "Set/Query Current Position", 216, 100, {},
               {{"Set Current Position", 261}, {"Query Current Position", 262}}, {Average}),
        Simple(38, "Marker Symbols", 213, 144, {},
               {{"Default", 260},
                {"Eight Point Star", 261},
                {"Solid Diamond", 262},
                {"Dot", 263},
                {"Small Circle", 264}},
               {"Average Time Per Call (100 Markers)"}),
        Simple(54, "StretchBlt", 237, 182, {},
               {{"32x32", 260},
                {"48x48", 261},
                {"80x80", 262},
                {"96x96", 263},
                {"192x192", 264},
                {"32x48", 265},
                {"48x96", 266},
                {"48x32", 267},
                {"108x96", 268},
                {"21x21", 269},
                {"105x105", 270}},
               {Average}),
        Simple(70, "Image Data", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(23, "Pull Down Menus", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(39, "Dialog Boxes", 194, 126, {"Show and Destroy", " A Dialog Box"},
               {{nullptr, 260}}, {Average}),
        Simple(55, "Rubber Banding", 184, 88, {}, {{nullptr, 260}}, {Average}),
        Simple(71, "Scroll Window", 222, 116, {"Scroll 100 Lines of Text"},
               {{"Byte Aligned", 261}, {"Not Byte Aligned", 262}}, {Average}),
        Simple(87, "Erase Window", 184, 88, {}, {{nullptr, 261}}, {Average}),
        Simple(24, "Complex Clipping", 166, 106, {},
               {{"BitBlt", 260}, {"Lines", 261}, {"Text", 262}}, {Average}),
        Simple(40, "Rectangular Clipping", 208, 108, {},
               {{"BitBlt", 260}, {"Lines", 261}, {"Text", 262}}, {Average}),
    };
}
