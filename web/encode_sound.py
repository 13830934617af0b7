#!/usr/bin/env python3
"""Encodes one of the game's WAV sounds as Ogg Vorbis for the browser build, the same bytes
from the same sound every time: the encoder numbers each stream at random, so every page gets
one fixed number and its checksum again.

    python3 web/encode_sound.py IN.wav OUT.ogg
"""
import pathlib
import subprocess
import sys
import tempfile

SERIAL = (0x54756D62).to_bytes(4, "little")  # "Tumb"
QUALITY = "2"  # Vorbis quality: the effects are short and bright; no one hears the difference


def crc32_ogg(data):
    # The Ogg pages' own CRC: polynomial 0x04C11DB7, no reflection, no final xor.
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def fix_serials(data):
    out = bytearray()
    at = 0
    while at < len(data):
        if data[at:at + 4] != b"OggS":
            raise ValueError("not an Ogg page")
        segments = data[at + 26]
        length = 27 + segments + sum(data[at + 27:at + 27 + segments])
        page = bytearray(data[at:at + length])
        page[14:18] = SERIAL
        page[22:26] = b"\0\0\0\0"
        page[22:26] = crc32_ogg(page).to_bytes(4, "little")
        out += page
        at += length
    return bytes(out)


def main():
    source, target = sys.argv[1], pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        encoded = pathlib.Path(folder) / "sound.ogg"
        subprocess.run(["sox", source, "-C", QUALITY, str(encoded)], check=True)
        target.write_bytes(fix_serials(encoded.read_bytes()))


if __name__ == "__main__":
    main()
