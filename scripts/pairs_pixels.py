#!/usr/bin/env python3
"""Checks by hand that the rows scripts/ravix_results/pairs.csv pairs draw
alike: for each pair, the pixels of its loop picture (the screen at the end
of the loop, first run) that are not white below the menu bar, in bench's
and in tallix's picture of one results folder of both programs.

  scripts/pairs_pixels.py FOLDER

Equal counts say both drew the same shapes at the same sizes; a source of
other content (each program's own stopwatch picture) or a client area of
another height shows as a steady ratio. A pair whose counts part by more
than 10% is marked. Pure Python: about 0.2 s a picture.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ravix_results import measurements, pairs  # noqa: E402


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB PNG as the
    platform writes them."""
    with open(path, "rb") as f:
        data = f.read()
    w, h, depth, kind = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or kind != 2:
        raise ValueError(f"{path}: not 8-bit RGB")
    i, idat = 8, b""
    while i < len(data):
        n, tag = struct.unpack(">I4s", data[i:i + 8])
        if tag == b"IDAT":
            idat += data[i + 8:i + 8 + n]
        i += 12 + n
    raw, stride, rows = zlib.decompress(idat), w * 3, []
    prev, p = bytearray(stride), 0
    for _ in range(h):
        kind, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - 3] if x >= 3 else 0
            b = prev[x]
            c = prev[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def drawn(path):
    """Pixels that are not white below the menu bar's lower edge (the last
    dark line across the top 80 rows)."""
    w, h, rows = read_png(path)
    top = 0
    for y in range(min(80, h)):
        r = rows[y]
        if all(max(r[x * 3:x * 3 + 3]) < 64 for x in range(5, w - 5, 7)):
            top = y + 1
    white = b"\xff\xff\xff"
    return sum(sum(1 for x in range(0, w * 3, 3) if rows[y][x:x + 3] != white)
               for y in range(top, h))


def main(folder):
    found = {}
    for name in ("bench", "tallix"):
        d = os.path.join(folder, name)
        _, rows = measurements.load_rows(d)
        found[name] = (d, {(r.section, r.label): r for r in rows})
    counts = {}
    parted = 0
    for bs, bl, ts, tl in pairs.load():
        shown = []
        for name, key in (("bench", (bs, bl)), ("tallix", (ts, tl))):
            d, by_key = found[name]
            r = by_key.get(key)
            pic = os.path.join(d, r.picture) if r and r.picture else None
            if pic and pic not in counts:
                counts[pic] = drawn(pic)
            shown.append(counts.get(pic))
        b, t = shown
        ratio = t / b if b and t else 0
        mark = "  <- parted" if b and t and abs(ratio - 1) > 0.10 else ""
        parted += bool(mark)
        print(f"{bs}: {bl}  GDI {b}  GPI {t}  {ratio:.2f}{mark}")
    print(f"{parted} pairs parted by more than 10%")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    try:
        main(sys.argv[1])
    except (measurements.FolderError, OSError, ValueError) as e:
        print(f"pairs_pixels: {e}", file=sys.stderr)
        sys.exit(2)
