// The machine's precise measurements, named as the program names them.
//
// Every average RecordAverage makes is handed to the machine's recorder with
// the names the program itself uses for it: the test command, the menu item
// of the test (from "BenchMenu"), the results-file heading and the value
// line's label and place (from the section table). A result text is found
// by where it lives: the Alignment grid, the ROP grid or the slot of a
// command and dialog row. A text the results file never shows (entry 15 of
// the ROP grid, a scratch slot) is not recorded.
// Without --measure nothing is looked up.
#include <stdio.h>
#include <string.h>

#include "host/measure.h"
#include "reporting/sections.h"
#include "shell/bench.h"

#define FIRST_TEST_COMMAND 16
#define LAST_TEST_COMMAND 103

struct RESULTPLACE {
    WORD command;
    short row;  // in results-file order within the command, from 1
    char section[96];
    const char* label;
};

static const char* MenuItemText(WORD command) {
    static char texts[LAST_TEST_COMMAND + 1][48];
    if (command > LAST_TEST_COMMAND) return "";
    if (texts[command][0]) return texts[command];
    const ResourceTable& table = ProgramResources();
    for (const MenuResource& menu : table.menus)
        for (const MenuTemplateItem& popup : menu.items)
            for (const MenuTemplateItem& item : popup.popup) {
                if (item.id != command || !item.text) continue;
                // The text shown: no mnemonic marks, nothing from the tab on.
                char* out = texts[command];
                size_t n = 0;
                for (const char* p = item.text; *p && *p != '\t' && n + 1 < sizeof texts[0]; p++)
                    if (*p != '&') out[n++] = *p;
                out[n] = 0;
                return out;
            }
    return "";
}

// The heading and, for the grid tests, the group line above the value.
static void SectionName(char* out, size_t size, const SECTION* s, const char* group,
                        const char* label) {
    const char* heading = s->heading ? s->heading : label;
    if (!group) {
        snprintf(out, size, "%s", heading);
        return;
    }
    size_t n = strlen(group);
    while (n && (group[n - 1] == ':' || group[n - 1] == ' ')) n--;
    snprintf(out, size, "%s / %.*s", heading, (int)n, group);
}

static BOOL FindResultPlace(const char* text, RESULTPLACE* place) {
    const char* align = &AlignResults[0][0][0];
    const char* rops = &RopResults[0][0][0];
    if (text >= align && text < align + sizeof AlignResults) {
        int slot = (int)((text - align) / RESULT_TEXT_SIZE);
        int size = slot / ALIGN_CASES, alignCase = slot % ALIGN_CASES;
        place->command = 16;
        place->row = (short)(alignCase * ALIGN_SIZES + size + 1);
        place->label = AlignSizeNames[size];
        SectionName(place->section, sizeof place->section, FindSection(16),
                    AlignCaseNames[alignCase], place->label);
        return TRUE;
    }
    if (text >= rops && text < rops + sizeof RopResults) {
        int slot = (int)((text - rops) / RESULT_TEXT_SIZE);
        int kind = slot / ROP_ENTRIES, entry = slot % ROP_ENTRIES;
        if (entry >= ROP_SHOWN) return FALSE;
        place->command = 48;
        place->row = (short)(kind * ROP_SHOWN + entry + 1);
        place->label = RopNames[entry];
        SectionName(place->section, sizeof place->section, FindSection(48), RopKindNames[kind],
                    place->label);
        return TRUE;
    }
    for (WORD command = FIRST_TEST_COMMAND; command <= LAST_TEST_COMMAND; command++) {
        const SECTION* s = FindSection(command);
        if (!s) continue;
        short row = 0;
        for (const SECTIONLINE* l = s->lines; l && l->label; l++) {
            row++;
            if (ResultText(command, l->row) != text) continue;
            place->command = command;
            place->row = row;
            place->label = l->label;
            SectionName(place->section, sizeof place->section, s, nullptr, l->label);
            return TRUE;
        }
    }
    return FALSE;
}

void RecordMeasurement(DWORD end, DWORD start, const char* resultText, DWORD calls) {
    RESULTPLACE place;
    host::Average a;
    if (!host::measuring()) return;
    if (!FindResultPlace(resultText, &place)) {
        host::measure_average(a);  // shown nowhere: only closes the loop
        return;
    }
    a.start_ms = start;
    a.end_ms = end;
    a.calls = calls;
    a.result_text = resultText;
    a.command = place.command;
    a.test = MenuItemText(place.command);
    a.section = place.section;
    a.row = place.row;
    a.label = place.label;
    a.multiplier = Multiplier;
    host::measure_average(a);
}
