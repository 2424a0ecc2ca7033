# Builds the timer's icon, a 16 x 16 clock face in the 16 standard colours: make_icon.py OUTPUT.ico
import math
import struct
import sys

from bitmaps import Canvas, colour_table, pixel_rows

SIZE = 16
# The standard 16-colour palette, as (red, green, blue).
PALETTE = (
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
)
BLACK, MAROON, NAVY, SILVER, GRAY, RED, BLUE, WHITE = 0, 1, 4, 7, 8, 9, 12, 15
TRANSPARENT = None

# The face is centred on pixel (7, 7), so that the hands run along whole pixel rows and columns.
CENTRE = 7
RIM_OUTER = 7.4
RIM_INNER = 5.6
HOUR_MARKS = ((7, 2), (12, 7), (7, 12), (2, 7))
MINUTE_HAND = [(7, y) for y in range(3, 7)]  # to twelve
HOUR_HAND = [(x, 7) for x in range(8, 11)]  # to three


def rim_colour(x, y):
    """Light from the upper left: the rim is bright there and dark at the lower right."""
    angle = math.atan2(y - CENTRE, x - CENTRE)
    return BLUE if math.cos(angle - math.radians(-135)) > -0.2 else NAVY


def clock_face():
    c = Canvas(SIZE, SIZE, TRANSPARENT)
    for y in range(SIZE):
        for x in range(SIZE):
            distance = math.hypot(x - CENTRE, y - CENTRE)
            if distance <= RIM_INNER:
                c.set(x, y, WHITE)
            elif distance <= RIM_OUTER:
                c.set(x, y, rim_colour(x, y))
    for x, y in HOUR_MARKS:
        c.set(x, y, GRAY)
    for x, y in MINUTE_HAND + HOUR_HAND:
        c.set(x, y, BLACK)
    c.set(CENTRE, CENTRE, RED)
    return c


def icon_file(face):
    """One 4-bit image: directory, bitmap header, palette, colour rows and mask rows (the transparent
    pixels), both bottom up. The colour rows hold black where the mask shows through."""
    colour_rows = pixel_rows([[BLACK if p is TRANSPARENT else p for p in row] for row in face.rows], 4)
    mask_rows = pixel_rows([[int(p is TRANSPARENT) for p in row] for row in face.rows], 1)
    palette = colour_table(PALETTE)
    image_size = len(colour_rows) + len(mask_rows)
    # The bitmap's height counts the colour image and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, image_size, 0, 0, 0, 0)
    image = header + palette + colour_rows + mask_rows
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file(clock_face()))
