# Draws the settings window's two fold arrows, 23 x 25, grey on a background that the window leaves
# out (the colour of the bottom-left pixel): make_arrows.py LEFT.bmp RIGHT.bmp
import sys

from bitmaps import Canvas, bmp_file

WIDTH, HEIGHT = 23, 25
PALETTE = ((0xFF, 0x00, 0xFF), (0x80, 0x80, 0x80), (0xA0, 0xA0, 0xA0), (0x60, 0x60, 0x60))
BACKGROUND, GREY, LIGHT, DARK = 0, 1, 2, 3
MIDDLE = HEIGHT // 2
SHAFT = range(4, 12)      # columns of the shaft
SHAFT_HALF = 2            # rows above and below the middle
HEAD = range(11, 19)      # columns of the head; its tip is the last one
HEAD_HALF = 8             # rows above and below the middle at the head's base


def arrow(pointing_right):
    c = Canvas(WIDTH, HEIGHT, BACKGROUND)
    # Drawn pointing right; the left arrow is its mirror image.
    column = (lambda x: x) if pointing_right else (lambda x: WIDTH - 1 - x)
    for x in SHAFT:
        c.vline(column(x), MIDDLE - SHAFT_HALF, MIDDLE + SHAFT_HALF, GREY)
    for i, x in enumerate(HEAD):
        half = HEAD_HALF - i
        c.vline(column(x), MIDDLE - half, MIDDLE + half, GREY)
    # Light from the upper left: a lighter upper edge, a darker lower one.
    for x in range(WIDTH):
        painted = [y for y in range(HEIGHT) if c.get(x, y) != BACKGROUND]
        if painted:
            c.set(x, painted[0], LIGHT)
            c.set(x, painted[-1], DARK)
    return c


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_arrows.py LEFT.bmp RIGHT.bmp")
    for path, pointing_right in ((sys.argv[1], False), (sys.argv[2], True)):
        with open(path, "wb") as out:
            out.write(bmp_file(arrow(pointing_right), 4, PALETTE))
