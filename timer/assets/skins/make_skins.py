#!/usr/bin/python3
"""Draws the three skins that ship with the timer and packs each into its archive.

    make_skins.py SOURCE_FOLDER OUT_FOLDER

SOURCE_FOLDER holds one folder per skin with its Skin.ini; the pictures are drawn here, placed where
that Skin.ini puts the buttons. Each archive holds Skin.ini, the graphics file Skin.vsf and the nine
pictures as loose BMP files (so it works with the timer's "Skin.ini" option on and off). The output is
byte-for-byte the same on every run.
"""
import configparser
import io
import os
import sys
import zipfile

# The canvas and the BMP writer are the generators' shared ones; the graphics store's format and the atomic
# write are the built-in store's own.
sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bitmaps import Canvas, bmp_file, triangle  # noqa: E402
from make_default_store import store_stream, write_atomically  # noqa: E402

MASK = (255, 0, 255)
STORE_ORDER = ["Down.bmp", "Help.bmp", "Menu.bmp", "Minimize.bmp", "Skin.bmp", "Switch.bmp", "Up.bmp",
               "M1.bmp", "M2.bmp"]
ARCHIVE_TIME = (2002, 8, 19, 12, 0, 0)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def gradient(c, x0, y0, x1, y1, top, bottom):
    """A vertical blend from top to bottom colour."""
    for y in range(y0, y1 + 1):
        t = (y - y0) / max(1, y1 - y0)
        c.fill(x0, y, x1, y, mix(top, bottom, t))


def round_corners(c, radius_rows, colour=MASK):
    """Cuts the corners: radius_rows[i] pixels of row i from each side become the colour."""
    for dy, count in enumerate(radius_rows):
        for dx in range(count):
            for x, y in ((dx, dy), (c.width - 1 - dx, dy), (dx, c.height - 1 - dy),
                         (c.width - 1 - dx, c.height - 1 - dy)):
                c.set(x, y, colour)


# --- Skin description ----------------------------------------------------------------------------------------

def read_description(path):
    ini = configparser.ConfigParser(interpolation=None, comment_prefixes=(";",), strict=False)
    with open(path, encoding="utf-8") as f:
        ini.read_file(f)
    return ini


def declared_encoding(ini, path):
    """The code page the description declares, which its text is packed in: a shipped skin declares
    one, so that its hints read right whatever the system's code page."""
    code_page = ini["Defaults"].get("CodePage", "") if ini.has_section("Defaults") else ""
    if code_page.upper() == "UTF-8" or code_page == "65001":
        return "utf-8"
    if not code_page.isdigit():
        sys.exit(f"{path}: [Defaults] CodePage must name the code page its texts are packed in")
    return "cp" + code_page


def rect(ini, section, key="Rect"):
    return [int(v) for v in ini[section][key].split(",")[:4]]


def frame_size(ini, section):
    _, _, width, height = rect(ini, section, "ClipRect")
    return width // 5, height


# --- Button strips -------------------------------------------------------------------------------------------

class Look:
    """The colours of one skin's buttons."""

    def __init__(self, face, light, dark, ink, hot_ink, disabled_ink, led_on, led_off, face_bottom=None):
        self.face, self.light, self.dark = face, light, dark
        self.face_bottom = face_bottom or face
        self.ink, self.hot_ink, self.disabled_ink = ink, hot_ink, disabled_ink
        self.led_on, self.led_off = led_on, led_off


def strip(look, width, height, draw_symbol, switch=False):
    """Five frames: normal, pressed (or down), disabled, disabled and down, hot. draw_symbol(canvas, ink,
    down) draws the button's sign; a switch shows its state with the sign, a push button sinks."""
    frames = []
    for state in ("normal", "down", "disabled", "disabled down", "hot"):
        down = "down" in state
        c = Canvas(width, height, MASK)
        gradient(c, 0, 0, width - 1, height - 1, look.face, look.face_bottom)
        if down and not switch:
            c.bevel(0, 0, width - 1, height - 1, look.dark, look.light)
        else:
            c.bevel(0, 0, width - 1, height - 1, look.light, look.dark)
        ink = look.disabled_ink if "disabled" in state else look.hot_ink if state == "hot" else look.ink
        draw_symbol(c, ink, down, look)
        round_corners(c, [1])
        frames.append(c)
    out = Canvas(5 * width, height, MASK)
    for k, face in enumerate(frames):
        out.paste(face, k * width, 0)
    return out


def arrow(pointing_up):
    def draw(c, ink, down, look):
        shift = 1 if down else 0
        size = min(c.width // 2 - 2, c.height // 3)
        triangle(c, c.width // 2 + shift, (c.height - size) // 2 + shift, size, pointing_up, ink)
    return draw


def question(c, ink, down, look):
    shift = 1 if down else 0
    art = [".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##.."]
    c.art((c.width - 6) // 2 + shift, (c.height - 9) // 2 + shift, art, ink)


def led(c, x, y, on, look):
    colour = look.led_on if on else look.led_off
    c.fill(x, y, x + 3, y + 1, colour)
    c.set(x, y, mix(colour, (255, 255, 255), 0.5))


def power(c, ink, down, look):
    """Start and stop: a power sign and a lamp that is lit while the timer runs."""
    cx, cy = c.width // 2 - 4, c.height // 2
    ring = ["..#.#..", ".#.#.#.", "#..#..#", "#..#..#", "#.....#", ".#...#.", "..###.."]
    c.art(cx - 3, cy - 3, ring, ink)
    led(c, c.width - 9, cy - 1, down, look)


def lines(count):
    def draw(c, ink, down, look):
        for i in range(count):
            y = 1 + i * 2
            if y < c.height - 1:
                for x in range(2, c.width - 2):
                    c.set(x, y, ink)
    return draw


def dash(c, ink, down, look):
    for x in range(2, c.width - 2):
        c.set(x, c.height - 3, ink)


def bolt(c, ink, down, look):
    """M1, power off at the end: a plug's prongs, with a lamp when on."""
    c.art(c.width // 2 - 3, 3, ["#...#", "#...#", "#####", "#####", ".###.", "..#..", "..#.."], ink)
    if down:
        led(c, c.width // 2 - 2, c.height - 4, True, look)


def clock(c, ink, down, look):
    """M2, countdown or alarm clock: an hourglass when down (timer), a bell when up (alarm clock)."""
    x0 = c.width // 2 - 3
    if down:
        c.art(x0, 3, ["#######", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#.#.#.", "#######"], ink)
    else:
        c.art(x0, 3, ["...#...", "..###..", ".#####.", ".#####.", ".#####.", "#######", "...#..."], ink)


# --- The skins -----------------------------------------------------------------------------------------------

def winamp(ini):
    """A dark, bevelled player body: a gold-striped title bar, black displays with a faint grid, grey
    buttons in recessed wells, and a speaker grille."""
    body, body_bottom = (58, 60, 78), (34, 35, 48)
    light, dark = (120, 124, 150), (14, 14, 22)
    c = Canvas(191, 124, MASK)
    gradient(c, 0, 0, 190, 123, body, body_bottom)
    c.bevel(0, 0, 190, 123, light, dark)
    c.bevel(1, 1, 189, 122, mix(light, body, 0.5), mix(dark, body, 0.5))
    # Title bar: gold stripes between the two small buttons.
    c.fill(2, 2, 188, 13, (28, 28, 40))
    for y in (4, 6, 8, 10):
        for x in range(15, 177):
            c.set(x, y, mix((220, 180, 60), (120, 90, 30), (y - 4) / 6))
    c.fill(60, 3, 130, 11, (28, 28, 40))
    c.art(66, 4, [
        "###.#.#...#.####.###.",
        ".#..#.##.##.#....#..#",
        ".#..#.#.#.#.###..###.",
        ".#..#.#...#.#....#.#.",
        ".#..#.#...#.####.#..#",
    ], (230, 220, 150))
    c.art(90, 4, [], (0, 0, 0))
    # Displays: black, with a faint scan grid and a sunken edge.
    for x0, y0, x1, y1 in ((15, 19, 121, 63), (15, 70, 167, 112)):
        c.fill(x0, y0, x1, y1, (0, 0, 0))
        for y in range(y0 + 2, y1, 2):
            for x in range(x0 + 2, x1 - 1):
                c.set(x, y, (0, 18, 6))
        c.bevel(x0 - 1, y0 - 1, x1 + 1, y1 + 1, dark, light)
    # Wells behind the buttons.
    for name in ("Up", "Down", "Switch", "Help", "M1", "M2"):
        x, y, _, _ = rect(ini, name)
        w, h = frame_size(ini, name)
        c.fill(x - 1, y - 1, x + w, y + h, dark)
    # Speaker grille under the option switches.
    for y in range(114, 121, 2):
        for x in range(172, 187):
            c.set(x, y, dark if (x + y) % 2 else mix(light, body, 0.3))
    round_corners(c, [4, 2, 1, 1])
    look = Look((150, 152, 168), (215, 218, 232), (56, 56, 70), (28, 30, 40), (30, 110, 30), (110, 110, 122),
                (80, 255, 110), (20, 70, 30), face_bottom=(110, 112, 130))
    return c, look


def classic(ini):
    """A grey window of the 2002 desktop, 200 x 102 and square: a blue title bar, raised face, and light
    LCD displays for the set time (8..115 x 19..61) and the running time (8..191 x 66..97)."""
    grey, light, dark = (192, 192, 192), (255, 255, 255), (128, 128, 128)
    width, height = 200, 102
    c = Canvas(width, height, grey)
    c.bevel(0, 0, width - 1, height - 1, (223, 223, 223), (0, 0, 0))
    c.bevel(1, 1, width - 2, height - 2, light, dark)
    for x in range(3, width - 3):
        c.fill(x, 3, x, 14, mix((0, 0, 128), (16, 132, 208), (x - 3) / (width - 6)))
    for x0, y0, x1, y1 in ((8, 19, 115, 61), (8, 66, 191, 97)):
        gradient(c, x0, y0, x1, y1, (200, 212, 176), (176, 190, 152))
        c.bevel(x0 - 1, y0 - 1, x1 + 1, y1 + 1, dark, light)
    return c, Look(grey, light, dark, (0, 0, 0), (0, 0, 160), (128, 128, 128), (0, 200, 0), (0, 80, 0))


def mono(ini):
    """Black and white only, 280 x 64: a white body with a heavy black rim and rounded ends, the running
    time white on a black panel (140..275 x 5..42), the small buttons in a row along the bottom."""
    width, height = 280, 64
    black, white = (0, 0, 0), (255, 255, 255)
    c = Canvas(width, height, white)
    c.bevel(0, 0, width - 1, height - 1, black, black, width=2)
    c.fill(140, 5, 275, 42, black)
    for x in range(4, width - 4, 2):
        c.set(x, 45, black)
    round_corners(c, [7, 5, 3, 2, 2, 1, 1])
    return c, Look(white, black, black, black, black, (160, 160, 160), black, white)


DRAWINGS = {"Winamp v2.xx": winamp, "Classic v2002.08.19": classic, "Mono": mono}


def pictures(ini, background, look):
    def button(name, symbol, switch=False):
        w, h = frame_size(ini, name)
        return strip(look, w, h, symbol, switch)
    return {
        "Skin.bmp": background,
        "Up.bmp": button("Up", arrow(True)),
        "Down.bmp": button("Down", arrow(False)),
        "Switch.bmp": button("Switch", power, switch=True),
        "Help.bmp": button("Help", question),
        "Menu.bmp": button("Menu", lines(3)),
        "Minimize.bmp": button("Minimize", dash),
        "M1.bmp": button("M1", bolt, switch=True),
        "M2.bmp": button("M2", clock, switch=True),
    }


# --- Encoding ------------------------------------------------------------------------------------------------

def archive(description_text, images, folder=""):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        def add(name, data):
            info = zipfile.ZipInfo(folder + name, ARCHIVE_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS: the attribute byte below is what Windows reads
            info.external_attr = 0x20
            z.writestr(info, data)
        if folder:
            info = zipfile.ZipInfo(folder, ARCHIVE_TIME)
            info.create_system, info.external_attr = 0, 0x10
            z.writestr(info, b"")
        add("Skin.ini", description_text)
        add("Skin.vsf", store_stream([(name, images[name]) for name in STORE_ORDER]))
        for name in STORE_ORDER:
            add(name, images[name])
    return out.getvalue()


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_skins.py SOURCE_FOLDER OUT_FOLDER")
    source, out = argv[1], argv[2]
    os.makedirs(out, exist_ok=True)
    for name, draw in DRAWINGS.items():
        description = os.path.join(source, name, "Skin.ini")
        ini = read_description(description)
        background, look = draw(ini)
        images = {key: bmp_file(picture, 24) for key, picture in pictures(ini, background, look).items()}
        with open(description, encoding="utf-8") as f:
            text = f.read().replace("\n", "\r\n").encode(declared_encoding(ini, description))
        folder = name + "/" if name == "Mono" else ""
        write_atomically(os.path.join(out, name + ".zip"), archive(text, images, folder))


if __name__ == "__main__":
    main(sys.argv)
