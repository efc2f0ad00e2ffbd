"""One-bit pictures for the programs' resources: a boolean canvas, its shapes and
a 5x7 block alphabet, and writers for XBM data and PNG previews.

Both programs' images/draw.py draw their pictures with it and keep what is
their own: the pictures, and the polarity each picture is stored with.
Shapes are decided at pixel centres, so a picture does not depend on where
the canvas was rasterised.
"""
import os
import struct
import sys
import zlib

FONT = {  # 5 x 7 block letters, rows top to bottom, '#' is ink
    'A': [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'B': ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    'E': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    'I': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    'K': ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    'L': ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    'M': ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    'N': ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    'O': [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'P': ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    'R': ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    'S': [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    'T': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    'V': ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    'X': ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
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

    def box(self, x0, y0, x1, y1, v=True):  # half-open; fractional corners are truncated
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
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

    def centred_text(self, s, y, scale, v=True):
        self.text(s, (self.w - Canvas.text_width(s, scale)) // 2, y, scale, v)

    @staticmethod
    def text_width(s, scale, gap=1):
        return len(s) * (5 + gap) * scale - gap * scale


def write_xbm(folder, name, canvas, one_is_ink=True):
    """name.xbm in folder: rows top first, the leftmost pixel in the low bit of
    each byte; a 1 bit is ink, or paper where `one_is_ink` is False."""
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
    with open(os.path.join(folder, name + ".xbm"), "w") as f:
        f.write("\n".join(lines) + "\n")


def write_png(path, canvas, ink=(0, 0, 0), paper=(255, 255, 255)):
    raw = b""
    for row in canvas.px:
        raw += b"\0" + b"".join(bytes(ink if p else paper) for p in row)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def preview_folder():
    """The folder of `--png DIR` on the command line, created; None without it."""
    folder = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--png" else None
    if folder:
        os.makedirs(folder, exist_ok=True)
    return folder
