# Writes 16-colour (4 bits per pixel) BMP files for the picture generators beside it.
import struct


def write_bmp4(path, pixels, palette):
    """pixels: rows of palette indexes, top row first; palette: up to 16 (red, green, blue)."""
    height = len(pixels)
    width = len(pixels[0])
    palette = list(palette) + [(0, 0, 0)] * (16 - len(palette))
    row_size = ((width * 4 + 31) // 32) * 4
    rows = b""
    for row in reversed(pixels):  # BMP rows go bottom up
        padded = list(row) + [0] * (width % 2)
        data = bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        rows += data + b"\0" * (row_size - len(data))
    colour_table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(colour_table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    with open(path, "wb") as out:
        out.write(file_header + info_header + colour_table + rows)
