#!/usr/bin/env python3
"""Checks that each program given imports only libraries Windows always takes from its own folder (its
"known DLLs"): any other imported library is looked for beside the program before the program runs a
line, so a file of that name beside a downloaded program would run with the user's rights. Libraries
outside the list are loaded at use, after the program has set the search to the system folder.

    known_imports.py PROGRAM.exe...
"""
import struct
import sys

# Windows' KnownDLLs (Session Manager), the same on every version the program runs on.
KNOWN = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "gdi32.dll",
    "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll", "msvcrt.dll",
    "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll", "sechost.dll",
    "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "wldap32.dll", "ws2_32.dll",
}


def imported_libraries(image):
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    table = [struct.unpack_from("<8xII4xI", image, optional + optional_size + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw in table:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"address {rva:#x} in no section")

    imports_rva = struct.unpack_from("<I", image, directories + 8)[0]
    names, entry = [], offset(imports_rva) if imports_rva else None
    while entry is not None:
        name_rva = struct.unpack_from("<12xI", image, entry)[0]
        if name_rva == 0:
            break
        start = offset(name_rva)
        names.append(image[start:image.index(b"\0", start)].decode("ascii"))
        entry += 20
    return names


def main(programs):
    failed = False
    for program in programs:
        with open(program, "rb") as file:
            libraries = imported_libraries(file.read())
        unknown = [name for name in libraries if name.lower() not in KNOWN]
        if not libraries or unknown:
            print(f"{program}: imports {', '.join(unknown) or 'nothing'} that Windows may take from beside it")
            failed = True
        else:
            print(f"{program}: {', '.join(libraries)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
