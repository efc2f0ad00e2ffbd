// Text family: Image Fonts (21), Mixed Fonts (37), Greyed Text (53), Background Mix (69), Extended
// Text (85).
//
// Before any test the family makes sure the font file has been tried once
// and refreshes FontTable: entry 0 the metrics of the first public font,
// entries 1 to 19 the private fonts of the file in the platform's order.
// Entries that no query fills keep what they held (zero at first), and
// Image Fonts measures them like fonts, so a missing file still yields a
// full set of rows.
//
// A text block (TextBlockPass) draws the longest prefix of the sample
// sentence that ends inside the client, 100 x M times, line under line
// from the top, wrapping back to the top. The prefix is found before the
// first reading; inside the loops run only the drawing calls, the position
// arithmetic and, in Mixed Fonts, the character-set switches.
#include <stdio.h>
#include <string.h>

#include "tests/families.h"

#define FONT_FILE "c:\\os2\\dll\\helv.fon"
#define IMAGE_FONT_ID 99
#define MIXED_ITALIC_ID 81
#define MIXED_BOLD_ID 82
#define MIXED_UNDERSCORE_ID 83

USHORT FontsLoaded;
FONTMETRICS FontTable[FONT_TABLE_ENTRIES];
static FATTRS FontRequest;

static CHAR SampleSentence[] =
    "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";
#define SAMPLE_LENGTH 80
static_assert(sizeof SampleSentence == SAMPLE_LENGTH + 1, "the sentence is 80 characters");

static CHAR MixedLine[] = "The quick brown fox jumped over the lazy sleeping dog";
static CHAR MixedPiece1[] = "The quick ";
static CHAR MixedPiece2[] = "brown ";
static CHAR MixedPiece3[] = "fox jumped ";
static CHAR MixedPiece4[] = "over ";
static CHAR MixedPiece5[] = "the lazy ";
static CHAR MixedPiece6[] = "sleeping dog";
static CHAR ExtendedString[] = "Extended Text Anyone?";
static CHAR GreyString[] = "Grey Text";

// The sample sentence in the current font, into slot; returns the
// characters drawn per line. The shortening stops at no characters at all
// when the client has no width.
static SHORT TextBlockPass(CHAR* slot) {
    FONTMETRICS metrics;
    POINTL box[TXTBOX_COUNT];
    SHORT n = (SHORT)(100 * IterationMultiplier);
    GpiQueryFontMetrics(PaintPS, sizeof metrics, &metrics);
    LONG step = metrics.lMaxBaselineExt;
    LONG top = ClientHeight - step - 1;
    POINTL p = {0, top};

    SHORT chars = SAMPLE_LENGTH;
    while (chars > 0) {
        GpiQueryTextBox(PaintPS, chars, SampleSentence, TXTBOX_COUNT, box);
        if (box[TXTBOX_BOTTOMRIGHT].x <= (LONG)(ClientWidth - 1)) break;
        chars--;
    }
    GpiCharStringAt(PaintPS, &p, chars, SampleSentence);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        GpiCharStringAt(PaintPS, &p, chars, SampleSentence);
        p.y -= step;
        if (p.y < step - 1) p.y = top;
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);
    return chars;
}

// A font line never passes its 41 characters. A family name longer than
// its field of 11 is cut to it, so the figures still show; a number wider
// than its field is cut at the end of the line. The name is read no
// further than its 32 characters, terminated or not.
static void FormatFontLine(SHORT line, const FONTMETRICS* fm, SHORT chars) {
    CHAR text[96];  // the longest filled format is 67 characters
    snprintf(text, sizeof text, "%11.11s %2d pt %2luw %2luh   %2d chars/line", fm->szFamilyname,
             (SHORT)(fm->sNominalPointSize / 10), (unsigned long)(ULONG)fm->lAveCharWidth,
             (unsigned long)(ULONG)fm->lMaxBaselineExt, chars);
    size_t n = strnlen(text, FONT_LINE_SIZE - 1);
    memcpy(FontLines[line - 1], text, n);
    FontLines[line - 1][n] = 0;
}

static void SelectFontFromMetrics(SHORT k, LONG id) {
    const FONTMETRICS* fm = &FontTable[k];
    FontRequest.fsSelection = fm->fsSelection;
    FontRequest.lMatch = fm->lMatch;
    strncpy(FontRequest.szFacename, fm->szFacename, FACESIZE - 1);
    FontRequest.szFacename[FACESIZE - 1] = 0;
    FontRequest.idRegistry = fm->idRegistry;
    FontRequest.usCodePage = fm->usCodePage;
    FontRequest.lMaxBaselineExt = fm->lMaxBaselineExt;
    FontRequest.lAveCharWidth = fm->lAveCharWidth;
    FontRequest.fsType = 0;
    GpiCreateLogFont(PaintPS, (PSTR8) "dummy   ", id, &FontRequest);
    GpiSetCharSet(PaintPS, id);
}

// The default font first, then every image font of entries 2 to 15; font
// line r and slot 21/r always describe the same font.
static void ImageFonts(void) {
    SHORT chars = TextBlockPass(ResultSlot(21, 1));
    FormatFontLine(1, &FontTable[0], chars);
    FontCount = 1;
    GpiErase(PaintPS);

    for (SHORT k = 2; k <= 15; k++) {
        if (FontTable[k].fsDefn & FM_DEFN_OUTLINE) continue;
        SelectFontFromMetrics(k, IMAGE_FONT_ID);
        chars = TextBlockPass(ResultSlot(21, (SHORT)(FontCount + 1)));
        FormatFontLine((SHORT)(FontCount + 1), &FontTable[k], chars);
        GpiSetCharSet(PaintPS, LCID_DEFAULT);
        GpiDeleteSetId(PaintPS, IMAGE_FONT_ID);
        GpiErase(PaintPS);
        FontCount++;
    }
}

// One line of the mixed block: plain pieces alternating with pieces in
// font id, each continuing where the one before left the position.
#define MIXED_LINE(id)                             \
    GpiSetCharSet(PaintPS, LCID_DEFAULT);          \
    GpiCharStringAt(PaintPS, &p, 10, MixedPiece1); \
    GpiSetCharSet(PaintPS, id);                    \
    GpiCharString(PaintPS, 6, MixedPiece2);        \
    GpiSetCharSet(PaintPS, LCID_DEFAULT);          \
    GpiCharString(PaintPS, 11, MixedPiece3);       \
    GpiSetCharSet(PaintPS, id);                    \
    GpiCharString(PaintPS, 5, MixedPiece4);        \
    GpiSetCharSet(PaintPS, LCID_DEFAULT);          \
    GpiCharString(PaintPS, 9, MixedPiece5);        \
    GpiSetCharSet(PaintPS, id);                    \
    GpiCharString(PaintPS, 12, MixedPiece6);       \
    p.y -= step

static void MixedFonts(void) {
    const FONTMETRICS* fm = &FontTable[0];
    FontRequest.fsSelection = fm->fsSelection;
    FontRequest.lMatch = fm->lMatch;
    strncpy(FontRequest.szFacename, fm->szFacename, FACESIZE - 1);
    FontRequest.szFacename[FACESIZE - 1] = 0;
    FontRequest.idRegistry = fm->idRegistry;
    FontRequest.usCodePage = fm->usCodePage;
    FontRequest.lMaxBaselineExt = fm->lMaxBaselineExt;
    FontRequest.lAveCharWidth = fm->lAveCharWidth;
    FontRequest.fsType = fm->fsType;

    SIZEF box;
    box.cx = MAKEFIXED((SHORT)fm->lAveCharWidth, 0);
    box.cy = MAKEFIXED((SHORT)fm->lMaxBaselineExt, 0);
    GpiSetCharBox(PaintPS, &box);

    FontRequest.fsSelection = FATTR_SEL_ITALIC;
    GpiCreateLogFont(PaintPS, (PSTR8) "font1   ", MIXED_ITALIC_ID, &FontRequest);
    FontRequest.fsSelection = FATTR_SEL_BOLD;
    GpiCreateLogFont(PaintPS, (PSTR8) "font2   ", MIXED_BOLD_ID, &FontRequest);
    FontRequest.fsSelection = FATTR_SEL_UNDERSCORE;
    GpiCreateLogFont(PaintPS, (PSTR8) "font3   ", MIXED_UNDERSCORE_ID, &FontRequest);

    FONTMETRICS metrics;
    GpiQueryFontMetrics(PaintPS, sizeof metrics, &metrics);
    LONG step = metrics.lMaxBaselineExt;
    POINTL p;
    p.x = ClientRect.xLeft;
    GpiErase(PaintPS);

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++) {
        p.y = ClientRect.yTop - step;
        for (SHORT b = 0; b < 6; b++) {
            GpiSetCharSet(PaintPS, LCID_DEFAULT);
            GpiCharStringAt(PaintPS, &p, 53, MixedLine);
            p.y -= step;
            MIXED_LINE(MIXED_UNDERSCORE_ID);
            MIXED_LINE(MIXED_BOLD_ID);
            MIXED_LINE(MIXED_ITALIC_ID);
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(37, 1), (ULONG)(SHORT)(24 * IterationMultiplier));

    GpiSetCharSet(PaintPS, LCID_DEFAULT);
    GpiDeleteSetId(PaintPS, MIXED_ITALIC_ID);
    GpiDeleteSetId(PaintPS, MIXED_BOLD_ID);
    GpiDeleteSetId(PaintPS, MIXED_UNDERSCORE_ID);
}

// A hundred greyed labels at the first hundred random points, moved back
// inside the client where they would run off its edge.
static void GreyedText(void) {
    RECTL rects[100];
    for (SHORT k = 0; k < 100; k++) {
        SHORT x = (SHORT)RandomPoints[k].x;
        SHORT y = (SHORT)RandomPoints[k].y;
        if ((SHORT)(x - CharWidth + 10) < ClientWidth - 1)
            rects[k].xLeft = x;
        else
            rects[k].xLeft = (SHORT)(x + CharWidth - 10);
        rects[k].xRight = rects[k].xLeft + 10 * CharWidth - 1;
        if ((SHORT)(y + CharHeight) < ClientHeight - 1)
            rects[k].yBottom = y;
        else
            rects[k].yBottom = (SHORT)(y - CharHeight);
        rects[k].yTop = rects[k].yBottom + CharHeight;
    }

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++)
        for (SHORT k = 0; k < 100; k++)
            WinDrawText(PaintPS, 9, GreyString, &rects[k], CLR_BLACK, CLR_CYAN,
                        DT_LEFT | DT_TOP | DT_HALFTONE);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(53, 1), (ULONG)(SHORT)(100 * IterationMultiplier));
}

static void FillClientGrey(void) {
    POINTL origin = {0, 0};
    POINTL corner = {ClientWidth, ClientHeight};
    GpiSetColor(PaintPS, CLR_PALEGRAY);
    GpiSetCurrentPosition(PaintPS, &origin);
    GpiBox(PaintPS, DRO_FILL, &corner, 0L, 0L);
    GpiSetColor(PaintPS, CLR_DEFAULT);
}

// The text block over a grey client, once leaving the background alone and
// once overpainting it in yellow; colour and mix stay on PaintPS.
static void BackgroundMix(void) {
    FillClientGrey();
    GpiSetBackMix(PaintPS, BM_LEAVEALONE);
    TextBlockPass(ResultSlot(69, 1));
    FillClientGrey();
    GpiSetBackColor(PaintPS, CLR_YELLOW);
    GpiSetBackMix(PaintPS, BM_OVERPAINT);
    TextBlockPass(ResultSlot(69, 2));
}

// Row j spaces its characters j pels wider than the average width.
static void ExtendedText(void) {
    static LONG increments[24][21];
    for (SHORT j = 0; j < 24; j++)
        for (SHORT i = 0; i < 21; i++) increments[j][i] = CharWidth + j;
    POINTL p;

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++) {
        p.x = 0;
        p.y = ClientHeight - CharHeight;
        for (SHORT j = 0; j < 24; j++) {
            GpiCharStringPosAt(PaintPS, &p, NULL, CHS_VECTOR, 21L, ExtendedString, increments[j]);
            p.y -= CharHeight;
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(85, 1), (ULONG)(SHORT)(24 * IterationMultiplier));
}

void TextTests(void) {
    LONG count;
    if (!FontsLoaded) {
        GpiLoadFonts(AnchorBlock, (PSZ)FONT_FILE);
        FontsLoaded = 1;  // tried once, whether or not the file loaded
    }
    count = 1;
    GpiQueryFonts(PaintPS, QF_PUBLIC, NULL, &count, sizeof(FONTMETRICS), &FontTable[0]);
    count = FONT_TABLE_ENTRIES - 1;
    GpiQueryFonts(PaintPS, QF_PRIVATE, NULL, &count, sizeof(FONTMETRICS), &FontTable[1]);
    FontRequest.usRecordLength = sizeof(FATTRS);

    switch (CurrentCommand) {
        case 21:
            ImageFonts();
            break;
        case 37:
            MixedFonts();
            break;
        case 53:
            GreyedText();
            break;
        case 69:
            BackgroundMix();
            break;
        case 85:
            ExtendedText();
            break;
    }
}
