#!/usr/bin/env python3
"""Writes the code points the game can put on screen, one "U+XXXX" a line, for the font
subsetter: printable ASCII (numbers, names, typed seeds), the maths signs that texts of
targets use, and every other character in the string and character literals of the game's
sources, as a letter, a \\u escape or UTF-8 bytes in \\x escapes (comments don't count).

    python3 cmake/game_glyphs.py OUT SOURCE_DIR...
"""
import pathlib
import re
import sys

ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")
# A comment, or a string or character literal (escapes inside it included).
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
BYTES = re.compile(r"(?:\\x[0-9A-Fa-f]{2})+")
EXTRA = "\u2264\u2265\u2212\u00F7"


def code_points(folders):
    found = set(range(0x20, 0x7F)) | {ord(c) for c in EXTRA}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".hpp", ".json"):
                continue
            for token in TOKEN.findall(path.read_text(encoding="utf-8")):
                if token.startswith("/"):
                    continue
                found.update(ord(c) for c in token if ord(c) > 0x7F)
                for short, long in ESCAPE.findall(token):
                    found.add(int(short or long, 16))
                for run in BYTES.findall(token):
                    letters = bytes.fromhex(run.replace("\\x", "")).decode("utf-8", "ignore")
                    found.update(ord(c) for c in letters if ord(c) > 0x7F)
    return sorted(found)


def main():
    out = pathlib.Path(sys.argv[1])
    lines = "".join(f"U+{cp:04X}\n" for cp in code_points(sys.argv[2:]))
    # Rewritten only when the set changes, so the fonts are subset again only then.
    if not out.exists() or out.read_text() != lines:
        out.write_text(lines)


if __name__ == "__main__":
    main()
