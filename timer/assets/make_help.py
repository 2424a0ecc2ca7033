# Prepares one language's help pages for the CHM compiler:
#   make_help.py PAGES_DIR STAGING_DIR [SHARED_FILE...]
#
# The pages are kept in UTF-8 so that they read well in the repository. The help viewer, though, takes the
# text of the contents, the index and the window title in the ANSI code page of the file's language, which
# the project names ("Language=0x419" in ReadMe.hhp), and the old HTML engines behind it know a page's
# charset only from its meta tag. So every file, the language's own and the shared ones (the style sheet),
# is written to the staging folder in that code page, and each page's declared charset follows.
import os
import re
import shutil
import sys

# The ANSI code page of each language the help is written in.
CODE_PAGES = {0x419: "windows-1251", 0x409: "windows-1252"}
UTF8_DECLARATION = "charset=utf-8"


def project_code_page(pages_dir):
    with open(os.path.join(pages_dir, "ReadMe.hhp"), encoding="utf-8") as project:
        language = re.search(r"^Language=(0x[0-9A-Fa-f]+)", project.read(), re.M)
    if not language or int(language.group(1), 16) not in CODE_PAGES:
        known = ", ".join(hex(code) for code in CODE_PAGES)
        raise SystemExit(f"make_help: {pages_dir}/ReadMe.hhp names none of the languages {known}")
    return CODE_PAGES[int(language.group(1), 16)]


def convert(name, text, code_page):
    if name.lower().endswith(".htm"):
        if text.count(UTF8_DECLARATION) != 1:
            raise SystemExit(f"make_help: {name} must declare '{UTF8_DECLARATION}' exactly once")
        text = text.replace(UTF8_DECLARATION, f"charset={code_page}")
    try:
        return text.encode(code_page)
    except UnicodeEncodeError as error:
        raise SystemExit(f"make_help: {name}: {text[error.start:error.end]!r} has no {code_page} form")


def main(pages_dir, staging_dir, shared_files):
    code_page = project_code_page(pages_dir)
    # A fresh folder, so that a page removed from the sources is not compiled in from an earlier build.
    shutil.rmtree(staging_dir, ignore_errors=True)
    os.makedirs(staging_dir)
    sources = [os.path.join(pages_dir, name) for name in sorted(os.listdir(pages_dir))] + shared_files
    for source_path in sources:
        name = os.path.basename(source_path)
        with open(source_path, encoding="utf-8") as source:
            data = convert(name, source.read(), code_page)
        with open(os.path.join(staging_dir, name), "wb") as staged:
            staged.write(data)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit("usage: make_help.py PAGES_DIR STAGING_DIR [SHARED_FILE...]")
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
