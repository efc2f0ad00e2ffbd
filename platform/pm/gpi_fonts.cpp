// Public and private fonts: GpiLoadFonts, GpiUnloadFonts, GpiQueryFonts.
//
// The public fonts are the faces of the engine's face mapper. A font file
// brings private fonts: this platform's font files are small text
// containers (gpi_fonts.h) naming a set of the mapper's bitmap faces, so the
// faces themselves come from the installed font packages. A file that is
// missing or not of this format fails to load, as on the platform, and
// changes nothing.
#include "gpi_fonts.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "dos_files.h"
#include "gpi_objects.h"
#include "host/files.h"
#include "host/machine.h"

namespace pm::gpi {
namespace {

struct LoadedFile {
    std::string path;  // host path, for unloading
    std::vector<raster::FaceInfo> faces;
};

std::vector<LoadedFile>& loaded() {
    static std::vector<LoadedFile> files;
    return files;
}

bool name_matches(const raster::FaceInfo& f, std::string_view name) {
    auto eq = [](std::string_view a, const std::string& b) {
        return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
    };
    return eq(name, f.family) || eq(name, f.face);
}

// The public faces of this display, its default font first.
std::vector<raster::FaceInfo> public_faces() {
    return raster::font_mapper().public_faces(host::machine().display().system_font_height);
}

}  // namespace

std::string font_file_set(std::string_view contents) {
    std::istringstream in{std::string(contents)};
    std::string line;
    if (!std::getline(in, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != "RAVIX-FONTS 1") return {};
    std::string set;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("set ", 0) == 0) set = line.substr(4);
    }
    return set;
}

bool face_known(std::string_view name) {
    for (const raster::FaceInfo& f : public_faces())
        if (name_matches(f, name)) return true;
    for (const LoadedFile& lf : loaded())
        for (const raster::FaceInfo& f : lf.faces)
            if (name_matches(f, name)) return true;
    return false;
}

}  // namespace pm::gpi

namespace g = pm::gpi;

BOOL APIENTRY GpiLoadFonts(HAB, PSZ pszFilename) {
    g::tick();
    if (!pszFilename) return FALSE;
    std::string path = pm::dos::host_path(pszFilename);
    if (path.empty()) return FALSE;
    for (const g::LoadedFile& lf : g::loaded())
        if (lf.path == path) return TRUE;  // loaded already
    // A regular file only (a FIFO would block), and a bounded one.
    host::FileText file = host::read_regular_file(path, 1u << 20);
    if (file.status != host::ReadStatus::Ok) return FALSE;
    std::string set = g::font_file_set(file.text);
    if (set.empty()) return FALSE;
    std::vector<raster::FaceInfo> faces = raster::font_mapper().font_file_faces(set);
    if (faces.empty()) return FALSE;
    g::loaded().push_back({path, std::move(faces)});
    return TRUE;
}

BOOL APIENTRY GpiUnloadFonts(HAB, PSZ pszFilename) {
    g::tick();
    if (!pszFilename) return FALSE;
    std::string path = pm::dos::host_path(pszFilename);
    auto& files = g::loaded();
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it->path == path) {
            files.erase(it);
            return TRUE;
        }
    return FALSE;
}

LONG APIENTRY GpiQueryFonts(HPS hps, ULONG flOptions, PSZ pszFacename, PLONG plReqFonts,
                            LONG lMetricsLength, PFONTMETRICS afmMetrics) {
    g::tick();
    if (!pm::gpi::get_ps(hps) || !plReqFonts || lMetricsLength < 0) return GPI_ALTERROR;
    std::vector<const raster::FaceInfo*> list;
    std::vector<raster::FaceInfo> pub;
    if (flOptions & QF_PUBLIC) pub = g::public_faces();
    for (const raster::FaceInfo& f : pub)
        if (!pszFacename || g::name_matches(f, pszFacename)) list.push_back(&f);
    if (flOptions & QF_PRIVATE)
        for (const g::LoadedFile& lf : g::loaded())
            for (const raster::FaceInfo& f : lf.faces)
                if (!pszFacename || g::name_matches(f, pszFacename)) list.push_back(&f);
    LONG want = std::max<LONG>(*plReqFonts, 0);
    LONG give = std::min<LONG>(want, static_cast<LONG>(list.size()));
    if (give > 0 && !afmMetrics) return GPI_ALTERROR;
    const size_t len = static_cast<size_t>(std::min<LONG>(lMetricsLength, sizeof(FONTMETRICS)));
    for (LONG i = 0; i < give; ++i) {
        const raster::FaceInfo& f = *list[static_cast<size_t>(i)];
        FONTMETRICS fm;
        g::fill_metrics(fm, f.metrics, f.family.c_str(), f.face.c_str(), f.match);
        // Records are lMetricsLength bytes apart, as the caller laid them out.
        std::memcpy(reinterpret_cast<char*>(afmMetrics) +
                        static_cast<size_t>(i) * static_cast<size_t>(lMetricsLength),
                    &fm, len);
    }
    *plReqFonts = give;
    return static_cast<LONG>(list.size()) - give;
}
