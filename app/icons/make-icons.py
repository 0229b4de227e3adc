#!/usr/bin/env python3
"""Draws the Resultor icon (a scoreboard showing 2-1 above a pitch with a ball) at 16, 32, 48,
64, 128 and 256 pixels in the 16 standard colours, and writes each as a 4-bit palette PNG, the
same picture as a scalable SVG, and the 16, 24, 32, 48 and 256 pixel pictures as one Windows icon
file of 32-bit images (the 256 pixel one PNG-compressed, as Windows keeps its large icons) for the
Windows programs' resources. Run it after changing the picture; the PNGs, the SVG and the icon
file are kept in the repository, so that no build needs Python."""

import struct
import sys
import zlib
from pathlib import Path

# The 16 colours of the classic VGA palette; the picture names them by letter.
PALETTE = {
    "K": (0x00, 0x00, 0x00), "r": (0x80, 0x00, 0x00), "g": (0x00, 0x80, 0x00),
    "o": (0x80, 0x80, 0x00), "N": (0x00, 0x00, 0x80), "p": (0x80, 0x00, 0x80),
    "t": (0x00, 0x80, 0x80), "G": (0xC0, 0xC0, 0xC0), "D": (0x80, 0x80, 0x80),
    "R": (0xFF, 0x00, 0x00), "L": (0x00, 0xFF, 0x00), "Y": (0xFF, 0xFF, 0x00),
    "B": (0x00, 0x00, 0xFF), "M": (0xFF, 0x00, 0xFF), "C": (0x00, 0xFF, 0xFF),
    "W": (0xFF, 0xFF, 0xFF),
}
INDEX = {letter: i for i, letter in enumerate(PALETTE)}
# The sizes drawn from the 32-unit picture; 16 pixels has a simpler picture of its own.
SIZES = (32, 48, 64, 128, 256)


class Grid:
    """A picture of size x size pixels, each a palette letter."""

    def __init__(self, size, colour):
        self.rows = [[colour] * size for _ in range(size)]

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.rows[y][x] = colour


class Shapes:
    """A picture drawn on a 32-unit square as rectangles, the later ones over the earlier, so
    that it can be drawn at any size and written as SVG."""

    UNITS = 32

    def __init__(self, colour):
        self.rects = [(0, 0, self.UNITS - 1, self.UNITS - 1, colour)]

    def fill(self, x0, y0, x1, y1, colour):
        self.rects.append((x0, y0, x1, y1, colour))

    def grid(self, size):
        """Each pixel takes the colour of the topmost rectangle under its centre."""
        picture = Grid(size, self.rects[0][4])
        for y in range(size):
            for x in range(size):
                u, v = (x + 0.5) * self.UNITS / size, (y + 0.5) * self.UNITS / size
                for x0, y0, x1, y1, colour in self.rects:
                    if x0 <= u < x1 + 1 and y0 <= v < y1 + 1:
                        picture.rows[y][x] = colour
        return picture

    def svg(self):
        rects = "".join(
            '<rect x="%d" y="%d" width="%d" height="%d" fill="#%02x%02x%02x"/>\n'
            % ((x0, y0, x1 - x0 + 1, y1 - y0 + 1) + PALETTE[colour])
            for x0, y0, x1, y1, colour in self.rects)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d" shape-rendering="crispEdges">\n%s</svg>\n'
                % ((self.UNITS,) * 4 + (rects,)))


def seven_segment(picture, x, y, w, h, t, segments, colour):
    """Draws the lit segments (a top, b upper right, c lower right, d bottom, e lower left,
    f upper left, g middle) of a digit w wide and h high with strokes t thick."""
    mid = y + (h - t) // 2
    if "a" in segments: picture.fill( x, y, x + w - 1, y + t - 1, colour)
    if "g" in segments: picture.fill( x, mid, x + w - 1, mid + t - 1, colour)
    if "d" in segments: picture.fill( x, y + h - t, x + w - 1, y + h - 1, colour)
    if "f" in segments: picture.fill( x, y, x + t - 1, mid + t - 1, colour)
    if "b" in segments: picture.fill( x + w - t, y, x + w - 1, mid + t - 1, colour)
    if "e" in segments: picture.fill( x, mid, x + t - 1, y + h - 1, colour)
    if "c" in segments: picture.fill( x + w - t, mid, x + w - 1, y + h - 1, colour)


def draw32():
    p = Shapes("N")
    p.fill(0, 0, 31, 31, "K")
    p.fill(1, 1, 30, 30, "G")
    p.fill(2, 2, 29, 29, "D")
    p.fill(3, 3, 28, 28, "N")
    seven_segment(p, 4, 5, 7, 12, 2, "abged", "Y")
    p.fill(13, 10, 18, 11, "Y")
    seven_segment(p, 20, 5, 7, 12, 2, "bc", "Y")
    p.fill(3, 19, 28, 28, "g")
    p.fill(3, 19, 28, 19, "L")
    p.fill(14, 22, 17, 26, "W")
    p.fill(13, 23, 18, 25, "W")
    p.fill(15, 24, 16, 24, "K")
    return p


def draw16():
    p = Grid(16, "N")
    p.fill(0, 0, 15, 15, "K")
    p.fill(1, 1, 14, 14, "N")
    seven_segment(p, 2, 2, 4, 7, 1, "abged", "Y")
    p.fill(7, 5, 8, 5, "Y")
    seven_segment(p, 10, 2, 4, 7, 1, "bc", "Y")
    p.fill(1, 10, 14, 14, "g")
    p.fill(1, 10, 14, 10, "L")
    p.fill(7, 11, 8, 13, "W")
    p.fill(6, 12, 9, 12, "W")
    return p


def png(picture):
    size = len(picture.rows)
    rows = b""
    for line in picture.rows:
        indexes = [INDEX[letter] for letter in line]
        packed = bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, size, 2))
        rows += b"\x00" + packed

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(rgb) for rgb in PALETTE.values())
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def rgba_rows(picture):
    """The picture's rows as opaque (red, green, blue, alpha) pixels."""
    return [[PALETTE[letter] + (0xFF,) for letter in line] for line in picture]


def rgba_png(picture):
    """A 32-bit RGBA PNG of the picture, the form Windows reads a 256 pixel icon image in."""
    size = len(picture)
    rows = b"".join(b"\x00" + bytes(c for pixel in line for c in pixel)
                    for line in rgba_rows(picture))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon_bitmap(picture):
    """A 32-bit image of an icon file: a bottom-up BGRA bitmap, its header saying twice the
    height (the colour rows, then the transparency mask), and an all-opaque 1-bit mask, which
    systems that read only the mask still want."""
    size = len(picture)
    mask_stride = (size + 31) // 32 * 4
    colours = b"".join(bytes(c for r, g, b, a in line for c in (b, g, r, a))
                       for line in reversed(rgba_rows(picture)))
    mask = bytes(mask_stride * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask),
                         0, 0, 0, 0)
    return header + colours + mask


def ico(pictures):
    images = [rgba_png(p) if len(p) >= 256 else icon_bitmap(p) for p in pictures]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for picture, image in zip(pictures, images):
        size = len(picture) % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    scoreboard = draw32()
    for size in SIZES:
        (folder / ("resultor-%d.png" % size)).write_bytes(png(scoreboard.grid(size)))
    (folder / "resultor-16.png").write_bytes(png(draw16()))
    (folder / "resultor.svg").write_text(scoreboard.svg())
    icon_sizes = [scoreboard.grid(size).rows for size in (24, 32, 48, 256)]
    (folder / "resultor.ico").write_bytes(ico([draw16().rows] + icon_sizes))


if __name__ == "__main__":
    main()
