#!/usr/bin/env python3
"""Draws tallix's pictures and writes them beside this script.

Every picture is built from a few shapes (discs, rings, thick lines, boxes,
polygons and a 5x7 block alphabet) on the boolean canvas of
scripts/mono_pictures.py, where True is ink. Monochrome bitmaps are stored
with 1 bits as ink: the platform draws set bits in the foreground colour and
clear bits in the background colour (the logo shows white on red, bitmap 500
black on white). Pointers are stored as an image (1 = black) and a mask
(1 = opaque), with their hot spot.
The image of the Image Data test goes out as C data, one bit a pel, the
leftmost pel in the high bit, top row first.

    python3 draw.py            # rewrite the files
    python3 draw.py --png DIR  # also write PNG previews into DIR
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing left behind in scripts/
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
from mono_pictures import Canvas, preview_folder, write_png, write_xbm  # noqa: E402


def gauge(c, cx, cy, r, stroke, needle_deg):
    """A speed gauge: an arc of ticks over the lower gap, a needle and its hub."""
    c.ring(cx, cy, r, stroke)
    c.box(cx - r, cy + r * 0.55, cx + r + 1, cy + r + 1, False)   # open at the bottom
    for k in range(9):
        a = math.radians(-210 + k * 30)
        c.line(cx + math.cos(a) * (r - stroke * 2.4), cy + math.sin(a) * (r - stroke * 2.4),
               cx + math.cos(a) * (r - stroke), cy + math.sin(a) * (r - stroke), max(1.0, stroke * 0.7))
    a = math.radians(needle_deg)
    c.line(cx, cy, cx + math.cos(a) * r * 0.78, cy + math.sin(a) * r * 0.78, max(1.4, stroke * 0.9))
    c.disc(cx, cy, max(1.6, stroke * 1.1))


def emblem(c, cx, cy, r, stroke):
    """The Kelvane emblem as tallix shows it: a hexagon holding a block K."""
    pts = [(cx + r * math.cos(math.radians(90 + 60 * k)), cy - r * math.sin(math.radians(90 + 60 * k)))
           for k in range(6)]
    c.polygon(pts)
    inner = r - stroke * 1.6
    pts = [(cx + inner * math.cos(math.radians(90 + 60 * k)), cy - inner * math.sin(math.radians(90 + 60 * k)))
           for k in range(6)]
    c.polygon(pts, False)
    k = inner * 0.55
    c.line(cx - k * 0.55, cy - k, cx - k * 0.55, cy + k, stroke * 1.3)
    c.line(cx - k * 0.5, cy + k * 0.1, cx + k * 0.6, cy - k, stroke * 1.1)
    c.line(cx - k * 0.2, cy - k * 0.2, cx + k * 0.65, cy + k, stroke * 1.1)


def draw_gauge_bitmap():   # 500: the source image of the BitBlt tests
    c = Canvas(64, 64)
    c.frame(0, 0, 64, 64, 2)
    gauge(c, 32, 34, 25, 3.0, -40)
    c.box(20, 54, 44, 58)
    return c


def draw_logo(w, h, scale, stroke):   # 561, 562
    c = Canvas(w, h)   # no frame: the background colour fills the whole rectangle
    r = min(w, h) * 0.3
    cy = int(h * 0.3)
    emblem(c, w / 2, cy, r, stroke)
    ty = int(cy + r + scale * 4)
    c.centred_text("KELVANE", ty, scale)
    ty += 9 * scale
    c.box(int(w * 0.14), ty - scale, w - int(w * 0.14), ty)
    c.centred_text("LABS", ty + scale, scale)
    ty += 11 * scale
    if ty + 8 * scale < h:   # the large logo has room for the platform's letters
        c.centred_text("PM", ty, scale)
    return c


def draw_emblem_bitmap():   # 560: left of the about text
    c = Canvas(64, 64)
    emblem(c, 32, 32, 30, 3)
    return c


def draw_orl_bitmap():   # 558: right of the about text
    c = Canvas(64, 64)
    c.ring(32, 32, 31, 3)
    c.ring(32, 32, 25, 1.2)
    c.text("ORL", 32 - Canvas.text_width("ORL", 2) // 2, 25, 2)
    return c


def draw_tower_bitmap():   # 559: the picture of the test dialog, 50 x 99
    c = Canvas(50, 99)
    c.frame(0, 0, 50, 99, 1)
    c.disc(25, 80, 13)                       # the bulb of a thermometer
    c.box(19, 8, 32, 80)
    c.disc(25, 9, 6.5)
    c.box(22, 12, 29, 78, False)
    c.box(23, 40, 28, 80)                    # the column, two thirds up
    c.disc(25, 80, 9, False)
    c.disc(25, 80, 6)
    for k in range(8):                       # the scale
        y = 16 + k * 8
        c.box(34, y, 42 if k % 2 == 0 else 38, y + 2)
    return c


def draw_test_image():   # the Image Data test: 32 x 32
    c = Canvas(32, 32)
    c.ring(16, 16, 15.5, 2)
    c.disc(16, 16, 4)
    c.line(4, 4, 28, 28, 2)
    c.line(4, 28, 28, 4, 2)
    c.box(0, 0, 6, 6)
    return c


def draw_program_icon():   # pointer 1: a window with a rising bar chart and a gauge
    c = Canvas(32, 32)
    m = Canvas(32, 32)
    m.box(0, 1, 32, 31)
    c.frame(0, 1, 32, 31, 2)
    c.box(0, 1, 32, 7)                       # title bar
    c.box(3, 3, 29, 5, False)
    for i, hgt in enumerate((6, 11, 16)):
        c.box(4 + i * 5, 27 - hgt, 8 + i * 5, 27)
    gauge(c, 24, 17, 6.5, 1.2, -50)
    return c, m


def draw_test_pointer():   # pointer 555: an hourglass, hot spot in its waist
    c = Canvas(32, 32)
    m = Canvas(32, 32)
    glass = [(7, 3), (25, 3), (25, 6), (17.5, 16), (25, 26), (25, 29), (7, 29), (7, 26), (14.5, 16), (7, 6)]
    m.polygon(glass)
    m.box(5, 1, 27, 4)
    m.box(5, 28, 27, 31)
    c.box(5, 1, 27, 4)
    c.box(5, 28, 27, 31)
    c.polygon(glass)
    inner = [(10, 5), (22, 5), (22, 6.5), (16.8, 15), (22, 24.5), (22, 27), (10, 27), (10, 24.5), (15.2, 15),
             (10, 6.5)]
    c.polygon(inner, False)
    c.polygon([(12, 8), (20, 8), (16, 14)])   # sand above
    c.polygon([(16, 20), (21, 26.5), (11, 26.5)])   # sand below
    return c, m


def draw_stopwatch_icon():   # icon 556, right of OK
    c = Canvas(32, 32)
    m = Canvas(32, 32)
    m.disc(16, 18, 13.5)
    m.box(12, 0, 21, 6)
    c.ring(16, 18, 13, 2.5)
    c.box(13, 1, 20, 3)
    c.box(15, 3, 18, 6)
    c.line(16, 18, 16, 8, 2)
    c.line(16, 18, 22, 22, 1.6)
    c.disc(16, 18, 1.8)
    return c, m


def draw_chart_icon():   # icon 557, left of OK
    c = Canvas(32, 32)
    m = Canvas(32, 32)
    m.box(1, 1, 31, 31)
    c.frame(1, 1, 31, 31, 2)
    for i, hgt in enumerate((8, 14, 20, 12)):
        c.box(5 + i * 6, 27 - hgt, 9 + i * 6, 27)
    c.line(4, 20, 28, 6, 1.4)
    return c, m


def c_image(name, canvas):
    data = []
    for row in canvas.px:
        for b in range(0, canvas.w, 8):
            v = 0
            for i in range(8):
                if row[b + i]:
                    v |= 0x80 >> i
            data.append(v)
    lines = ["// %s: %d x %d, one bit a pel, high bit leftmost, top row first (drawn by draw.py)."
             % (name, canvas.w, canvas.h)]
    for i in range(0, len(data), 12):
        lines.append("   " + ", ".join("0x%02x" % v for v in data[i:i + 12]) + ",")
    with open(os.path.join(HERE, name + ".inc"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    preview = preview_folder()
    icon, icon_mask = draw_program_icon()
    pointer, pointer_mask = draw_test_pointer()
    watch, watch_mask = draw_stopwatch_icon()
    chart, chart_mask = draw_chart_icon()
    pictures = [
        ("Bitmap500", draw_gauge_bitmap()),
        ("Bitmap558", draw_orl_bitmap()),
        ("Bitmap559", draw_tower_bitmap()),
        ("Bitmap560", draw_emblem_bitmap()),
        ("Bitmap561", draw_logo(215, 291, 4, 9)),
        ("Bitmap562", draw_logo(87, 116, 2, 4)),
        ("Pointer1", icon), ("Pointer1_mask", icon_mask),
        ("Pointer555", pointer), ("Pointer555_mask", pointer_mask),
        ("Icon556", watch), ("Icon556_mask", watch_mask),
        ("Icon557", chart), ("Icon557_mask", chart_mask),
    ]
    for name, canvas in pictures:
        write_xbm(HERE, name, canvas)
    test_image = draw_test_image()
    c_image("TestImage", test_image)
    if preview:
        for name, canvas in pictures + [("TestImage", test_image)]:
            write_png(os.path.join(preview, name + ".png"), canvas)


if __name__ == "__main__":
    main()
