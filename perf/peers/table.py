#!/usr/bin/env python3
"""The table of perf/compare-peers.sh, from the raw files of its rounds.

    table.py RAW_DIR ROUNDS

RAW_DIR holds, for each round k: engine-k.json (engine_perf's JSON output),
probe-k.txt (peer_probe's lines: source figure us pels) and x-k.txt (the X
server: key us). Every ratio is taken within one round, then summarised as the
median over the rounds with the smallest and largest beside it; times are the
medians of each source's times.
"""
import json
import os
import statistics
import sys

# figure, engine_perf benchmark, peer_probe figure, X server key, engine_perf's in-process limit
FIGURES = [
    ("fill 500x500, 8-bit", "BM_fill/solid_i8_500", "fill500_i8", "x11perf.rect500.8.full", "BM_memset/i8_500"),
    ("fill 500x500, 32-bit", "BM_fill/solid_x32_500", "fill500_x32", "x11perf.rect500.24", "BM_memset/x32_500"),
    ("screen fill 640x480x8", "BM_fill_screen/solid_i8", "screen_i8", "xprobe.fill.screen.solid.8",
     "BM_memset_screen/i8_640x480"),
    ("screen fill 1024x768x32", "BM_fill_screen/solid_x32", "screen_x32", "xprobe.fill.screen.solid.24", None),
    ("copy 500x500, 8-bit", "BM_copy/i8_500", "copy500_i8", "x11perf.copywinwin500.8.full", "BM_memcpy/i8_500"),
    ("copy 500x500, 32-bit", "BM_copy/x32_500", "copy500_x32", "x11perf.copywinwin500.24", "BM_memcpy/x32_500"),
    ("scroll 500x500 by 1, 8-bit", "BM_scroll/i8_500_by1", "scroll500_i8", "x11perf.scroll500.8.full",
     "BM_memmove_scroll/i8_500"),
    ("scroll 500x500 by 1, 32-bit", "BM_scroll/x32_500_by1", "scroll500_x32", "x11perf.scroll500.24",
     "BM_memmove_scroll/x32_500"),
    ("thin line 100 px, 8-bit", "BM_seg/seg100_i8", "seg100_i8", "x11perf.seg100.8.full", "BM_limit_line/seg100_i8"),
    ("thin line 100 px, 32-bit", "BM_seg/seg100_x32", "seg100_x32", "x11perf.seg100.24", "BM_limit_line/seg100_x32"),
    # Xvfb has no 1-bit screen: its 8-bit line stands in.
    ("thin line 100 px, 1-bit (X: 8-bit)", "BM_seg/seg100_mono", "seg100_mono", "x11perf.seg100.8.full", None),
    ("thin line 500 px, 8-bit", "BM_seg/seg500_i8", "seg500_i8", "x11perf.seg500.8.full", "BM_limit_line/seg500_i8"),
    ("thin line 500 px, 32-bit", "BM_seg/seg500_x32", "seg500_x32", "x11perf.seg500.24", "BM_limit_line/seg500_x32"),
    ("circle outline d=100, 8-bit", "BM_circle/circle100_i8", "circle100_i8", "x11perf.circle100.8.full",
     "BM_limit_spans/circle100_i8"),
    ("circle outline d=100, 32-bit", "BM_circle/circle100_x32", "circle100_x32", "x11perf.circle100.24",
     "BM_limit_spans/circle100_x32"),
    ("filled ellipse 100x76, 8-bit", "BM_fellipse/fellipse100_i8", "fellipse100_i8", "x11perf.fellipse100.8.full",
     "BM_limit_spans/fellipse100_i8"),
    ("filled ellipse 100x76, 32-bit", "BM_fellipse/fellipse100_x32", "fellipse100_x32", "x11perf.fellipse100.24",
     "BM_limit_spans/fellipse100_x32"),
    ("filled ellipse 200x120 (GDI, VGA)", "BM_gdi_ellipse200x120", "fellipse200x120_i8", "xprobe.fellipse200x120.8",
     None),
    ("star even-odd (GDI, VGA)", "BM_gdi_star_polygon/alternate", "star_evenodd_i8", "xprobe.star5.evenodd.8", None),
    ("star winding (GDI, VGA)", "BM_gdi_star_polygon/winding", "star_winding_i8", "xprobe.star5.winding.8", None),
]
PEERS = ("X", "cairo", "pixman")

# Figures drawn through GPI and through the engine alone (gpi_perf.cpp), and
# the nearest GDI figure of gdi_perf.cpp where there is one: those GDI
# figures draw on the VGA screen, their pels are not checked against GPI's.
GPI_OVER_ENGINE = [
    ("line 600", "BM_gpi_line600", "BM_raster_line600", "BM_gdi_lineto600"),
    ("mono 64x64 block transfer", "BM_gpi_bitblt_mono64", "BM_raster_bitblt_mono64", "BM_gdi_bitblt_mono64"),
    ("box fill", "BM_gpi_box_fill", "BM_raster_box_fill", None),
    ("full arc r=100", "BM_gpi_fullarc100", "BM_raster_fullarc100", None),
    ("text 80", "BM_gpi_charstringat80", "BM_raster_text80", "BM_gdi_textout80"),
    ("polymarker 100", "BM_gpi_polymarker100", "BM_raster_marker100", None),
]
# GPI/GDI pairs the figures should have, looked for as BM_pair/gpi_<name>;
# the table names those engine_perf does not measure yet.
WANTED_PAIRS = [
    ("partial arc", "arc"), ("pattern fill", "pattern"), ("polyline", "polyline"),
    ("pattern block transfer against PatBlt", "patblt"), ("stretch", "stretch"), ("opaque text", "text80_opaque"),
    ("clipped output", "clip"), ("screen-to-screen 64x64 block transfer", "blt64"), ("winding star", "star"),
    ("line 600", "line"), ("mono 64x64 block transfer", "mono"),
]


def engine_times(path):
    """{benchmark: us} (medians where repeated) and {benchmark: error}."""
    times, errors = {}, {}
    if not os.path.exists(path):
        return times, errors
    with open(path) as f:
        data = json.load(f)
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    for b in data.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("error_occurred"):
            errors[name] = b.get("error_message", "error")
            continue
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("run_type") == "aggregate" or name not in times:
            times[name] = b["real_time"] * scale[b.get("time_unit", "ns")]
        if name.startswith("BM_uneven/"):
            errors[name] = "%d of %d pels differ" % (b.get("differ", 0), b.get("pels_gpi", 0))
    return times, errors


def probe_lines(path):
    """{(source, figure): (us or None, pels)}."""
    out = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                p = line.split()
                if len(p) == 4:
                    out[(p[0], p[1])] = (None if p[2] == "-" else float(p[2]), int(p[3]))
    return out


def keyed(path):
    out = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                p = line.split()
                if len(p) == 2:
                    out[p[0]] = float(p[1])
    return out


def spread(values):
    if not values:
        return "-"
    return "%.2f (%.2f-%.2f)" % (statistics.median(values), min(values), max(values))


def us(values):
    return "%.3f" % statistics.median(values) if values else "-"


def main():
    raw, rounds = sys.argv[1], int(sys.argv[2])
    runs = []
    for k in range(1, rounds + 1):
        times, errors = engine_times(os.path.join(raw, "engine-%d.json" % k))
        runs.append({"engine": times, "errors": errors, "probe": probe_lines(os.path.join(raw, "probe-%d.txt" % k)),
                     "x": keyed(os.path.join(raw, "x-%d.txt" % k))})
    load = os.path.join(raw, "load.txt")
    if os.path.exists(load):
        with open(load) as f:
            print("# load average (1, 5, 15 min) at each round's start and end: " +
                  "; ".join(" ".join(l.split()[2:]) for l in f if l.strip()))

    cols = ("figure", "ours", "limit", "X", "cairo", "pixman", "ours/limit", "ours/best peer", "best",
            "ours/limit in-proc", "pels ours/limit/cairo/pixman")
    rows = []
    for label, bench, fig, xkey, inproc in FIGURES:
        t = {c: [] for c in ("ours", "limit", "inproc") + PEERS}
        r_limit, r_peer, r_inproc, best = [], [], [], {}
        pels = {}
        for run in runs:
            probe = run["probe"]
            ours = run["engine"].get(bench)
            got = {"limit": probe.get(("limit", fig), (None, 0))[0], "X": run["x"].get(xkey),
                   "cairo": probe.get(("cairo", fig), (None, 0))[0],
                   "pixman": probe.get(("pixman", fig), (None, 0))[0],
                   "inproc": run["engine"].get(inproc) if inproc else None}
            for src in ("ours", "limit", "cairo", "pixman"):
                if (src, fig) in probe:
                    pels.setdefault(src, probe[(src, fig)][1])
            if ours is not None:
                t["ours"].append(ours)
            for c, v in got.items():
                if v:
                    t[c].append(v)
            if ours is None:
                continue
            if got["limit"]:
                r_limit.append(ours / got["limit"])
            if got["inproc"]:
                r_inproc.append(ours / got["inproc"])
            peers = {p: got[p] for p in PEERS if got[p]}
            if peers:
                p = min(peers, key=peers.get)
                best[p] = best.get(p, 0) + 1
                r_peer.append(ours / peers[p])
        counts = "/".join(str(pels[s]) if s in pels else "-" for s in ("ours", "limit", "cairo", "pixman"))
        if "ours" in pels and any(abs(v - pels["ours"]) > 0.02 * pels["ours"] for v in pels.values()):
            counts += " *"
        rows.append((label, us(t["ours"]), us(t["limit"]), us(t["X"]), us(t["cairo"]), us(t["pixman"]),
                     spread(r_limit), spread(r_peer), max(best, key=best.get) if best else "-", spread(r_inproc),
                     counts))
    widths = [max(len(str(r[i])) for r in rows + [cols]) for i in range(len(cols))]
    line = lambda r: "  ".join(str(v).ljust(widths[i]) if i in (0, 8, 10) else str(v).rjust(widths[i])
                               for i, v in enumerate(r))
    print("# microseconds per operation (medians over rounds); ratios: our time / theirs, median (min-max)")
    print(line(cols))
    for r in rows:
        print(line(r))
    print("# * a source lights more than 2% more or fewer pixels than ours (see the pels column)")

    print()
    print("# the same pels through GPI and through GDI (engine_perf's BM_pair, pels checked before timing)")
    names = sorted({n[len("BM_pair/gpi_"):] for run in runs for n in list(run["engine"]) + list(run["errors"])
                    if n.startswith("BM_pair/gpi_")})
    print("%-24s %10s %10s  %s" % ("pair", "GPI us", "GDI us", "GPI/GDI"))
    for n in names:
        g, w, r, err = [], [], [], None
        for run in runs:
            a, b = run["engine"].get("BM_pair/gpi_" + n), run["engine"].get("BM_pair/gdi_" + n)
            err = err or run["errors"].get("BM_pair/gpi_" + n) or run["errors"].get("BM_pair/gdi_" + n)
            if a and b:
                g.append(a), w.append(b), r.append(a / b)
        print("%-24s %10s %10s  %s" % (n, us(g), us(w), spread(r) if r else "error: %s" % err))
    missing = [what for what, key in WANTED_PAIRS if not any(key in n for n in names)]
    print("# not measured as checked pairs yet: " + (", ".join(missing) if missing else "none"))
    uneven = sorted({(n.split("/")[1], e) for run in runs for n, e in run["errors"].items()
                     if n.startswith("BM_uneven/")})
    for n, e in uneven:
        print("# uneven (the two interfaces' rules light other pels, not timed): %s, %s" % (n, e))

    print()
    print("# GPI over the engine alone (gpi_perf.cpp: the GPI call and the raster call it comes to);")
    print("# GDI: the nearest gdi_perf.cpp figure, on the VGA screen, pels not checked against GPI's")
    print("%-28s %10s %10s %10s  %-18s %s" % ("figure", "GPI us", "engine us", "GDI us", "GPI/engine",
                                             "GPI/GDI (unchecked)"))
    for label, a, b, c in GPI_OVER_ENGINE:
        g, e, w, r, rw = [], [], [], [], []
        for run in runs:
            x, y, z = run["engine"].get(a), run["engine"].get(b), run["engine"].get(c) if c else None
            if x and y:
                g.append(x), e.append(y), r.append(x / y)
            if x and z:
                w.append(z), rw.append(x / z)
        print("%-28s %10s %10s %10s  %-18s %s" % (label, us(g), us(e), us(w), spread(r), spread(rw)))


if __name__ == "__main__":
    main()
