#!/usr/bin/python3
"""Regenerates the application's icons, splash and loading animation.

Every SVG file beside this module becomes a PNG of the same name and of the
size that the file declares, except for the three sources handled by name below.
Needs rsvg-convert and Pillow.
"""

import io
import math
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parent
OUTPUT = SOURCES.parents[1] / "assets" / "vendrel" / "Resource" / "images"

LOGO = SOURCES / "logo.svg"
SPLASH = SOURCES / "splash.svg"
LOADING = SOURCES / "loading.svg"

LOGO_SIZES = {"icon_small.png": 32, "icon.png": 64, "about.png": 96}
BLANK_DISPLAY_SIZE = (240, 320)
LOADING_FRAMES = 30
LOADING_FRAME_MS = 50


def render(*arguments, svg=None):
    """Runs rsvg-convert on a file among the arguments, or on the bytes `svg`."""
    command = ["rsvg-convert", *map(str, arguments)]
    result = subprocess.run(command, input=svg, stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def loading_frames():
    """Yields the color fan closing and opening once, starting wide open."""
    drawing = ElementTree.parse(LOADING).getroot()
    strips = list(drawing.find(".//*[@id='fan']"))
    angles = [float(strip.get("transform")[len("rotate("):-1]) for strip in strips]
    for frame in range(LOADING_FRAMES):
        spread = 0.6 + 0.4 * math.cos(2 * math.pi * frame / LOADING_FRAMES)
        for strip, angle in zip(strips, angles):
            strip.set("transform", f"rotate({angle * spread:.2f})")
        yield render(svg=ElementTree.tostring(drawing)).convert("RGB")


def write_loading_animation(path):
    frames = list(loading_frames())
    # One palette for all frames keeps the colors from flickering.
    palette = frames[0].quantize(255)
    first, *rest = (frame.quantize(palette=palette, dither=Image.NONE) for frame in frames)
    first.save(path, save_all=True, append_images=rest, duration=LOADING_FRAME_MS, loop=0)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for source in sorted(set(SOURCES.glob("*.svg")) - {LOGO, SPLASH, LOADING}):
        render(source).save(OUTPUT / f"{source.stem}.png", optimize=True)
    for name, size in LOGO_SIZES.items():
        render("-w", size, "-h", size, LOGO).save(OUTPUT / name, optimize=True)
    render(SPLASH).convert("RGB").save(OUTPUT / "splash.jpg", quality=95, subsampling=0)
    Image.new("RGB", BLANK_DISPLAY_SIZE, "black").save(OUTPUT / "black.png", optimize=True)
    write_loading_animation(OUTPUT / "loading.gif")


if __name__ == "__main__":
    main()
