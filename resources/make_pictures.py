#!/usr/bin/python3
"""Rebuild the game's pictures from the text pixel maps in pixmaps/.

Run with Debian's Python (it has PIL):  /usr/bin/python3 resources/make_pictures.py
Paths are taken relative to this file, so the working directory does not matter.
Output is byte-for-byte the same on every run.

Pixel map format (pixmaps/*.txt)
--------------------------------
    # a line starting with '#' is a comment
    . = #C0C0C0 transparent      legend: one character, '=', a colour
    b = #663300                  (at most one entry may say 'transparent')

    ......bb......                then the rows: exactly N rows of exactly
    ....bbbbbb....                N characters, every character from the legend

Legend order is palette order.  '#' and whitespace can't be pixel characters.

Outputs
-------
    bear.gif chick.gif penguin.gif pig.gif
        32x32 GIF89a, 8-entry global palette (legend order, padded with black),
        one interlaced full-size frame, light grey #C0C0C0 marked transparent.
        Written by hand rather than by PIL so the palette order and the
        transparent index stay exactly what the map says.
    sun.ico
        32x32 and 16x16, 4 bits per pixel, the standard 16-colour Windows
        palette, AND mask clear only on the sun.  Also hand-written: icotool
        would build its own palette from the colours it sees.
    icons/sun-{16,32,48,64,128,256}.png
        RGBA, for the hicolor icon theme; the larger ones are the maps
        enlarged by an integer factor with no smoothing.
    icons/sun-{192,512}.png, icons/sun-maskable-{192,512}.png
        the web page's icons: the 32x32 map enlarged (x6, x16), and the
        maskable ones, x3 and x9 centred on the page's background colour.
"""

import os
import re
import struct
import subprocess
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "pixmaps")

ANIMALS = ("bear", "chick", "penguin", "pig")
GREY = (0xC0, 0xC0, 0xC0)
PAGE_BACKGROUND = (0x3A, 0x6E, 0x8F)  # the web page's desk, platform/web/page/page.css

# Windows' fixed 16-colour palette, in its usual order.
WIN16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

LEGEND = re.compile(r"^(\S)\s*=\s*#([0-9A-Fa-f]{6})(\s+transparent)?\s*$")


class PixelMap:
    """A parsed map: palette (legend order), transparent index, rows of indices."""

    def __init__(self, path, size):
        self.name = os.path.basename(path)
        self.palette = []
        self.transparent = None
        index = {}
        rows = []
        with open(path, encoding="utf-8") as f:
            for lineno, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                m = LEGEND.match(line)
                if m and not rows:
                    ch, hexrgb, tr = m.groups()
                    if ch in index:
                        self.fail(lineno, "character %r defined twice" % ch)
                    index[ch] = len(self.palette)
                    self.palette.append(tuple(bytes.fromhex(hexrgb)))
                    if tr:
                        if self.transparent is not None:
                            self.fail(lineno, "two transparent colours")
                        self.transparent = index[ch]
                    continue
                if len(line) != size:
                    self.fail(lineno, "row is %d wide, want %d" % (len(line), size))
                try:
                    rows.append([index[c] for c in line])
                except KeyError as e:
                    self.fail(lineno, "character %s not in legend" % e)
        if len(rows) != size:
            self.fail(0, "%d rows, want %d" % (len(rows), size))
        self.size = size
        self.rows = rows

    def fail(self, lineno, msg):
        sys.exit("%s:%d: %s" % (self.name, lineno, msg))

    def rgb(self, x, y):
        return self.palette[self.rows[y][x]]

    def opaque(self, x, y):
        return self.rows[y][x] != self.transparent

    def rgba_image(self, scale=1):
        n = self.size
        img = Image.new("RGBA", (n, n))
        img.putdata([self.rgb(x, y) + (255,) if self.opaque(x, y) else (0, 0, 0, 0)
                     for y in range(n) for x in range(n)])
        if scale != 1:
            img = img.resize((n * scale, n * scale), Image.NEAREST)
        return img


# --- GIF ---------------------------------------------------------------------

def lzw_encode(pixels, min_code_size):
    """Variable-width LZW as GIF wants it: LSB-first bit packing, no early change."""
    clear = 1 << min_code_size
    eoi = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, eoi + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    prefix = b""
    for p in pixels:
        grown = prefix + bytes([p])
        if grown in table:
            prefix = grown
            continue
        emit(table[prefix], width)
        if next_code < 4096:
            table[grown] = next_code
            next_code += 1
            # The decoder lags one code behind us, hence '>' rather than '=='.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        prefix = bytes([p])
    if prefix:
        emit(table[prefix], width)
    emit(eoi, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def interlaced_rows(n):
    """Row order of a GIF interlaced image: every 8th from 0, 8th from 4, 4th from 2, 2nd from 1."""
    order = []
    for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
        order.extend(range(start, n, step))
    return order


def write_gif(pm, path):
    if len(pm.palette) > 8:
        sys.exit("%s: %d colours, a GIF here has room for 8" % (pm.name, len(pm.palette)))
    if pm.transparent is None or pm.palette[pm.transparent] != GREY:
        sys.exit("%s: the transparent colour must be #C0C0C0" % pm.name)
    n = pm.size
    palette = pm.palette + [(0, 0, 0)] * (8 - len(pm.palette))
    pixels = [i for y in interlaced_rows(n) for i in pm.rows[y]]
    data = lzw_encode(pixels, 3)

    gif = bytearray(b"GIF89a")
    # Global colour table present, 3 bits of colour resolution, 2^(2+1) = 8 entries.
    gif += struct.pack("<HHBBB", n, n, 0x80 | (2 << 4) | 2, pm.transparent, 0)
    for rgb in palette:
        gif += bytes(rgb)
    # Graphic control extension: no disposal, no delay, transparency flag set.
    gif += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, pm.transparent, 0)
    # Image descriptor: whole picture, no local table, interlaced.
    gif += struct.pack("<BHHHHB", 0x2C, 0, 0, n, n, 0x40)
    gif.append(3)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        gif.append(len(chunk))
        gif += chunk
    gif.append(0)
    gif.append(0x3B)
    with open(path, "wb") as f:
        f.write(gif)


# --- ICO ---------------------------------------------------------------------

def ico_image(pm):
    """One 4-bpp icon image: BITMAPINFOHEADER, palette, XOR bits, AND mask."""
    n = pm.size
    lookup = {rgb: i for i, rgb in enumerate(WIN16)}
    xor = bytearray()
    andm = bytearray()
    xor_stride = ((n * 4 + 31) // 32) * 4
    and_stride = ((n + 31) // 32) * 4
    for y in reversed(range(n)):  # bitmaps are stored bottom-up
        row = bytearray(xor_stride)
        mrow = bytearray(and_stride)
        for x in range(n):
            if pm.opaque(x, y):
                try:
                    idx = lookup[pm.rgb(x, y)]
                except KeyError:
                    sys.exit("%s: #%02X%02X%02X is not a Windows 16-colour" % ((pm.name,) + pm.rgb(x, y)))
            else:
                idx = 0  # black under a set mask bit shows the desktop through
                mrow[x // 8] |= 0x80 >> (x % 8)
            row[x // 2] |= idx << (4 if x % 2 == 0 else 0)
        xor += row
        andm += mrow
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0,
                         len(xor) + len(andm), 0, 0, 16, 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in WIN16)
    return header + pal + bytes(xor) + bytes(andm)


def write_ico(maps, path):
    images = [ico_image(pm) for pm in maps]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for pm, img in zip(maps, images):
        out += struct.pack("<BBBBHHII", pm.size % 256, pm.size % 256, 16, 0, 1, 4,
                           len(img), offset)
        offset += len(img)
    for img in images:
        out += img
    with open(path, "wb") as f:
        f.write(out)


# --- PNG ---------------------------------------------------------------------

def write_png(img, path):
    img.save(path, "PNG", optimize=False)


def main():
    for name in ANIMALS:
        pm = PixelMap(os.path.join(MAPS, name + ".txt"), 32)
        write_gif(pm, os.path.join(HERE, name + ".gif"))

    sun32 = PixelMap(os.path.join(MAPS, "sun32.txt"), 32)
    sun16 = PixelMap(os.path.join(MAPS, "sun16.txt"), 16)
    write_ico([sun32, sun16], os.path.join(HERE, "sun.ico"))

    icons = os.path.join(HERE, "icons")
    os.makedirs(icons, exist_ok=True)
    # Each size comes from whichever map divides it evenly, so pixels stay square.
    for size, pm in ((16, sun16), (32, sun32), (48, sun16), (64, sun32),
                     (128, sun32), (256, sun32)):
        write_png(pm.rgba_image(size // pm.size),
                  os.path.join(icons, "sun-%d.png" % size))

    # The page's icons for a phone's home screen: the sun at a whole factor, and a maskable one on
    # the page's own background, small enough that a round mask cuts none of it (the square it
    # stands in fits the middle 80 per cent circle).
    for size in (192, 512):
        write_png(sun32.rgba_image(size // sun32.size), os.path.join(icons, "sun-%d.png" % size))
    for size, scale in ((192, 3), (512, 9)):
        img = Image.new("RGBA", (size, size), PAGE_BACKGROUND + (255,))
        sun = sun32.rgba_image(scale)
        offset = (size - sun.width) // 2
        img.alpha_composite(sun, (offset, offset))
        write_png(img, os.path.join(icons, "sun-maskable-%d.png" % size))

    # icotool reads the .ico independently of us; a listing is a cheap sanity check.
    try:
        listing = subprocess.run(["icotool", "-l", os.path.join(HERE, "sun.ico")],
                                 capture_output=True, text=True, check=True).stdout
        print(listing, end="")
    except (OSError, subprocess.CalledProcessError) as e:
        print("icotool check skipped: %s" % e, file=sys.stderr)


if __name__ == "__main__":
    main()
