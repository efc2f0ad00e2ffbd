#!/usr/bin/env python3
"""Draws the program's pictures and writes them as XBM files beside this script.

Every picture is built from a few shapes (discs, rings, thick lines, boxes,
polygons and a 5x7 block alphabet) on a boolean canvas, then stored with the
polarity its user expects: in a bitmap a 1 bit is white when it is copied to
the screen with the default colours, in an icon or cursor image a 1 bit is
black and the mask marks the opaque pixels.

    python3 draw.py            # rewrite the .xbm files
    python3 draw.py --png DIR  # also write PNG previews into DIR
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

FONT = {  # 5 x 7 block letters, rows top to bottom, '#' is ink
    'A': [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'B': ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    'E': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    'K': ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    'L': ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    'N': ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    'O': [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'R': ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    'S': [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    'V': ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[False] * w for _ in range(h)]

    def set(self, x, y, v=True):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = v

    def each(self, test, v=True):
        for y in range(self.h):
            for x in range(self.w):
                if test(x + 0.5, y + 0.5):
                    self.px[y][x] = v

    def disc(self, cx, cy, r, v=True):
        self.each(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, v)

    def ring(self, cx, cy, r, width, v=True):
        self.each(lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, v)

    def box(self, x0, y0, x1, y1, v=True):  # half-open
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = v

    def frame(self, x0, y0, x1, y1, t, v=True):
        self.box(x0, y0, x1, y0 + t, v)
        self.box(x0, y1 - t, x1, y1, v)
        self.box(x0, y0, x0 + t, y1, v)
        self.box(x1 - t, y0, x1, y1, v)

    def line(self, x0, y0, x1, y1, width, v=True):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        half = width / 2.0

        def near(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= half * half
        self.each(near, v)

    def polygon(self, pts, v=True):
        def inside(x, y):
            c = False
            n = len(pts)
            for i in range(n):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    c = not c
            return c
        self.each(inside, v)

    def text(self, s, x, y, scale, v=True, gap=1):
        for ch in s:
            rows = FONT.get(ch)
            if rows:
                for j, row in enumerate(rows):
                    for i, c in enumerate(row):
                        if c == '#':
                            self.box(x + i * scale, y + j * scale, x + (i + 1) * scale, y + (j + 1) * scale, v)
            x += (5 + gap) * scale

    @staticmethod
    def text_width(s, scale, gap=1):
        return len(s) * (5 + gap) * scale - gap * scale

    def invert(self):
        for row in self.px:
            for x in range(len(row)):
                row[x] = not row[x]
        return self


def stopwatch(c, cx, cy, r, stroke, ticks=True):
    """A stopwatch face: crown, two side buttons, ring, ticks and hands."""
    c.box(int(cx - r * 0.18), int(cy - r - r * 0.42), int(cx + r * 0.18) + 1, int(cy - r * 0.9))   # crown
    c.box(int(cx - r * 0.32), int(cy - r - r * 0.55), int(cx + r * 0.32) + 1, int(cy - r - r * 0.38))
    for side in (-1, 1):  # side buttons at 45 degrees
        a = math.radians(90 + side * 45)
        c.line(cx + math.cos(a) * r * 0.95, cy - math.sin(a) * r * 0.95,
               cx + math.cos(a) * r * 1.22, cy - math.sin(a) * r * 1.22, stroke * 1.6)
    c.ring(cx, cy, r, stroke)
    if ticks:
        for k in range(12):
            a = math.radians(k * 30)
            inner = r - stroke - (r * 0.22 if k % 3 == 0 else r * 0.12)
            c.line(cx + math.sin(a) * inner, cy - math.cos(a) * inner,
                   cx + math.sin(a) * (r - stroke), cy - math.cos(a) * (r - stroke), max(1.0, stroke * 0.6))
    a = math.radians(50)   # second hand at ten to two
    c.line(cx, cy, cx + math.sin(a) * r * 0.72, cy - math.cos(a) * r * 0.72, max(1.2, stroke * 0.7))
    c.line(cx, cy, cx, cy - r * 0.5, max(1.5, stroke * 0.9))   # minute hand at twelve
    c.disc(cx, cy, max(1.5, stroke * 0.9))


def kelvane_emblem(c, cx, cy, r, stroke):
    """A diamond holding a block K: the emblem of the Kelvane logos."""
    c.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)])
    inner = r - stroke * 1.5
    c.polygon([(cx, cy - inner), (cx + inner, cy), (cx, cy + inner), (cx - inner, cy)], False)
    k = inner * 0.55
    c.line(cx - k * 0.55, cy - k, cx - k * 0.55, cy + k, stroke * 1.3)
    c.line(cx - k * 0.5, cy + k * 0.1, cx + k * 0.6, cy - k, stroke * 1.1)
    c.line(cx - k * 0.2, cy - k * 0.2, cx + k * 0.65, cy + k, stroke * 1.1)


def draw_stopwatch_bitmap():
    c = Canvas(64, 64)
    stopwatch(c, 32, 36, 24, 3.2)
    return c


def draw_icon(bold):
    """The program icon: a bar chart racing a stopwatch, in a rounded frame."""
    c = Canvas(64, 64)
    t = 4 if bold else 2
    c.frame(1, 1, 63, 63, t)
    for i, hgt in enumerate((14, 24, 34)):   # the bars
        x = 7 + i * 9
        c.box(x, 57 - hgt, x + (7 if bold else 6), 57)
    c.box(5, 57, 59, 57 + (3 if bold else 2))  # base line
    stopwatch(c, 44, 24, 13 if bold else 14, 3.0 if bold else 2.0, ticks=not bold)
    mask = Canvas(64, 64)
    mask.box(0, 0, 64, 64)
    for x, y in ((0, 0), (63, 0), (0, 63), (63, 63)):   # clipped corners
        mask.set(x, y, False)
    return c, mask


def draw_cursor():
    c = Canvas(32, 32)
    mask = Canvas(32, 32)
    mask.disc(16, 17, 12.5)
    mask.box(12, 1, 21, 6)
    stopwatch(c, 16, 17, 11.5, 2.0, ticks=False)
    c.box(13, 1, 20, 3)
    return c, mask


def draw_kelvane_small_mark():
    """37 x 55: the emblem above the letters K and L."""
    c = Canvas(37, 55)
    kelvane_emblem(c, 18.5, 17, 16.5, 2.2)
    c.text("KL", 18 - Canvas.text_width("KL", 2) // 2 + 1, 38, 2)
    return c


def draw_orl_logo():
    c = Canvas(64, 64)
    c.ring(32, 32, 31, 3)
    c.ring(32, 32, 26, 1.2)
    c.text("ORL", 32 - Canvas.text_width("ORL", 2) // 2, 25, 2)
    return c


def draw_kelvane_logo(w, h, scale, stroke, framed):
    c = Canvas(w, h)
    if framed:
        c.frame(0, 0, w, h, max(1, stroke // 2))
    r = min(w, h) * 0.33
    cy = int(h * 0.36)
    kelvane_emblem(c, w / 2, cy, r, stroke)
    word = "KELVANE"
    ty = int(cy + r + scale * 3)
    c.text(word, (w - Canvas.text_width(word, scale)) // 2, ty, scale)
    ty += 9 * scale
    c.box(int(w * 0.12), ty - scale, w - int(w * 0.12), ty, True)
    c.text("LABS", (w - Canvas.text_width("LABS", scale)) // 2, ty + scale, scale)
    return c


def xbm(name, canvas, one_is_ink):
    lines = ["#define %s_width %d" % (name, canvas.w), "#define %s_height %d" % (name, canvas.h),
             "static const unsigned char %s_bits[] = {" % name]
    data = []
    for row in canvas.px:
        for b in range(0, canvas.w, 8):
            v = 0
            for i in range(8):
                x = b + i
                if x < canvas.w and (row[x] == one_is_ink):
                    v |= 1 << i
            data.append(v)
    for i in range(0, len(data), 12):
        lines.append("   " + ", ".join("0x%02x" % v for v in data[i:i + 12]) + ",")
    lines.append("};")
    with open(os.path.join(HERE, name + ".xbm"), "w") as f:
        f.write("\n".join(lines) + "\n")


def png(path, canvas, ink=(0, 0, 0), paper=(255, 255, 255)):
    raw = b""
    for row in canvas.px:
        raw += b"\0" + b"".join(bytes(ink if p else paper) for p in row)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    preview = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--png" else None
    hires, hires_mask = draw_icon(bold=False)
    lores, lores_mask = draw_icon(bold=True)
    cursor, cursor_mask = draw_cursor()
    pictures = [
        # name, canvas, 1 bits are ink?  Bitmaps: ink = 0 (shows in the text colour,
        # or in the background colour where the program swaps them, as for KelvaneLogo).
        ("StopWatch", draw_stopwatch_bitmap(), False),
        ("KelvaneLogo", draw_kelvane_small_mark(), True),
        ("ORLLogo", draw_orl_logo(), False),
        ("SmallKelvaneLogo", draw_kelvane_logo(87, 116, 2, 4, False), False),
        ("BigKelvaneLogo", draw_kelvane_logo(215, 291, 4, 9, True), False),
        ("HiresBenchIcon", hires, True), ("HiresBenchIcon_mask", hires_mask, True),
        ("LoResBenchIcon", lores, True), ("LoResBenchIcon_mask", lores_mask, True),
        ("BenchCursor", cursor, True), ("BenchCursor_mask", cursor_mask, True),
    ]
    for name, canvas, one_is_ink in pictures:
        xbm(name, canvas, one_is_ink)
        if preview:
            os.makedirs(preview, exist_ok=True)
            png(os.path.join(preview, name + ".png"), canvas)


if __name__ == "__main__":
    main()
