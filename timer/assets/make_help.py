# Prepares the help sources for the CHM compiler: make_help.py SOURCE_DIR STAGING_DIR
#
# The pages are kept in UTF-8 so that they read well in the repository. The help viewer, though, takes the
# text of the contents, the index and the window title in the code page of the file's language (Russian,
# windows-1251), and the old HTML engines behind it know a page's charset only from its meta tag. So every
# file is written to the staging folder in windows-1251, and each page's declared charset follows.
import os
import shutil
import sys

UTF8_DECLARATION = "charset=utf-8"
CP1251_DECLARATION = "charset=windows-1251"


def convert(name, text):
    if name.lower().endswith(".htm"):
        if text.count(UTF8_DECLARATION) != 1:
            raise SystemExit(f"make_help: {name} must declare '{UTF8_DECLARATION}' exactly once")
        text = text.replace(UTF8_DECLARATION, CP1251_DECLARATION)
    try:
        return text.encode("cp1251")
    except UnicodeEncodeError as error:
        raise SystemExit(f"make_help: {name}: {text[error.start:error.end]!r} has no windows-1251 form")


def main(source_dir, staging_dir):
    # A fresh folder, so that a page removed from the sources is not compiled in from an earlier build.
    shutil.rmtree(staging_dir, ignore_errors=True)
    os.makedirs(staging_dir)
    for name in sorted(os.listdir(source_dir)):
        with open(os.path.join(source_dir, name), encoding="utf-8") as source:
            data = convert(name, source.read())
        with open(os.path.join(staging_dir, name), "wb") as staged:
            staged.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: make_help.py SOURCE_DIR STAGING_DIR")
    main(sys.argv[1], sys.argv[2])
