# Draws the about area's background, 408 x 192 in 16 colours: pale grey horizontal stripes with a
# faint desktop scene (a monitor showing a clock, a keyboard, a mug) on the right, where little
# text lies: make_about_background.py OUTPUT.bmp
import math
import sys

from bmp4 import write_bmp4

WIDTH, HEIGHT = 408, 192
# Pale greys only, so grey text stays readable everywhere on the picture.
PALETTE = (
    (0xF4, 0xF4, 0xF4), (0xEA, 0xEA, 0xEA),  # the stripes
    (0xE2, 0xE2, 0xE2), (0xD8, 0xD8, 0xD8), (0xCE, 0xCE, 0xCE),  # the scene, lightest to darkest
    (0xE4, 0xE8, 0xEE), (0xDA, 0xE0, 0xE8),  # the screen's glass, a faint blue
)
STRIPE_LIGHT, STRIPE_DARK, LIGHT, MID, DARK, GLASS, GLASS_DARK = range(7)
STRIPE_HEIGHT = 2


class Picture:
    def __init__(self):
        self.pixels = [[STRIPE_LIGHT if (y // STRIPE_HEIGHT) % 2 == 0 else STRIPE_DARK for _ in range(WIDTH)]
                       for y in range(HEIGHT)]

    def fill(self, left, top, right, bottom, colour):
        for y in range(max(top, 0), min(bottom, HEIGHT)):
            for x in range(max(left, 0), min(right, WIDTH)):
                self.pixels[y][x] = colour

    def frame(self, left, top, right, bottom, colour):
        self.fill(left, top, right, top + 1, colour)
        self.fill(left, bottom - 1, right, bottom, colour)
        self.fill(left, top, left + 1, bottom, colour)
        self.fill(right - 1, top, right, bottom, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.fill(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps),
                      round(x0 + (x1 - x0) * i / steps) + 1, round(y0 + (y1 - y0) * i / steps) + 1, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if math.hypot(x - cx, y - cy) <= radius:
                    self.fill(x, y, x + 1, y + 1, colour)


def desktop_scene(p):
    desk_top = 168
    p.fill(200, desk_top, WIDTH, desk_top + 2, MID)  # the desk's edge
    # The monitor: case, glass, a clock face on the screen, neck and foot.
    p.fill(262, 74, 372, 150, LIGHT)
    p.frame(262, 74, 372, 150, DARK)
    p.fill(270, 82, 364, 140, GLASS)
    p.frame(270, 82, 364, 140, GLASS_DARK)
    p.disc(317, 111, 21, GLASS_DARK)
    p.disc(317, 111, 18, GLASS)
    p.line(317, 111, 317, 97, DARK)  # twelve o'clock
    p.line(317, 111, 327, 111, DARK)  # three o'clock
    p.fill(308, 150, 326, 160, MID)
    p.fill(292, 160, 342, desk_top, LIGHT)
    p.frame(292, 160, 342, desk_top, MID)
    # The keyboard lies in front of the monitor, to its left: a frame with rows of keys.
    p.fill(208, 152, 282, desk_top, LIGHT)
    p.frame(208, 152, 282, desk_top, MID)
    for row in range(3):
        for key in range(8):
            x = 212 + key * 8 + (row % 2) * 3
            p.fill(x, 155 + row * 4, x + 5, 157 + row * 4, MID)
    # The mug on the right.
    p.fill(382, 146, 398, desk_top, LIGHT)
    p.frame(382, 146, 398, desk_top, MID)
    p.frame(397, 151, 404, 162, MID)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_about_background.py OUTPUT.bmp")
    picture = Picture()
    desktop_scene(picture)
    write_bmp4(sys.argv[1], picture.pixels, PALETTE)
