# Packs the settings window's pictures into the zip archive the program carries as a resource, each
# under its bare file name and deflated: pack_pictures.py OUT.zip PICTURE.bmp...
# The archive's time is fixed, so the same pictures always give the same bytes.
import os
import sys
import zipfile

ARCHIVE_TIME = (2004, 8, 20, 0, 0, 0)


def main(out, pictures):
    with zipfile.ZipFile(out + ".part", "w") as archive:
        for picture in pictures:
            info = zipfile.ZipInfo(os.path.basename(picture), ARCHIVE_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(picture, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
