#!/usr/bin/python3
"""Shows screenshots as colour-blind players see them.

For each picture, writes NAME_colour_blind.png beside it (or into --out): the picture as it is,
then as seen with deuteranopia, protanopia and tritanopia, side by side and captioned.

    scripts/colour_blind.py build/release/tests/screens/tour/07_play_tall.png [--out DIR]

The views use the full-strength matrices of Machado, Oliveira and Fernandes (2009), applied to
linear light, so what two colours keep apart here a player missing that cone keeps apart too.
"""
import argparse
import os

import numpy as np
from PIL import Image, ImageDraw

VIEWS = {
    "deuteranopia": [[0.367322, 0.860646, -0.227968],
                     [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "protanopia": [[0.152286, 1.052583, -0.204868],
                   [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "tritanopia": [[1.255528, -0.076749, -0.178779],
                   [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0.0, 1.0)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def simulate(rgb, matrix):
    """rgb: H x W x 3 floats in 0..1 (sRGB); the same as that eye sees it."""
    return to_srgb(to_linear(rgb) @ np.asarray(matrix).T)


def sheet(path, out_dir):
    picture = Image.open(path).convert("RGB")
    rgb = np.asarray(picture, dtype=np.float64) / 255.0
    panels = [("as it is", picture)]
    for name, matrix in VIEWS.items():
        seen = (simulate(rgb, matrix) * 255.0 + 0.5).astype(np.uint8)
        panels.append((name, Image.fromarray(seen)))
    w, h = picture.size
    caption = 18
    out = Image.new("RGB", (w * len(panels) + 8 * (len(panels) - 1), h + caption), (0, 0, 0))
    draw = ImageDraw.Draw(out)
    for i, (name, image) in enumerate(panels):
        x = i * (w + 8)
        out.paste(image, (x, caption))
        draw.text((x + 4, 3), name, fill=(255, 255, 255))
    stem = os.path.splitext(os.path.basename(path))[0]
    target = os.path.join(out_dir or os.path.dirname(path), stem + "_colour_blind.png")
    out.save(target)
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--out", help="the folder to write into (default: beside each picture)")
    args = parser.parse_args()
    if args.out:
        os.makedirs(args.out, exist_ok=True)
    for path in args.pictures:
        print(sheet(path, args.out))


if __name__ == "__main__":
    main()
