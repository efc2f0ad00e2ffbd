#!/usr/bin/env python3
"""Draws the program's pictures and writes them as XBM files beside this script.

Every picture is built from a few shapes (discs, rings, thick lines, boxes,
polygons and a 5x7 block alphabet) on the boolean canvas of
scripts/mono_pictures.py, then stored with the polarity its user expects: in
a bitmap a 1 bit is white when it is copied to the screen with the default
colours, in an icon or cursor image a 1 bit is black and the mask marks the
opaque pixels.

    python3 draw.py            # rewrite the .xbm files
    python3 draw.py --png DIR  # also write PNG previews into DIR
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing left behind in scripts/
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
from mono_pictures import Canvas, preview_folder, write_png, write_xbm  # noqa: E402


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


def main():
    preview = preview_folder()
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
        write_xbm(HERE, name, canvas, one_is_ink)
        if preview:
            write_png(os.path.join(preview, name + ".png"), canvas)


if __name__ == "__main__":
    main()
