# Builds "my.ttf", the timer's seven-segment digit font "it's", with FontForge: make_font.py OUTPUT.ttf
#
# The digit labels ask for the face "it's" with the symbol character set, so the font is symbol-encoded:
# a (3,0) cmap with every glyph at U+F000 + its character code, and only the symbol code page bit set.
# Geometry is laid out in pixels at the labels' size (29 px per em) so that edges fall on the pixel grid
# there: a digit advances 17 px and the colon 16 px, which places "00", ":" and "00" of the set-time
# labels side by side and fits "00:00:00" into its 136-pixel label.
import os
import sys

# FontForge reads this as it loads and stamps the font with it instead of the build's date, so that every
# build writes the same bytes.
os.environ["SOURCE_DATE_EPOCH"] = "1767225600"  # 2026-01-01

import fontforge  # noqa: E402

UNITS_PER_EM = 1024
LABEL_PIXELS_PER_EM = 29
FONT_FACE = "it's"


def units(pixels):
    return round(pixels * UNITS_PER_EM / LABEL_PIXELS_PER_EM)


DIGIT_ADVANCE_PIXELS = 17
COLON_ADVANCE_PIXELS = 16
DIGIT_ADVANCE = units(DIGIT_ADVANCE_PIXELS)
COLON_ADVANCE = units(COLON_ADVANCE_PIXELS)
# Line height 26 + 6 px: the labels are 32 px tall. One unit under the exact values, so that a rasteriser
# rounding up does not make the line a pixel taller.
ASCENT = units(26) - 1
DESCENT = units(6) - 1

DIGIT_HEIGHT = 23
DIGIT_WIDTH = 12
STROKE = 3
SEGMENT_GAP = 0.5
DOT_SIZE = 3

# Segment centre lines of a digit cell, in pixels: each runs between two of these nodes.
LEFT, RIGHT = STROKE / 2, DIGIT_WIDTH - STROKE / 2
BOTTOM, MIDDLE, TOP = STROKE / 2, DIGIT_HEIGHT / 2, DIGIT_HEIGHT - STROKE / 2
SEGMENTS = {
    "a": ((LEFT, TOP), (RIGHT, TOP)),
    "b": ((RIGHT, MIDDLE), (RIGHT, TOP)),
    "c": ((RIGHT, BOTTOM), (RIGHT, MIDDLE)),
    "d": ((LEFT, BOTTOM), (RIGHT, BOTTOM)),
    "e": ((LEFT, BOTTOM), (LEFT, MIDDLE)),
    "f": ((LEFT, MIDDLE), (LEFT, TOP)),
    "g": ((LEFT, MIDDLE), (RIGHT, MIDDLE)),
}
DIGIT_SEGMENTS = {
    "0": "abcdef",
    "1": "bc",
    "2": "abdeg",
    "3": "abcdg",
    "4": "bcfg",
    "5": "acdfg",
    "6": "acdefg",
    "7": "abc",
    "8": "abcdefg",
    "9": "abcdfg",
}


def segment_outline(start, end):
    """A hexagon along the centre line, pointed at both ends so that neighbours meet at a mitre."""
    (x0, y0), (x1, y1) = start, end
    half = STROKE / 2
    if y0 == y1:
        a, b = x0 + SEGMENT_GAP, x1 - SEGMENT_GAP
        return [(a, y0), (a + half, y0 - half), (b - half, y0 - half), (b, y0), (b - half, y0 + half),
                (a + half, y0 + half)]
    a, b = y0 + SEGMENT_GAP, y1 - SEGMENT_GAP
    return [(x0, a), (x0 - half, a + half), (x0 - half, b - half), (x0, b), (x0 + half, b - half),
            (x0 + half, a + half)]


def square_outline(centre_x, centre_y):
    half = DOT_SIZE / 2
    return [(centre_x - half, centre_y - half), (centre_x - half, centre_y + half),
            (centre_x + half, centre_y + half), (centre_x + half, centre_y - half)]


def draw(glyph, outlines, offset_x):
    pen = glyph.glyphPen()
    for outline in outlines:
        first, *rest = outline
        pen.moveTo((units(first[0] + offset_x), units(first[1])))
        for x, y in rest:
            pen.lineTo((units(x + offset_x), units(y)))
        pen.closePath()
    pen = None  # the pen hands its contours to the glyph when it is let go
    glyph.removeOverlap()
    glyph.correctDirection()


def centred_offset(advance_pixels, ink_width):
    """Left edge, on a whole pixel, that centres ink of this width in a cell."""
    return (advance_pixels - ink_width) // 2


def symbol_glyph(font, character):
    return font.createChar(0xF000 + ord(character))


def build_font(path):
    font = fontforge.font()
    font.encoding = "UnicodeBmp"
    font.em = UNITS_PER_EM
    font.familyname = FONT_FACE
    font.fullname = FONT_FACE
    font.fontname = "Its"
    font.weight = "Regular"
    font.copyright = "Digit font of the Lumeva timer, drawn for it."
    font.version = "1.0"
    font.appendSFNTName("English (US)", "UniqueID", "Lumeva: it's 1.0")
    font.os2_fstype = 0
    font.os2_codepages = (-0x80000000, 0)  # bit 31 alone: a symbol font
    font.os2_winascent, font.os2_winascent_add = ASCENT, False
    font.os2_windescent, font.os2_windescent_add = DESCENT, False
    font.os2_typoascent, font.os2_typoascent_add = ASCENT, False
    font.os2_typodescent, font.os2_typodescent_add = -DESCENT, False
    font.os2_typolinegap = 0
    font.hhea_ascent, font.hhea_ascent_add = ASCENT, False
    font.hhea_descent, font.hhea_descent_add = -DESCENT, False
    font.hhea_linegap = 0

    digit_left = centred_offset(DIGIT_ADVANCE_PIXELS, DIGIT_WIDTH)
    for character, lit in DIGIT_SEGMENTS.items():
        glyph = symbol_glyph(font, character)
        draw(glyph, [segment_outline(*SEGMENTS[name]) for name in lit], digit_left)
        glyph.width = DIGIT_ADVANCE

    colon_x = centred_offset(COLON_ADVANCE_PIXELS, DOT_SIZE) + DOT_SIZE / 2
    colon = symbol_glyph(font, ":")
    dots = [square_outline(0, MIDDLE - 5), square_outline(0, MIDDLE + 5)]
    draw(colon, dots, colon_x)
    colon.width = COLON_ADVANCE

    # The blank shares the digits' width so that a blanked field keeps the others in place.
    symbol_glyph(font, " ").width = DIGIT_ADVANCE

    # "symbol" writes the (3,0) Microsoft Symbol cmap; FontForge's own timestamp table would differ per build.
    font.generate(path, flags=("symbol", "no-FFTM-table", "omit-instructions"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_font.py OUTPUT.ttf")
    build_font(sys.argv[1])
