#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "raster/font.h"

using namespace raster;

namespace {

// Fields not set here keep their FontRequest defaults; tests that need a width, an underline or a
// match number set it on the result.
FontRequest req(const char* face, int height, int weight = 400, bool italic = false) {
    FontRequest r;
    r.face = face;
    r.height = height;
    r.weight = weight;
    r.italic = italic;
    return r;
}

}  // namespace

// An expected code of 0 means the byte has no character in that code page, as for 0x81 and the
// control byte 0x09 in Cp1252. The same byte range differs by page: 0x80 gives 0x20AC in Cp1252,
// while Latin1 gives 0 for 0x85.
TEST(Font, CodePagesMapToUnicode) {
    struct Case {
        CodePage cp;
        uint8_t byte;
        uint32_t code;
    } cases[] = {
        {CodePage::Cp1252, 'A', 'A'},     {CodePage::Cp1252, 0x80, 0x20AC}, {CodePage::Cp1252, 0x93, 0x201C},
        {CodePage::Cp1252, 0x81, 0},      {CodePage::Cp1252, 0xE9, 0xE9},   {CodePage::Cp1252, 0x09, 0},
        {CodePage::Cp850, 0x9B, 0xF8},    {CodePage::Cp850, 0xD5, 0x131},   {CodePage::Cp850, 0xFF, 0xA0},
        {CodePage::Cp437, 0xE1, 0xDF},    {CodePage::Cp437, 0xC4, 0x2500},  {CodePage::Cp437, 0x9E, 0x20A7},
        {CodePage::Latin1, 0x85, 0},      {CodePage::Latin1, 0xFC, 0xFC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codepage_to_unicode(c.cp, c.byte), c.code)
            << "cp " << static_cast<int>(c.cp) << " byte " << static_cast<int>(c.byte);
}

// A positive height asks for a cell height and gets a nearby existing cell, not a scaled one: Helv
// 24 yields 21. Face names match regardless of case, "Times" leads to Tms Rmn, and an unknown face
// ends at System whatever the height.
TEST(Font, MapperPicksNearestCellPerFace) {
    FontMapper fm;
    if (!fm.have_packages()) GTEST_SKIP() << "no bitmap font packages";
    struct Case {
        const char* face;
        int height;
        int width;
        int cell;
        int ave;
        bool fixed;
        const char* name;
    } cases[] = {
        {"System", 16, 0, 16, 7, false, "System"},     {"Tms Rmn", 21, 0, 20, 8, false, "Tms Rmn"},
        {"Tms Rmn", 27, 0, 26, 10, false, "Tms Rmn"},   {"Helv", 20, 0, 20, 8, false, "Helv"},
        {"Helv", 24, 0, 21, 8, false, "Helv"},          {"courier", 15, 0, 15, 9, true, "Courier"},
        {"Fixed", 13, 8, 13, 8, true, "Fixed"},         {"Fixed", 13, 6, 13, 6, true, "Fixed"},
        {"Times", -20, 0, 0, 0, false, "Tms Rmn"},  // a character height: the nearest em wins
        {"No Such Face", 30, 0, 16, 7, false, "System"},
    };
    for (const Case& c : cases) {
        FontRequest r = req(c.face, c.height);
        // Width 0 leaves the choice to the height; the two Fixed rows share height 13, so only
        // width 8 or 6 tells them apart.
        r.width = c.width;
        Font f = fm.match(r);
        const FontMetrics& m = f.metrics();
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        EXPECT_FALSE(f.builtin());
        if (c.height > 0) {
            EXPECT_EQ(m.height, c.cell);
            EXPECT_EQ(m.ave_char_width, c.ave);
        } else {
            // The em is the cell height less internal leading. The request is negative, so adding
            // it subtracts its size: for -20, an em from 18 to 22 passes.
            EXPECT_LE(std::abs(m.height - m.internal_leading + c.height), 2);
        }
        EXPECT_EQ(m.fixed_pitch, c.fixed);
        EXPECT_EQ(m.face_name, c.name);
        EXPECT_EQ(m.ascent + m.descent, m.height);
        EXPECT_GE(m.max_char_width, m.ave_char_width);
    }
    // The same request twice shares one glyph cache.
    EXPECT_EQ(fm.match(req("Helv", 20)).glyph_set(), fm.match(req("Helv", 20)).glyph_set());
}

TEST(Font, RealStylesWhereTheFaceHasThemSynthesisedOtherwise) {
    FontMapper fm;
    if (!fm.have_packages()) GTEST_SKIP() << "no bitmap font packages";
    Font plain = fm.match(req("Helv", 20));
    Font bold = fm.match(req("Helv", 20, 700));
    Font italic = fm.match(req("Helv", 20, 400, true));
    EXPECT_EQ(bold.metrics().weight, 700);
    EXPECT_EQ(bold.metrics().overhang, 0);  // a real bold face
    EXPECT_TRUE(italic.metrics().italic);
    EXPECT_EQ(italic.metrics().overhang, 0);
    EXPECT_NE(plain.glyph_set(), bold.glyph_set());

    // The system font has one face (already bold): italic is a shear.
    Font sys = fm.match(req("System", 16));
    Font sys_italic = fm.match(req("System", 16, 400, true));
    EXPECT_EQ(sys.metrics().weight, 700);
    // The shear moves the top row furthest, by (16 - 1) / 4 = 3 pixels, and reports that as
    // overhang; the advance stays as it was, so text spacing does not change.
    EXPECT_EQ(sys_italic.metrics().overhang, (16 - 1) / 4);
    EXPECT_EQ(sys_italic.advance('l'), sys.advance('l'));
    const Glyph& a = sys.glyph('l');
    const Glyph& b = sys_italic.glyph('l');
    EXPECT_GT(b.width, a.width);
    // The top row of the sheared 'l' starts right of the top row of the plain one.
    auto first_ink = [](const Glyph& g, int row) {
        // Rows are pitch bytes apart with the leftmost pixel in the top bit: x = 10 reads byte 1,
        // shifted right by 5. A row without ink gives -1.
        for (int x = 0; x < g.width; ++x)
            if ((g.bits[row * g.pitch + (x >> 3)] >> (7 - (x & 7))) & 1) return x;
        return -1;
    };
    EXPECT_GT(first_ink(b, 0), first_ink(a, 0));
    // Columns count from each bitmap's own edge, so left is added to compare positions relative to
    // the pen. The bottom row must not move under the shear.
    EXPECT_EQ(first_ink(b, b.height - 1) + b.left, first_ink(a, a.height - 1) + a.left);

    // Underline and strike-out share the plain glyphs.
    FontRequest u = req("System", 16);
    u.underline = true;
    Font under = fm.match(u);
    EXPECT_TRUE(under.metrics().underline);
    // A shared glyph set means the underline is not part of the bitmaps; it shows up only in the
    // metrics.
    EXPECT_EQ(under.glyph_set(), sys.glyph_set());
}

TEST(Font, BuiltinFallbackWithoutPackages) {
    FontMapper fm;
    fm.set_font_directory("/nonexistent/fonts");
    EXPECT_FALSE(fm.have_packages());
    Font f = fm.match(req("Tms Rmn", 27));
    ASSERT_TRUE(f.valid());
    EXPECT_TRUE(f.builtin());
    // The fallback has a single size, so the requested 27 has no effect.
    EXPECT_EQ(f.metrics().height, 11);
    EXPECT_TRUE(f.metrics().fixed_pitch);
    EXPECT_EQ(f.extent("Hello").w, 30);
    // Every printable character has ink except the space; others show the box.
    for (int c = 0x21; c < 0x7F; ++c) EXPECT_GT(f.glyph(static_cast<uint8_t>(c)).height, 0) << c;
    // Both codes lie outside the printable range and must show the same box. The explicit length
    // of 9 keeps zero bytes in the bitmap from ending the comparison early.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.glyph(0xE9).bits), 9),
              std::string(reinterpret_cast<const char*>(f.glyph(0x7F).bits), 9));
    // Synthetic bold on the fallback widens every advance by one.
    Font b = fm.match(req("System", 0, 700));
    EXPECT_EQ(b.advance('A'), f.advance('A') + 1);
    EXPECT_EQ(b.metrics().weight, 700);
    // Listings still report one face.
    EXPECT_EQ(fm.public_faces().size(), 1u);
    EXPECT_TRUE(fm.font_file_faces("helv").empty());
}

TEST(Font, FontFileListsItsFacesAndMatchNumbersSelectThem) {
    FontMapper fm;
    if (!fm.have_packages()) GTEST_SKIP() << "no bitmap font packages";
    auto faces = fm.font_file_faces("HELV");
    ASSERT_EQ(faces.size(), 14u);
    // Collects the match numbers so that a duplicate makes the set smaller than the face list.
    std::set<int> matches;
    const int cells[] = {12, 16, 18, 20, 27, 35};
    for (size_t i = 0; i < faces.size(); ++i) {
        const FaceInfo& fi = faces[i];
        matches.insert(fi.match);
        EXPECT_EQ(fi.family, "Helv");
        EXPECT_EQ(fi.metrics.dpi_y, 100);
        // The listing order is part of the check: six regular sizes in rising height, six bold
        // ones, then two italics.
        if (i < 6) {
            EXPECT_EQ(fi.metrics.height, cells[i]);
            EXPECT_EQ(fi.metrics.weight, 400);
        } else if (i < 12) {
            EXPECT_EQ(fi.metrics.weight, 700);
        } else {
            EXPECT_TRUE(fi.metrics.italic);
        }
        // Only the match number is set, so it alone must be enough to select the face.
        FontRequest r;
        r.match = fi.match;
        Font f = fm.match(r);
        EXPECT_EQ(f.metrics().height, fi.metrics.height);
        EXPECT_EQ(f.metrics().ave_char_width, fi.metrics.ave_char_width);
    }
    EXPECT_EQ(matches.size(), faces.size());
    EXPECT_TRUE(fm.font_file_faces("tmsrmn").empty());

    auto pub = fm.public_faces();
    ASSERT_FALSE(pub.empty());
    EXPECT_EQ(pub[0].family, "System Proportional");
}

// Pixels set in a glyph.
static int ink(const Glyph& g) {
    int n = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            n += (g.bits[y * g.pitch + (x >> 3)] >> (7 - (x & 7))) & 1;
    return n;
}

// A program asks again for a font by what the platform told it about the
// font (its name, cell, average width, weight and slant): it must get that
// font back, whichever cell the display's system font has.
TEST(Font, AFontAskedForByItsReportedMetricsIsThatFont) {
    FontMapper fm;
    if (!fm.have_packages()) GTEST_SKIP() << "no bitmap font packages";
    auto again = [&](const FontMetrics& m, const std::string& face, CodePage cp) {
        FontRequest r;
        r.face = face;
        r.height = m.height;
        r.width = m.ave_char_width;
        r.weight = m.weight;
        r.italic = m.italic;
        r.codepage = cp;
        return fm.match(r);
    };
    for (int cell : {12, 16}) {
        SCOPED_TRACE("system cell " + std::to_string(cell));
        struct Case {
            Font font;
            CodePage cp;
        } cases[] = {{fm.system_font(cell), CodePage::Cp1252},
                     {fm.pm_default_font(cell), CodePage::Cp850}};
        for (const Case& c : cases) {
            const FontMetrics& m = c.font.metrics();
            SCOPED_TRACE(m.face_name);
            EXPECT_EQ(m.height, cell);
            EXPECT_EQ(again(m, m.face_name, c.cp).glyph_set(), c.font.glyph_set());
        }
        // Every public face, by the name and metrics a listing gives; faces
        // with equal metrics may stand in for each other.
        for (const FaceInfo& fi : fm.public_faces(cell)) {
            SCOPED_TRACE(fi.face + " " + std::to_string(fi.metrics.height));
            const Font font = again(fi.metrics, fi.face, CodePage::Cp1252);
            const FontMetrics& got = font.metrics();
            EXPECT_EQ(got.face_name, fi.metrics.face_name);
            EXPECT_EQ(got.height, fi.metrics.height);
            EXPECT_EQ(got.ave_char_width, fi.metrics.ave_char_width);
            EXPECT_EQ(got.weight, fi.metrics.weight);
            EXPECT_EQ(got.italic, fi.metrics.italic);
            EXPECT_EQ(got.overhang, 0);  // the real face, nothing synthesised
        }
    }
}

// PM's default font is the first public font in every display mode; it
// is drawn from a bold face but is its family's normal weight, so a bold
// request makes a bolder font and a plain one keeps the default's glyphs.
TEST(Font, TheDefaultFontIsTheFirstPublicFontAndItsBoldIsBolder) {
    FontMapper fm;
    if (!fm.have_packages()) GTEST_SKIP() << "no bitmap font packages";
    for (int cell : {12, 16}) {
        SCOPED_TRACE("system cell " + std::to_string(cell));
        Font def = fm.pm_default_font(cell);
        const FaceInfo first = fm.public_faces(cell).at(0);
        EXPECT_EQ(first.family, "System Proportional");
        EXPECT_EQ(first.face, "System Proportional");
        EXPECT_EQ(first.metrics.height, def.metrics().height);
        EXPECT_EQ(first.metrics.ave_char_width, def.metrics().ave_char_width);
        EXPECT_EQ(first.metrics.weight, 400);
        FontRequest r;
        r.match = first.match;
        r.codepage = CodePage::Cp850;
        EXPECT_EQ(fm.match(r).glyph_set(), def.glyph_set());
        r.weight = 700;
        Font bold = fm.match(r);
        EXPECT_EQ(bold.metrics().weight, 700);
        EXPECT_GT(ink(bold.glyph('H')), ink(def.glyph('H')));
        FontRequest by_name;
        by_name.face = "System Proportional Bold";
        by_name.height = cell;
        by_name.codepage = CodePage::Cp850;
        EXPECT_EQ(fm.match(by_name).glyph_set(), bold.glyph_set());
    }
}

TEST(Font, ExtentSumsAdvancesOrIncrements) {
    FontMapper fm;
    Font f = fm.system_font();
    const char* s = "Wil";
    int sum = f.advance('W') + f.advance('i') + f.advance('l');
    EXPECT_EQ(f.extent(s, 3), (Size{sum + f.metrics().overhang, f.metrics().height}));
    // Given increments replace the advances: 10 + 11 + 12 = 33, with the overhang still added
    // once. A zero or negative count gives 0, without even the overhang.
    int dx[3] = {10, 11, 12};
    EXPECT_EQ(f.extent(s, 3, dx).w, 33 + f.metrics().overhang);
    EXPECT_EQ(f.extent(s, 0).w, 0);
    EXPECT_EQ(f.extent(s, -4).w, 0);
}

// Damaged font files are refused, and the mapper falls back to what is left.
TEST(Font, DamagedFontFilesAreRefused) {
    const std::string real = "/usr/share/fonts/X11/75dpi/helvB14.pcf.gz";
    FILE* in = std::fopen(real.c_str(), "rb");
    if (!in) GTEST_SKIP() << "no bitmap font packages";
    std::string gz;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) gz.append(buf, n);
    std::fclose(in);

    const std::string dir = ::testing::TempDir() + "/ravix_bad_fonts";
    std::filesystem::create_directories(dir + "/75dpi");
    // Writes under the same name as the real font, so the mapper finds it where it looks. Mode
    // "wb" truncates, so a short case keeps no tail of a longer one before it.
    auto write = [&](const std::string& bytes) {
        FILE* out = std::fopen((dir + "/75dpi/helvB14.pcf.gz").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    };
    // A PCF header followed by garbage, stored uncompressed.
    std::string garbage = "\x01" "fcp";
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 7919) & 0xFF);
    // Zero-filled table offsets and sizes make the table directory point anywhere.
    std::string bad_tables("\x01" "fcp" "\x40\x00\x00\x00", 8);
    // Adds 64 entries of 16 bytes, matching the little-endian count 0x40 in the header. The header
    // needs its explicit length of 8 because it contains zero bytes.
    bad_tables += std::string(64 * 16, '\xFF');
    const std::string cases[] = {gz.substr(0, gz.size() / 2), gz.substr(0, 30), garbage, bad_tables, ""};
    for (const std::string& bytes : cases) {
        write(bytes);
        // A new mapper for each case keeps anything loaded from the previous file out of the
        // result.
        FontMapper fm;
        fm.set_font_directory(dir);
        Font f = fm.system_font();
        ASSERT_TRUE(f.valid());
        EXPECT_TRUE(f.builtin()) << bytes.size() << " bytes";
        EXPECT_GT(f.extent("ok").w, 0);
    }
    std::filesystem::remove_all(dir);
}
