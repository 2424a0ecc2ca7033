#!/usr/bin/python3
"""Draws the built-in monochrome skin and writes it as a graphics store stream (and, optionally, as BMP files).

    make_default_store.py OUT.vsf [BMP_FOLDER]

The output is byte-for-byte the same on every run: several build trees write the same file.
"""
import os
import struct
import sys

from bitmaps import Canvas, bmp_file, triangle

STORE_MAGIC = 0x04B2FDB6
BLACK, WHITE = 0, 1


def frame(canvas, x0, y0, x1, y1, step=1):
    """A rectangle outline with its corner pixels left out, which reads as slightly rounded."""
    canvas.hline(x0 + 1, x1 - 1, y0, WHITE, step)
    canvas.hline(x0 + 1, x1 - 1, y1, WHITE, step)
    canvas.vline(x0, y0 + 1, y1 - 1, WHITE, step)
    canvas.vline(x1, y0 + 1, y1 - 1, WHITE, step)


# --- Button strips: five frames (normal, pressed, disabled, disabled and down, hot) ---------------------------


def pressed(face):
    """The pushed look: the face inverted and sunk by one pixel."""
    out = Canvas(face.width, face.height, WHITE)
    for y in range(face.height):
        for x in range(face.width):
            if 0 < x and 0 < y:
                out.set(x, y, WHITE - face.get(x - 1, y - 1))
    return out


def greyed(face):
    """The disabled look: every other lit pixel, a checkerboard that reads as grey."""
    out = Canvas(face.width, face.height, BLACK)
    for y in range(face.height):
        for x in range(face.width):
            if face.get(x, y) == WHITE and (x + y) % 2 == 0:
                out.set(x, y, WHITE)
    return out


def strip(draw_face, width, height, total_width=None, draw_down=None):
    """Lays out the five frames left to right; draw_face(canvas, hot) draws one face. A switch passes
    draw_down for its on state, which then stands in for the pushed look."""
    normal = Canvas(width, height, BLACK)
    draw_face(normal, False)
    hot = Canvas(width, height, BLACK)
    draw_face(hot, True)
    if draw_down:
        down = Canvas(width, height, BLACK)
        draw_down(down)
    else:
        down = pressed(normal)
    frames = [normal, down, greyed(normal), greyed(down), hot]
    out = Canvas(total_width or 5 * width, height, BLACK)
    for k, face in enumerate(frames):
        out.paste(face, k * width, 0)
    return out


def arrow_face(pointing_up):
    def draw(c, hot):
        frame(c, 0, 0, c.width - 1, c.height - 1)
        if hot:
            frame(c, 1, 1, c.width - 2, c.height - 2)
        height = 7 if hot else 6
        triangle(c, c.width // 2, (c.height - height) // 2, height, pointing_up, WHITE)

    return draw


def help_face(c, hot):
    frame(c, 0, 0, c.width - 1, c.height - 1)
    if hot:
        frame(c, 1, 1, c.width - 2, c.height - 2)
    question = [
        "..######..",
        ".########.",
        "###....###",
        "##......##",
        "........##",
        ".......###",
        ".....####.",
        "....####..",
        "....###...",
        "....##....",
        "....##....",
        "..........",
        "....##....",
        "....##....",
        "....##....",
    ]
    c.art(13, 7, question, WHITE)


def switch_track(c, thick):
    frame(c, 0, 0, c.width - 1, c.height - 1)
    if thick:
        frame(c, 1, 1, c.width - 2, c.height - 2)
    frame(c, 4, 7, c.width - 5, 12)


def switch_knob(c, left):
    c.fill(left, 4, left + 9, 15, WHITE)
    for x in (left + 3, left + 6):
        c.vline(x, 6, 13, BLACK)


def switch_off(c, hot):
    """A slide switch, off: the knob at the left and a ring at the free end of the track."""
    switch_track(c, hot)
    switch_knob(c, 5)
    c.fill(24, 6, 29, 13, BLACK)
    c.art(24, 6, ["..##..", ".#..#.", "#....#", "#....#", "#....#", "#....#", ".#..#.", "..##.."], WHITE)


def switch_on(c):
    """On: the knob at the right and the track filled in behind it."""
    switch_track(c, True)
    c.fill(5, 8, c.width - 6, 11, WHITE)
    switch_knob(c, c.width - 15)


def menu_face(c, hot):
    for y in (1, 3, 5):
        c.hline(1, c.width - 2, y, WHITE)
    if hot:
        c.vline(0, 1, 5, WHITE)
        c.vline(c.width - 1, 1, 5, WHITE)


def minimize_face(c, hot):
    c.hline(1, c.width - 2, 5, WHITE)
    if hot:
        c.hline(1, c.width - 2, 4, WHITE)
        c.vline(0, 3, 5, WHITE)
        c.vline(c.width - 1, 3, 5, WHITE)


# --- The window background -----------------------------------------------------------------------------------


def skin():
    """191 x 124: a black body with rounded corners and a rim, a title bar between the Menu (4, 4) and
    Minimize (180, 4) buttons, a panel under the hour and minute digits (15..122 x 19..62) next to the
    Up/Down buttons (124, 19 and 124, 42), a panel under the running time (16..166 x 68..111), the Switch
    (145, 21) and Help (145, 40) buttons on the right, and a speaker grille in the bottom right corner."""
    c = Canvas(191, 124, BLACK)
    # Rounded corners: the outside is white.
    corner = ["#####", "###", "##", "#", "#"]
    for dy, line in enumerate(corner):
        for dx in range(len(line)):
            for x, y in ((dx, dy), (190 - dx, dy), (dx, 123 - dy), (190 - dx, 123 - dy)):
                c.set(x, y, WHITE)
    # Rim one pixel inside the edge.
    c.hline(5, 185, 1, WHITE)
    c.hline(5, 185, 122, WHITE)
    c.vline(1, 5, 118, WHITE)
    c.vline(189, 5, 118, WHITE)
    for x, y in ((2, 4), (3, 3), (4, 2)):
        for px, py in ((x, y), (190 - x, y), (x, 123 - y), (190 - x, 123 - y)):
            c.set(px, py, WHITE)
    # Title bar grip: dotted lines between the two small buttons.
    for y in (5, 7, 9):
        c.hline(16 + (y // 2) % 2, 175, y, WHITE, step=2)
    c.hline(3, 187, 14, WHITE)
    # Hours and minutes panel.
    frame(c, 15, 19, 122, 62)
    # Running-time panel with a dotted baseline.
    frame(c, 15, 70, 167, 112)
    c.hline(17, 165, 110, WHITE, step=2)
    # Speaker grille below Help.
    for x in range(172, 187, 3):
        c.vline(x, 76, 110, WHITE)
    return c


def single_dot():
    return Canvas(1, 1, BLACK)


# --- Encoding ------------------------------------------------------------------------------------------------


def bmp_1bpp(canvas, white_first=False):
    """A monochrome BMP file; white_first puts white first in the colour table, as some painters write it.
    The built-in store's pictures carry no resolution and count both colours as important."""
    black, white = (0, 0, 0), (255, 255, 255)
    if white_first:
        inverted = Canvas(canvas.width, canvas.height, BLACK)
        for y in range(canvas.height):
            for x in range(canvas.width):
                inverted.set(x, y, WHITE - canvas.get(x, y))
        return bmp_file(inverted, 1, (white, black), pixels_per_metre=0, important_colours=2)
    return bmp_file(canvas, 1, (black, white), pixels_per_metre=0, important_colours=2)


def store_stream(entries):
    out = bytearray(struct.pack("<Ii", STORE_MAGIC, len(entries)))
    for name, image in entries:
        encoded = name.encode("ascii")
        out += struct.pack("<i", len(encoded)) + encoded + b"\x00" + image
    return bytes(out)


def default_entries():
    return [
        ("Down.bmp", bmp_1bpp(strip(arrow_face(False), 19, 23))),
        ("Help.bmp", bmp_1bpp(strip(help_face, 36, 29), white_first=True)),
        ("Menu.bmp", bmp_1bpp(strip(menu_face, 8, 7))),
        ("Minimize.bmp", bmp_1bpp(strip(minimize_face, 7, 7))),
        ("Skin.bmp", bmp_1bpp(skin())),
        ("Switch.bmp", bmp_1bpp(strip(switch_off, 37, 20, total_width=186, draw_down=switch_on))),
        ("Up.bmp", bmp_1bpp(strip(arrow_face(True), 19, 23))),
        ("M1.bmp", bmp_1bpp(single_dot())),
        ("M2.bmp", bmp_1bpp(single_dot())),
    ]


def write_atomically(path, data):
    """Writes beside the target and renames, so a build tree never reads a half-written file."""
    temporary = "%s.%d.tmp" % (path, os.getpid())
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit("usage: make_default_store.py OUT.vsf [BMP_FOLDER]")
    entries = default_entries()
    write_atomically(argv[1], store_stream(entries))
    if len(argv) == 3:
        os.makedirs(argv[2], exist_ok=True)
        for name, image in entries:
            write_atomically(os.path.join(argv[2], name), image)


if __name__ == "__main__":
    main(sys.argv)
