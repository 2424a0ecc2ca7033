# Draws the settings window's two fold arrows, 23 x 25, grey on a background that the window leaves
# out (the colour of the bottom-left pixel): make_arrows.py LEFT.bmp RIGHT.bmp
import sys

from bmp4 import write_bmp4

WIDTH, HEIGHT = 23, 25
PALETTE = ((0xFF, 0x00, 0xFF), (0x80, 0x80, 0x80), (0xA0, 0xA0, 0xA0), (0x60, 0x60, 0x60))
BACKGROUND, GREY, LIGHT, DARK = 0, 1, 2, 3
MIDDLE = HEIGHT // 2
SHAFT = range(4, 12)      # columns of the shaft
SHAFT_HALF = 2            # rows above and below the middle
HEAD = range(11, 19)      # columns of the head; its tip is the last one
HEAD_HALF = 8             # rows above and below the middle at the head's base


def right_arrow():
    pixels = [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]
    for x in SHAFT:
        for y in range(MIDDLE - SHAFT_HALF, MIDDLE + SHAFT_HALF + 1):
            pixels[y][x] = GREY
    for i, x in enumerate(HEAD):
        half = HEAD_HALF - i
        for y in range(MIDDLE - half, MIDDLE + half + 1):
            pixels[y][x] = GREY
    # Light from the upper left: a lighter upper edge, a darker lower one.
    for x in range(WIDTH):
        column = [y for y in range(HEIGHT) if pixels[y][x] != BACKGROUND]
        if column:
            pixels[column[0]][x] = LIGHT
            pixels[column[-1]][x] = DARK
    return pixels


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_arrows.py LEFT.bmp RIGHT.bmp")
    right = right_arrow()
    write_bmp4(sys.argv[1], [list(reversed(row)) for row in right], PALETTE)
    write_bmp4(sys.argv[2], right, PALETTE)
