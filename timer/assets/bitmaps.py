# The picture generators' one canvas and one BMP writer. A canvas holds pixels of whatever kind its
# picture needs: palette indexes for a 1- or 4-bit picture, (red, green, blue) for a true-colour one.
# Coordinates are inclusive: fill(0, 0, 9, 9, c) fills ten by ten pixels.
import struct


class Canvas:
    """A picture of width x height pixels, top row first; drawing outside it is clipped."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x]

    def hline(self, x0, x1, y, colour, step=1):
        for x in range(x0, x1 + 1, step):
            self.set(x, y, colour)

    def vline(self, x, y0, y1, colour, step=1):
        for y in range(y0, y1 + 1, step):
            self.set(x, y, colour)

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, colour)

    def bevel(self, x0, y0, x1, y1, light, dark, width=1):
        """A raised edge: light on the top and left, dark on the bottom and right."""
        for i in range(width):
            self.hline(x0 + i, x1 - i, y0 + i, light)
            self.hline(x0 + i, x1 - i, y1 - i, dark)
            self.vline(x0 + i, y0 + i, y1 - i, light)
            self.vline(x1 - i, y0 + i, y1 - i, dark)

    def outline(self, x0, y0, x1, y1, colour):
        self.bevel(x0, y0, x1, y1, colour, colour)

    def art(self, x0, y0, lines, colour):
        """Pixel art: '#' marks a pixel of the colour, anything else leaves the pixel alone."""
        for dy, line in enumerate(lines):
            for dx, mark in enumerate(line):
                if mark == "#":
                    self.set(x0 + dx, y0 + dy, colour)

    def paste(self, other, x0, y0):
        for y in range(other.height):
            for x in range(other.width):
                self.set(x0 + x, y0 + y, other.get(x, y))


def triangle(canvas, cx, top, height, pointing_up, colour):
    """A filled isosceles triangle with its tip at cx, one pixel wider on each side per row."""
    for i in range(height):
        y = top + i if pointing_up else top + height - 1 - i
        canvas.hline(cx - i, cx + i, y, colour)


def pixel_rows(rows, bits):
    """Rows of palette indexes (1 or 4 bits) or of (red, green, blue) (24 bits), packed as BMP and ICO
    files hold them: bottom row first, the leftmost pixel in the high bits, each row padded to four bytes."""
    data = bytearray()
    for row in reversed(rows):
        if bits == 24:
            packed = b"".join(bytes((b, g, r)) for r, g, b in row)
        else:
            per_byte = 8 // bits
            packed = bytearray((len(row) + per_byte - 1) // per_byte)
            for x, index in enumerate(row):
                packed[x // per_byte] |= index << (8 - bits * (x % per_byte + 1))
        data += packed + bytes(-len(packed) % 4)
    return bytes(data)


def colour_table(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def bmp_file(canvas, bits, palette=(), pixels_per_metre=2835, important_colours=0):
    """The BMP file of a canvas: a 1- or 4-bit picture's palette is filled up to its full size with black;
    a 24-bit picture has none."""
    palette = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette) if bits < 24 else 0)
    table = colour_table(palette)
    pixels = pixel_rows(canvas.rows, bits)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, bits, 0, len(pixels),
                       pixels_per_metre, pixels_per_metre, len(palette), important_colours)
    return header + info + table + pixels
