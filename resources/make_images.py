#!/usr/bin/env python3
"""Draws the program's compiled-in images and writes them as PNG files plus Images.inc.

Pure standard library, so it runs anywhere; the build uses the committed output and never
runs this. Re-run it after changing a drawing: python3 resources/make_images.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Blocky glyphs, 5 wide. Rows 0-6 sit on the baseline; rows 7-8 are the descender.
FONT = {
    " ": [],
    ".": ["", "", "", "", "", "", "##..."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "a": ["", "", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    "c": ["", "", ".###.", "#...#", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "e": ["", "", ".###.", "#...#", "#####", "#....", ".###."],
    "g": ["", "", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "i": ["..#..", "", ".##..", "..#..", "..#..", "..#..", ".###."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "n": ["", "", "####.", "#...#", "#...#", "#...#", "#...#"],
    "o": ["", "", ".###.", "#...#", "#...#", "#...#", ".###."],
    "r": ["", "", "#.##.", "##..#", "#....", "#....", "#...."],
    "t": [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
    "v": ["", "", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
}
ADVANCE = {" ": 4, ".": 3}  # narrow cells keep "..." and gaps from looking loose


def text_width(text, scale):
    w = sum(ADVANCE.get(ch, 6) for ch in text) - 1
    return w * scale


class Canvas:
    """RGBA canvas drawn at `ss` times the final size and box-filtered down, for smooth edges."""

    def __init__(self, w, h, ss=4, bg=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.W, self.H = w * ss, h * ss
        self.px = [list(bg) for _ in range(self.W * self.H)]

    def _blend(self, i, c, a):
        p = self.px[i]
        a *= c[3] / 255.0
        if a <= 0:
            return
        out_a = a + p[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        for k in range(3):
            p[k] = (c[k] * a + p[k] * (p[3] / 255.0) * (1 - a)) / out_a
        p[3] = out_a * 255.0

    def _box(self, x0, y0, x1, y1):
        s = self.ss
        return (max(0, int(math.floor(x0 * s))), max(0, int(math.floor(y0 * s))),
                min(self.W, int(math.ceil(x1 * s))), min(self.H, int(math.ceil(y1 * s))))

    def shade(self, x0, y0, x1, y1, fn):
        """Calls fn(x, y) -> (colour, alpha) at each sample centre inside the box."""
        X0, Y0, X1, Y1 = self._box(x0, y0, x1, y1)
        s = self.ss
        for Y in range(Y0, Y1):
            y = (Y + 0.5) / s
            for X in range(X0, X1):
                r = fn((X + 0.5) / s, y)
                if r:
                    self._blend(Y * self.W + X, r[0], r[1])

    def rect(self, x0, y0, x1, y1, c):
        self.shade(x0, y0, x1, y1, lambda x, y: (c, 1.0))

    def round_rect(self, x0, y0, x1, y1, rad, c):
        def fn(x, y):
            dx = max(x0 + rad - x, 0, x - (x1 - rad))
            dy = max(y0 + rad - y, 0, y - (y1 - rad))
            return (c, 1.0) if dx * dx + dy * dy <= rad * rad else None
        self.shade(x0, y0, x1, y1, fn)

    def gradient(self, x0, y0, x1, y1, fn):
        """fn(x, y) -> colour, for fills that vary across the box."""
        self.shade(x0, y0, x1, y1, lambda x, y: (fn(x, y), 1.0))

    def polyline(self, pts, width, c):
        # One pass over the union of the segments, so the joints are not painted twice.
        hw2 = (width / 2.0) ** 2
        segs = [(ax, ay, bx - ax, by - ay, (bx - ax) ** 2 + (by - ay) ** 2 or 1e-9)
                for (ax, ay), (bx, by) in zip(pts, pts[1:])]

        def fn(x, y):
            for ax, ay, dx, dy, ll in segs:
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
                ex, ey = x - (ax + t * dx), y - (ay + t * dy)
                if ex * ex + ey * ey <= hw2:
                    return (c, 1.0)
            return None
        hw = width / 2.0
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shade(min(xs) - hw, min(ys) - hw, max(xs) + hw, max(ys) + hw, fn)

    def text(self, x, y, s, scale, c):
        """Pixel text with its top-left at (x, y); each glyph dot is a scale x scale square."""
        for ch in s:
            rows = FONT[ch]
            for r, row in enumerate(rows):
                for col, bit in enumerate(row):
                    if bit == "#":
                        self.rect(x + col * scale, y + r * scale,
                                  x + (col + 1) * scale, y + (r + 1) * scale, c)
            x += ADVANCE.get(ch, 6) * scale

    def pixels(self):
        """Final-size rows of (r, g, b, a) bytes."""
        s, n = self.ss, self.ss * self.ss
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                acc = [0.0] * 4
                for j in range(s):
                    base = (y * s + j) * self.W + x * s
                    for i in range(s):
                        p = self.px[base + i]
                        a = p[3]
                        acc[0] += p[0] * a
                        acc[1] += p[1] * a
                        acc[2] += p[2] * a
                        acc[3] += a
                if acc[3] > 0:
                    rgb = [acc[k] / acc[3] for k in range(3)]
                else:
                    rgb = [0, 0, 0]
                row += bytes(int(round(max(0, min(255, v)))) for v in rgb + [acc[3] / n])
            rows.append(row)
        return rows


def png(rows, w, h):
    opaque = all(row[i] == 255 for row in rows for i in range(3, len(row), 4))
    raw = bytearray()
    for row in rows:
        raw.append(0)
        if opaque:
            for i in range(0, len(row), 4):
                raw += row[i:i + 3]
        else:
            raw += row

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 2 if opaque else 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(len(a)))


NAVY = (16, 38, 74, 255)
NAVY_DARK = (8, 20, 44, 255)
CHIP = (30, 58, 98, 255)
CHIP_EDGE = (70, 104, 150, 255)
PIN = (196, 204, 214, 255)
CYAN = (64, 200, 236, 255)
ORANGE = (240, 150, 40, 255)
WHITE = (240, 244, 250, 255)
PALE = (150, 176, 210, 255)


def pin_centres(origin, size, pins):
    pitch = size / (pins + 1)
    return [origin + k * pitch for k in range(1, pins + 1)]


def chip(cv, x0, y0, size, pins, pin_len, pin_w, wave_w, dot=True):
    """A square package with `pins` leads per side and a sine trace across its face."""
    x1, y1 = x0 + size, y0 + size
    # Leads snapped to whole pixels: at these sizes a half-pixel lead reads as a smudge.
    for px in pin_centres(x0, size, pins):
        a = round(px - pin_w / 2)
        cv.rect(a, y0 - pin_len, a + pin_w, y1 + pin_len, PIN)
    for py in pin_centres(y0, size, pins):
        a = round(py - pin_w / 2)
        cv.rect(x0 - pin_len, a, x1 + pin_len, a + pin_w, PIN)
    edge = max(1.0, round(size / 18.0))
    cv.round_rect(x0, y0, x1, y1, size * 0.1, CHIP_EDGE)
    cv.round_rect(x0 + edge, y0 + edge, x1 - edge, y1 - edge, size * 0.08, CHIP)
    if dot:  # pin-1 mark, as on a real package
        r = size * 0.06
        cx, cy = x0 + size * 0.2, y0 + size * 0.2
        cv.shade(cx - r, cy - r, cx + r, cy + r,
                 lambda x, y: (CHIP_EDGE, 1.0) if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None)
    m = size * 0.18
    amp = size * 0.16
    n = 48
    pts = [(x0 + m + i / n * (size - 2 * m),
            y0 + size * 0.56 - amp * math.sin(i / n * 2 * math.pi)) for i in range(n + 1)]
    cv.polyline(pts, wave_w, CYAN)


def main_icon():
    cv = Canvas(32, 32, ss=8)
    chip(cv, 6, 6, 20, pins=3, pin_len=4, pin_w=2, wave_w=2.0, dot=False)
    return cv


def splash():
    w, h = 326, 107
    cv = Canvas(w, h, ss=3)
    cv.gradient(0, 0, w, h, lambda x, y: mix(mix(NAVY, NAVY_DARK, y / h), NAVY_DARK, x / w * 0.5))
    cx0, cy0, size, pin_len = 30, 28, 48, 7
    # Faint board traces into the left-hand leads, so the panel reads as electronics at a glance.
    trace = (36, 70, 116, 255)
    ys = [round(p) for p in pin_centres(cy0, size, 5)]
    tip = cx0 - pin_len
    cv.rect(0, ys[1] - 1, tip, ys[1] + 1, trace)
    cv.rect(0, ys[3] - 1, tip, ys[3] + 1, trace)
    cv.polyline([(0, ys[0] - 16), (tip - 14, ys[0] - 16), (tip - 4, ys[0]), (tip, ys[0])], 2, trace)
    cv.polyline([(0, ys[4] + 16), (tip - 14, ys[4] + 16), (tip - 4, ys[4]), (tip, ys[4])], 2, trace)
    chip(cv, cx0, cy0, size, pins=5, pin_len=pin_len, pin_w=4, wave_w=3.0)
    # Accent rule between the mark and the words.
    cv.rect(106, 16, 107, h - 16, (44, 84, 136, 255))
    tx = 120
    cv.text(tx, 17, "Halvorn", 4, WHITE)
    cv.text(tx + 1, 55, "Brivo Controller", 2, CYAN)
    cv.text(tx + 1, 86, "Connecting to the board...", 1, PALE)
    cv.rect(0, h - 3, w, h, ORANGE)
    return cv


def logo():
    w, h = 181, 22
    cv = Canvas(w, h, ss=4, bg=(244, 246, 250, 255))
    cv.text(3, 4, "HALVORN", 2, NAVY)
    x = 3 + text_width("HALVORN", 2) + 6
    cv.rect(x, 10, w - 3, 11, ORANGE)
    cv.rect(0, h - 1, w, h, (206, 214, 226, 255))
    return cv


IMAGES = [("MainIcon", "main_icon.png", main_icon),
          ("Splash", "splash.png", splash),
          ("Logo", "logo.png", logo)]


def c_array(ident, data):
    lines = []
    for i in range(0, len(data), 16):
        lines.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    return "const unsigned char %s[] = {\n%s\n};\n" % (ident, "\n".join(lines))


def main():
    out = ["// Generated by resources/make_images.py; edit the script, not this file.\n"]
    table = []
    for name, filename, draw in IMAGES:
        cv = draw()
        data = png(cv.pixels(), cv.w, cv.h)
        with open(os.path.join(HERE, filename), "wb") as f:
            f.write(data)
        ident = "k%sPng" % name
        out.append("\n// %s, %d x %d\n" % (name, cv.w, cv.h))
        out.append(c_array(ident, data))
        table.append('    {"%s", %s, sizeof %s},' % (name, ident, ident))
    out.append("\nconst Image kImages[] = {\n%s\n};\n" % "\n".join(table))
    with open(os.path.join(HERE, "Images.inc"), "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
