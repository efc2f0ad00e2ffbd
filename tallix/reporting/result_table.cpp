// The result table: every result slot of every test command, in the row
// order of the results file, and the value field of the result dialog that
// shows it.
//
// A slot is named by its test command C and row R (from 1). The slots of
// all commands lie end to end in one array; the table gives each command
// its row count and where its slots begin, so a slot is found by a short
// scan of 33 entries. Most dialogs number their value fields upwards from
// a first id; the three grid dialogs (Alignment, ROPs, Full Arcs) list
// theirs row by row.
#include <stdint.h>
#include <string.h>

#include "shell/tallix.h"

namespace {

struct RESULTROWS {
    SHORT command;
    SHORT rows;
    USHORT firstId;     // value field of row 1; row R has firstId + R - 1 ...
    const USHORT* ids;  // ... unless the ids are listed here, row by row
};

// Alignment: group g (rows 4g+1 .. 4g+4) has " 32x32" 260+g, " 64x64" 270+g,
// "128x128" 280+g, "256x256" 290+g.
constexpr USHORT AlignmentIds[16] = {260, 270, 280, 290, 261, 271, 281, 291,
                                     262, 272, 282, 292, 263, 273, 283, 293};
// ROPs: the three columns Scr=>Scr, Mem=>Scr, Mem=>Mem.
constexpr USHORT RopIds[45] = {
    256,  257,  258,  259,  260,  261,  262,  263,  264,  265,  266,  267,  268,  269,  270,
    512,  513,  514,  515,  516,  517,  518,  519,  520,  521,  522,  523,  524,  525,  526,
    1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038};
// Full Arcs: the Outline column (rows 1-4), then the Filled column (5-8).
constexpr USHORT FullArcIds[8] = {260, 262, 264, 266, 261, 263, 265, 267};

constexpr RESULTROWS ResultTable[] = {
    {16, 16, 0, AlignmentIds}, {32, 2, 260, nullptr},  {48, 45, 0, RopIds},   {80, 2, 260, nullptr},
    {17, 4, 260, nullptr},     {33, 8, 0, FullArcIds}, {49, 1, 260, nullptr}, {65, 1, 260, nullptr},
    {18, 3, 260, nullptr},     {34, 3, 260, nullptr},  {50, 1, 260, nullptr}, {66, 8, 260, nullptr},
    {19, 1, 260, nullptr},     {35, 1, 260, nullptr},  {20, 2, 261, nullptr}, {36, 1, 260, nullptr},
    {52, 16, 260, nullptr},    {21, 16, 260, nullptr}, {69, 2, 260, nullptr}, {85, 1, 260, nullptr},
    {53, 1, 260, nullptr},     {37, 1, 260, nullptr},  {22, 2, 261, nullptr}, {38, 5, 260, nullptr},
    {54, 11, 260, nullptr},    {70, 1, 260, nullptr},  {23, 1, 260, nullptr}, {39, 1, 260, nullptr},
    {55, 1, 260, nullptr},     {71, 2, 261, nullptr},  {87, 1, 261, nullptr}, {24, 3, 260, nullptr},
    {40, 3, 260, nullptr},
};

constexpr int SumOfRows() {
    int n = 0;
    for (const RESULTROWS& r : ResultTable) n += r.rows;
    return n;
}
#define TOTAL_SLOTS 167
static_assert(SumOfRows() == TOTAL_SLOTS, "every row of the table has its slot");

CHAR Slots[TOTAL_SLOTS][RESULT_SLOT_SIZE];
CHAR ScratchSlot[RESULT_SLOT_SIZE];

// The entry of command, and the index of its first slot.
const RESULTROWS* FindRows(SHORT command, int* first) {
    int index = 0;
    for (const RESULTROWS& r : ResultTable) {
        if (r.command == command) {
            if (first) *first = index;
            return &r;
        }
        index += r.rows;
    }
    return nullptr;
}

}  // namespace

CHAR FontLines[MAX_FONT_LINES][FONT_LINE_SIZE];
SHORT FontCount;

CHAR* ResultSlot(SHORT command, SHORT row) {
    int first = 0;
    const RESULTROWS* r = FindRows(command, &first);
    if (!r || row < 1 || row > r->rows) {
        ScratchSlot[0] = 0;
        return ScratchSlot;
    }
    return Slots[first + row - 1];
}

BOOL SlotPlace(const CHAR* slot, SHORT* command, SHORT* row) {
    uintptr_t at = (uintptr_t)slot, first = (uintptr_t)Slots[0];
    if (at < first || at >= first + sizeof Slots) return FALSE;
    int index = (int)((at - first) / RESULT_SLOT_SIZE);
    for (const RESULTROWS& r : ResultTable) {
        if (index < r.rows) {
            *command = r.command;
            *row = (SHORT)(index + 1);
            return TRUE;
        }
        index -= r.rows;
    }
    return FALSE;
}

SHORT ResultRows(SHORT command) {
    const RESULTROWS* r = FindRows(command, nullptr);
    return r ? r->rows : 0;
}

USHORT ResultFieldId(SHORT command, SHORT row) {
    const RESULTROWS* r = FindRows(command, nullptr);
    if (!r || row < 1 || row > r->rows) return 0;
    return r->ids ? r->ids[row - 1] : (USHORT)(r->firstId + row - 1);
}

void ClearResultSlots() {
    memset(Slots, 0, sizeof Slots);
    memset(FontLines, 0, sizeof FontLines);
    FontCount = 0;
}

PSZ TabToSpace(const CHAR* text) {
    static CHAR copy[42];
    strncpy(copy, text, sizeof copy - 1);
    copy[sizeof copy - 1] = 0;
    CHAR* tab = strchr(copy, '\t');
    if (tab) *tab = ' ';
    return copy;
}
