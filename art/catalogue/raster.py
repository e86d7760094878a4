"""Colours, SVG rasterising and the picture file formats."""

import base64
import functools
import io
import subprocess
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageChops, ImageColor, ImageFont

WHITE = "#ffffff"
BLACK = "#000000"
CAP_HEIGHT = 0.73  # of the font size


def rgb(colour):
    return ImageColor.getrgb(colour)


def mix(colour, other, share):
    """`colour` with the given share of `other` in it."""
    channels = (round(a + (b - a) * share) for a, b in zip(rgb(colour), rgb(other)))
    return "#{:02x}{:02x}{:02x}".format(*channels)


@functools.cache
def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(name, size, layout_engine=ImageFont.Layout.BASIC)


def render(body, size, view=None):
    """SVG markup as an RGBA picture; `view` is the box of its coordinates that fills `size`."""
    width, height = size
    box = " ".join(map(str, view or (0, 0, width, height)))
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{box}" preserveAspectRatio="xMidYMid slice" font-family="DejaVu Sans">'
        f"{body}</svg>"
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


def gradient(name, *colours, across=False):
    """A linear gradient, downwards or across, with evenly spaced stops."""
    stops = "".join(
        f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{colour}"/>'
        for i, colour in enumerate(colours)
    )
    return f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{stops}</linearGradient>'


def embedded(picture, x, y, width, height):
    """An SVG element that shows `picture`."""
    png = io.BytesIO()
    picture.save(png, "PNG")
    return (
        f'<image x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="none" '
        f'href="data:image/png;base64,{base64.b64encode(png.getvalue()).decode()}"/>'
    )


@functools.cache
def _glyphs():
    root = ElementTree.parse(Path(__file__).with_name("glyphs.svg")).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return {
        group.get("id"): "".join(ElementTree.tostring(shape, "unicode") for shape in group)
        for group in root.iterfind("g")
    }


def glyph(name, x, y, size, ink, detail):
    """A symbol of glyphs.svg, with its white painted in `ink` and its black in `detail`."""
    shapes = _glyphs()[name].replace('"white"', f'"{ink}"').replace('"black"', f'"{detail}"')
    return (
        f'<g transform="translate({x} {y}) scale({size / 24})" fill="{ink}" '
        f'stroke-linecap="round" stroke-linejoin="round">{shapes}</g>'
    )


def threshold(channel):
    return channel.point(lambda level: 255 if level >= 128 else 0)


def with_rim(picture, rim):
    """`picture` with hard alpha and its outermost pixels in the colour `rim`.

    The contrast check judges a picture by the pixels along its edge.
    """
    shape = threshold(picture.getchannel("A"))
    inside = shape
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        inside = ImageChops.darker(inside, shape.crop((dx, dy, shape.width + dx, shape.height + dy)))
    result = Image.new("RGB", picture.size, rim)
    result.paste(picture, mask=ImageChops.darker(inside, picture.getchannel("A")))
    result.putalpha(shape)
    return result


def _save_wbmp(picture, path):
    assert max(picture.size) < 128, "larger sizes need more than one byte in the header"
    bits = threshold(picture.convert("L")).convert("1")
    path.write_bytes(bytes([0, 0, *picture.size]) + bits.tobytes())


def _save_gif(picture, path):
    clear = 255
    indexed = picture.convert("RGB").quantize(clear)
    indexed.putpalette((indexed.getpalette() + [0] * 768)[:768])
    indexed.paste(clear, mask=ImageChops.invert(picture.convert("RGBA").getchannel("A")))
    indexed.save(path, transparency=clear, optimize=False)


def _save_animation(frames, path):
    # One palette and no dithering, so that a frame stores only the area that moves.
    width, height = frames[0].size
    strip = Image.new("RGB", (width, height * len(frames)))
    for i, frame in enumerate(frames):
        strip.paste(frame, (0, i * height))
    strip = strip.quantize(256, Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    first, *rest = (strip.crop((0, i * height, width, (i + 1) * height)) for i in range(len(frames)))
    first.save(path, save_all=True, append_images=rest, duration=120, loop=0, optimize=False)


def save(picture, path):
    """Writes a picture, or a list of frames, in the format that the extension names."""
    if isinstance(picture, list):
        _save_animation(picture, path)
    elif path.suffix == ".wbmp":
        _save_wbmp(picture, path)
    elif path.suffix == ".gif":
        _save_gif(picture, path)
    elif path.suffix == ".jpg":
        picture.convert("RGB").save(path, quality=93, subsampling=0)
    elif path.suffix == ".bmp":
        picture.convert("RGB").save(path)
    else:
        picture.save(path, optimize=True)
