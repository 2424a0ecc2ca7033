# Draws the about area's background, 408 x 192 in 16 colours: pale grey horizontal stripes with a
# faint desktop scene (a monitor showing a clock, a keyboard, a mug) on the right, where little
# text lies: make_about_background.py OUTPUT.bmp
import math
import sys

from bitmaps import Canvas, bmp_file

WIDTH, HEIGHT = 408, 192
# Pale greys only, so grey text stays readable everywhere on the picture.
PALETTE = (
    (0xF4, 0xF4, 0xF4), (0xEA, 0xEA, 0xEA),  # the stripes
    (0xE2, 0xE2, 0xE2), (0xD8, 0xD8, 0xD8), (0xCE, 0xCE, 0xCE),  # the scene, lightest to darkest
    (0xE4, 0xE8, 0xEE), (0xDA, 0xE0, 0xE8),  # the screen's glass, a faint blue
)
STRIPE_LIGHT, STRIPE_DARK, LIGHT, MID, DARK, GLASS, GLASS_DARK = range(7)
STRIPE_HEIGHT = 2


def striped_canvas():
    c = Canvas(WIDTH, HEIGHT, STRIPE_LIGHT)
    for y in range(HEIGHT):
        if (y // STRIPE_HEIGHT) % 2:
            c.hline(0, WIDTH - 1, y, STRIPE_DARK)
    return c


def line(c, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        c.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)


def disc(c, cx, cy, radius, colour):
    for y in range(cy - radius, cy + radius + 1):
        for x in range(cx - radius, cx + radius + 1):
            if math.hypot(x - cx, y - cy) <= radius:
                c.set(x, y, colour)


def desktop_scene(c):
    desk_top = 168
    above_desk = desk_top - 1
    c.fill(200, desk_top, WIDTH - 1, desk_top + 1, MID)  # the desk's edge
    # The monitor: case, glass, a clock face on the screen, neck and foot.
    c.fill(262, 74, 371, 149, LIGHT)
    c.outline(262, 74, 371, 149, DARK)
    c.fill(270, 82, 363, 139, GLASS)
    c.outline(270, 82, 363, 139, GLASS_DARK)
    disc(c, 317, 111, 21, GLASS_DARK)
    disc(c, 317, 111, 18, GLASS)
    line(c, 317, 111, 317, 97, DARK)  # twelve o'clock
    line(c, 317, 111, 327, 111, DARK)  # three o'clock
    c.fill(308, 150, 325, 159, MID)
    c.fill(292, 160, 341, above_desk, LIGHT)
    c.outline(292, 160, 341, above_desk, MID)
    # The keyboard lies in front of the monitor, to its left: a frame with rows of keys.
    c.fill(208, 152, 281, above_desk, LIGHT)
    c.outline(208, 152, 281, above_desk, MID)
    for row in range(3):
        for key in range(8):
            x = 212 + key * 8 + (row % 2) * 3
            c.fill(x, 155 + row * 4, x + 4, 156 + row * 4, MID)
    # The mug on the right.
    c.fill(382, 146, 397, above_desk, LIGHT)
    c.outline(382, 146, 397, above_desk, MID)
    c.outline(397, 151, 403, 161, MID)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_about_background.py OUTPUT.bmp")
    picture = striped_canvas()
    desktop_scene(picture)
    with open(sys.argv[1], "wb") as out:
        out.write(bmp_file(picture, 4, PALETTE))
