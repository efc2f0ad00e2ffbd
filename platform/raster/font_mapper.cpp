// The face mapper: from a requested name, height and style to a glyph set.
//
// The catalogue is a fixed list of face files (family x style x dpi x size),
// numbered once, so a face's match number is the same in every run whatever
// is installed. A file's metrics are known only after opening it, so the
// mapper probes the files of one family and style the first time a request
// needs them (a dozen small files, a few milliseconds) and remembers their
// cells. Matching then takes the style set that fits (bold/italic where the
// family has them), the nearest cell height (ties to the smaller cell, then
// the nearer average width if one was asked for), and synthesises what the
// chosen face lacks. Glyph sets are cached by (face, code page, synthesis).
//
// The system faces come once per system cell a display has (16, and EGA's
// 12), so a request by the system font's own metrics finds the system font
// in every mode. PM's default font is the same files under its own family,
// reported as the normal weight: its bold is emboldened, not itself.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sys/stat.h>
#include <tuple>

#include "font.h"
#include "font_glyphs.h"
#include "font_pcf.h"

namespace raster {

namespace {

enum FamilyId { kSysProp, kSystem, kHelv, kTimes, kCourier, kFixed, kFamilies };

struct FamilyDesc {
    const char* name;     // the name reported to programs
    const char* prefix;   // file name prefix
    const char* styles[4];  // file style letters: regular, bold, italic, bold italic
    Family family;
    bool fixed;
};

constexpr FamilyDesc kFamilyDesc[kFamilies] = {
    {"System Proportional", "helv", {"B", "B", "B", "B"}, Family::Swiss, false},
    {"System", "helv", {"B", "B", "B", "B"}, Family::Swiss, false},
    {"Helv", "helv", {"R", "B", "O", "BO"}, Family::Swiss, false},
    {"Tms Rmn", "tim", {"R", "B", "I", "BI"}, Family::Roman, false},
    {"Courier", "cour", {"R", "B", "O", "BO"}, Family::Modern, true},
    {"Fixed", "", {"", "B", "O", "B"}, Family::Modern, true},
};

constexpr const char* kSizes[] = {"08", "10", "12", "14", "18", "24"};
constexpr const char* kDpis[] = {"75dpi", "100dpi"};
// The system faces, one per system cell a display has (16, and 12 on EGA).
constexpr const char* kSystemFiles[] = {"75dpi/helvB14.pcf.gz", "75dpi/helvB10.pcf.gz"};
constexpr const char* kFixedCells[] = {"6x13", "7x13", "8x13", "9x15", "8x16", "10x20"};

struct Entry {
    int match = 0;
    FamilyId family = kHelv;
    int style = 0;  // 0 regular, 1 bold, 2 italic, 3 bold italic
    std::string file;  // relative to the font directory
    bool probed = false;
    bool present = false;
    FontMetrics metrics;  // cell metrics, widths once a glyph set was built
};

std::string lower_nospace(std::string_view s) {
    std::string o;
    for (char c : s)
        if (c != ' ' && c != '-' && c != '_') o += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

bool file_exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

struct FontMapper::Impl {
    std::vector<Entry> entries;
    // Entry indexes per (family, style), in catalogue order.
    std::vector<int> sets[kFamilies][4];
    std::map<std::tuple<int, int, bool, bool>, std::shared_ptr<const GlyphSet>> cache;
    int have_packages = -1;

    Impl() {
        auto add = [&](FamilyId f, int style, std::string file) {
            Entry e;
            e.match = static_cast<int>(entries.size()) + 1;
            e.family = f;
            e.style = style;
            e.file = std::move(file);
            sets[f][style].push_back(static_cast<int>(entries.size()));
            entries.push_back(std::move(e));
        };
        for (FamilyId f : {kSysProp, kSystem})
            for (const char* file : kSystemFiles) add(f, 0, file);
        for (int f = kHelv; f <= kCourier; ++f)
            for (int st = 0; st < 4; ++st)
                for (const char* dpi : kDpis)
                    for (const char* size : kSizes)
                        add(static_cast<FamilyId>(f), st,
                            std::string(dpi) + "/" + kFamilyDesc[f].prefix + kFamilyDesc[f].styles[st] + size +
                                ".pcf.gz");
        for (int st = 0; st < 3; ++st)
            for (const char* cell : kFixedCells) {
                std::string name = std::string("misc/") + cell + kFamilyDesc[kFixed].styles[st] + ".pcf.gz";
                add(kFixed, st, name);
            }
    }

    void probe(const std::string& dir, Entry& e) {
        if (e.probed) return;
        e.probed = true;
        if (dir.empty()) return;
        auto face = PcfFace::open(dir + "/" + e.file);
        if (!face) return;
        e.present = true;
        FontMetrics m = face->metrics();
        m.face_name = kFamilyDesc[e.family].name;
        m.family = kFamilyDesc[e.family].family;
        m.fixed_pitch = m.fixed_pitch || kFamilyDesc[e.family].fixed;
        if (e.family == kSysProp) {
            // PM's default font is drawn from a bold face but is the normal
            // weight of its family: a bold request emboldens it further.
            m.weight = 400;
            m.style_name = "Normal";
        }
        // The complete metrics (widths, rules) are those of a built glyph
        // set; build one for code page 1252 and keep only its metrics.
        std::vector<SourceGlyph> src;
        face->source_glyphs(CodePage::Cp1252, src);
        e.metrics = build_glyph_set(src, m, {}, false)->metrics;
    }
};

FontMapper::FontMapper() : impl_(std::make_unique<Impl>()) {
    const char* env = std::getenv("RAVIX_FONT_DIR");
    dir_ = env ? env : "/usr/share/fonts/X11";
}

FontMapper::~FontMapper() = default;

void FontMapper::set_font_directory(std::string dir) {
    dir_ = std::move(dir);
    impl_ = std::make_unique<Impl>();
}

void FontMapper::clear_cache() { impl_->cache.clear(); }

bool FontMapper::have_packages() {
    if (impl_->have_packages < 0)
        impl_->have_packages = !dir_.empty() && file_exists(dir_ + "/" + impl_->entries[0].file);
    return impl_->have_packages == 1;
}

namespace {

// A face name may carry its style ("Helv Bold", "Tms Rmn Bold Italic", as
// font listings name faces): the style words come off the end and add to
// the request's own attributes.
std::string strip_style(std::string n, bool& bold, bool& italic) {
    auto ends = [&](std::string_view w) {
        if (n.size() <= w.size() || n.compare(n.size() - w.size(), w.size(), w) != 0) return false;
        n.resize(n.size() - w.size());
        return true;
    };
    for (bool more = true; more;) {
        more = false;
        if (ends("italic") || ends("oblique")) italic = more = true;
        if (ends("bold")) bold = more = true;
        if (ends("normal") || ends("regular")) more = true;
    }
    return n;
}

FamilyId family_for(const FontRequest& r, const std::string& n) {
    if (n == "system") return kSystem;
    if (n == "systemproportional") return kSysProp;
    if (n == "helv" || n == "helvetica" || n == "swiss" || n == "arial") return kHelv;
    if (n == "tmsrmn" || n == "times" || n == "timesroman" || n == "timesnewroman" || n == "roman")
        return kTimes;
    if (n == "courier" || n == "couriernew" || n == "modern") return kCourier;
    if (n == "fixed" || n == "terminal" || n == "systemmonospaced") return kFixed;
    if (r.pitch == Pitch::Fixed) return kCourier;
    switch (r.family) {
        case Family::Roman: return kTimes;
        case Family::Swiss: return kHelv;
        case Family::Modern: return kCourier;
        default: break;
    }
    return kSystem;
}

}  // namespace

Font FontMapper::builtin_font(CodePage cp) {
    auto key = std::make_tuple(-1, static_cast<int>(cp), false, false);
    auto& slot = impl_->cache[key];
    if (!slot) {
        std::vector<SourceGlyph> src;
        FontMetrics m;
        builtin_source(src, m);
        slot = build_glyph_set(src, m, {}, true);
    }
    Font f;
    f.glyphs_ = slot;
    f.advances_ = slot->advances;
    f.metrics_ = slot->metrics;
    return f;
}

Font FontMapper::match(const FontRequest& req) {
    Impl& im = *impl_;
    bool want_bold = req.weight >= 600;
    bool want_italic = req.italic;
    const std::string name = strip_style(lower_nospace(req.face), want_bold, want_italic);
    int index = -1;

    if (req.match > 0 && req.match <= static_cast<int>(im.entries.size())) {
        Entry& e = im.entries[req.match - 1];
        im.probe(dir_, e);
        if (e.present) index = req.match - 1;
    }
    if (index < 0 && have_packages()) {
        FamilyId fam = family_for(req, name);
        int style = (want_bold ? 1 : 0) + (want_italic ? 2 : 0);
        // Prefer the style set that has the attributes, else the nearest set
        // with fewer of them (the rest is synthesised), else regular.
        const int order[4][4] = {{0, -1, -1, -1}, {1, 0, -1, -1}, {2, 0, -1, -1}, {3, 1, 2, 0}};
        for (int k = 0; k < 4 && index < 0; ++k) {
            int st = order[style][k];
            if (st < 0) break;
            int best = -1;
            long best_score = 0;
            for (int i : im.sets[fam][st]) {
                Entry& e = im.entries[i];
                im.probe(dir_, e);
                if (!e.present) continue;
                const FontMetrics& m = e.metrics;
                int target = req.height > 0 ? req.height : req.height < 0 ? -req.height : 16;
                int have = req.height < 0 ? m.height - m.internal_leading : m.height;
                long d = std::abs(have - target);
                // Height first; below it the smaller cell, then the average width.
                long score = d * 2 + (have > target ? 1 : 0);
                score = score * 1024;
                if (req.width > 0) {
                    // Until a face has been built its average width is the
                    // font's own unweighted estimate, good enough to rank.
                    score += std::min(1023, std::abs(m.ave_char_width - req.width));
                }
                if (best < 0 || score < best_score) {
                    best = i;
                    best_score = score;
                }
            }
            index = best;
        }
    }
    if (index < 0) {
        Font f = builtin_font(req.codepage);
        if (want_bold || want_italic) {
            auto key = std::make_tuple(-1, static_cast<int>(req.codepage), want_bold, want_italic);
            auto& slot = im.cache[key];
            if (!slot) {
                std::vector<SourceGlyph> src;
                FontMetrics m;
                builtin_source(src, m);
                slot = build_glyph_set(src, m, {want_bold, want_italic}, true);
            }
            f.glyphs_ = slot;
            f.advances_ = slot->advances;
            f.metrics_ = slot->metrics;
        }
        f.metrics_.underline = req.underline;
        f.metrics_.strikeout = req.strikeout;
        return f;
    }

    Entry& e = im.entries[index];
    Synthesis syn{want_bold && e.metrics.weight < 600, want_italic && !e.metrics.italic};
    auto key = std::make_tuple(index, static_cast<int>(req.codepage), syn.bold, syn.italic);
    auto& slot = im.cache[key];
    if (!slot) {
        auto face = PcfFace::open(dir_ + "/" + e.file);
        std::vector<SourceGlyph> src;
        if (face) face->source_glyphs(req.codepage, src);
        slot = build_glyph_set(src, e.metrics, syn, false);
    }
    Font f;
    f.glyphs_ = slot;
    f.advances_ = slot->advances;
    f.metrics_ = slot->metrics;
    f.metrics_.underline = req.underline;
    f.metrics_.strikeout = req.strikeout;
    return f;
}

// The system faces come in the cells displays use; the nearest one wins.
Font FontMapper::system_face(const char* face, int height, CodePage cp) {
    FontRequest r;
    r.face = face;
    r.height = height;
    r.codepage = cp;
    return match(r);
}

Font FontMapper::system_font(int height) {
    return system_face("System", height, CodePage::Cp1252);
}

Font FontMapper::pm_default_font(int height) {
    return system_face("System Proportional", height, CodePage::Cp850);
}

namespace {

FaceInfo info_of(const Entry& e, const char* family_name) {
    FaceInfo fi;
    fi.match = e.match;
    fi.metrics = e.metrics;
    fi.metrics.face_name = family_name;
    fi.family = family_name;
    fi.face = fi.family;
    if (fi.metrics.style_name != "Normal") fi.face += " " + fi.metrics.style_name;
    return fi;
}

}  // namespace

std::vector<FaceInfo> FontMapper::public_faces(int system_cell) {
    std::vector<FaceInfo> out;
    if (!have_packages()) {
        FaceInfo fi;
        fi.match = 0;
        fi.metrics = builtin_font().metrics();
        fi.family = fi.face = fi.metrics.face_name;
        out.push_back(fi);
        return out;
    }
    // The default font first: the one system face of this display's cell.
    // The Windows system faces are the same files and are not listed again.
    const int cell = pm_default_font(system_cell).metrics().height;
    for (int i : impl_->sets[kSysProp][0]) {
        const Entry& e = impl_->entries[i];
        if (e.present && e.metrics.height == cell) {
            out.push_back(info_of(e, kFamilyDesc[kSysProp].name));
            break;
        }
    }
    for (Entry& e : impl_->entries) {
        if (e.family == kSysProp || e.family == kSystem) continue;
        impl_->probe(dir_, e);
        if (e.present) out.push_back(info_of(e, kFamilyDesc[e.family].name));
    }
    return out;
}

std::vector<FaceInfo> FontMapper::font_file_faces(std::string_view base_name) {
    std::vector<FaceInfo> out;
    if (lower_nospace(base_name) != "helv" || !have_packages()) return out;
    // Regular and bold at every size, then the two obliques.
    std::vector<std::string> files;
    for (const char* st : {"R", "B"})
        for (const char* size : kSizes) files.push_back(std::string("100dpi/helv") + st + size + ".pcf.gz");
    files.push_back("100dpi/helvO10.pcf.gz");
    files.push_back("100dpi/helvO12.pcf.gz");
    for (const std::string& f : files) {
        for (Entry& e : impl_->entries) {
            if (e.file != f || e.family != kHelv) continue;
            impl_->probe(dir_, e);
            if (e.present) out.push_back(info_of(e, "Helv"));
            break;
        }
    }
    return out;
}

FontMapper& font_mapper() {
    static FontMapper m;
    return m;
}

}  // namespace raster
