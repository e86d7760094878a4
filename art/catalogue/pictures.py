"""Painters of the default pictures. Each takes the look and the size, and gives a picture or frames."""

import dataclasses
import math

from PIL import Image, ImageDraw, ImageFilter, ImageOps

from . import raster, regions, scenes
from .raster import BLACK, WHITE, glyph, gradient, mix, render
from .regions import Box

OPERATOR = "Kelvar Net"
FRAMES = 12


def _corners(top_left, top_right):
    """A square of 100 whose opposite corners have the same radius."""
    a, b = top_left, top_right
    return (
        f"M{a} 0H{100 - b}a{b} {b} 0 0 1 {b} {b}V{100 - a}a{a} {a} 0 0 1 {-a} {a}"
        f"H{b}a{b} {b} 0 0 1 {-b} {-b}V{a}a{a} {a} 0 0 1 {a} {-a}z"
    )


# Outline of an icon in a square of 100, and the share of it that the symbol takes.
TILES = {
    "square": (_corners(14, 14), 0.7),
    "round": (_corners(50, 50), 0.58),
    "glossy": (_corners(18, 18), 0.66),
    "petal": (_corners(42, 12), 0.6),
    "soft": (_corners(28, 28), 0.62),
    "chamfer": ("M20 0h80v80l-20 20H0V20z", 0.64),
}


def _scene(scene, size):
    body, view = scene()
    return render(body, size, view).convert("RGB")


def wallpaper(look, size):
    return _scene(look.scene, size)


def upper_part(look, size):
    """The wallpaper from its calm top downwards, for a square display."""
    return render(look.scene()[0], size, (0, 40, 240, 240)).convert("RGB")


def moonlit(look, size):
    return _scene(scenes.moonlit, size)


def _toned(picture, darkest, lightest):
    return ImageOps.colorize(ImageOps.autocontrast(picture.convert("L")), darkest, lightest)


def backdrop(look, size):
    """The wallpaper, faint enough to lie behind icons and text."""
    if look.dark:
        soft = wallpaper(look, size).filter(ImageFilter.GaussianBlur(3))
        return Image.blend(soft, Image.new("RGB", size, look.paper), 0.7)
    return _toned(wallpaper(look, size), mix(look.line, look.muted, 0.12), look.paper)


def dimmed(look, size):
    return Image.blend(wallpaper(look, size), Image.new("RGB", size, BLACK), 0.35)


def weave(look, size):
    """Paper with fine diagonal stripes."""
    picture = Image.new("RGB", size, look.paper)
    pen = ImageDraw.Draw(picture)
    for x in range(0, sum(size), 6):
        pen.line((x, 0, x - size[1], size[1]), mix(look.paper, look.line, 0.45), 2)
    return picture


def _tile(look, size, hue, rim, content):
    outline = TILES[look.tile][0]
    shine = '<path d="M0 0h100v38Q50 56 0 46z" fill="#fff" opacity=".22"/>' if look.tile == "glossy" else ""
    body = (
        gradient("tile", mix(hue, WHITE, 0.18), hue, mix(hue, BLACK, 0.22))
        + f'<clipPath id="outline"><path d="{outline}"/></clipPath><g clip-path="url(#outline)">'
        + f'<rect width="100" height="100" fill="url(#tile)"/>{shine}{content}'
        + f'<path d="{outline}" fill="none" stroke="{rim}" stroke-width="{230 / size[0]}"/></g>'
    )
    return raster.with_rim(render(body, size, (0, 0, 100, 100)), rim)


def _rim(look, hue):
    if look.on_tile != WHITE:
        return look.muted
    return mix(hue, WHITE, 0.55) if look.dark else mix(hue, BLACK, 0.45)


def icon(symbol, number):
    """The painter of an icon in the look's hue of that number."""

    def paint(look, size):
        hue = look.hues[number % len(look.hues)]
        side = 2 * round(size[0] * TILES[look.tile][1] / 2) * 100 / size[0]
        corner, shade = (100 - side) / 2, mix(hue, BLACK, 0.3)
        shadow = f'<g opacity=".5">{glyph(symbol, corner, corner + 3, side, shade, shade)}</g>'
        face = glyph(symbol, corner, corner, side, look.on_tile, mix(hue, BLACK, 0.15))
        return _tile(look, size, hue, _rim(look, hue), shadow + face)

    return paint


def light_rimmed(paint):
    """An icon's painter for a dark ground in a light look."""
    return lambda look, size: paint(dataclasses.replace(look, dark=True), size)


def _stamp(region, colour, size):
    picture = Image.new("RGBA", size, (*raster.rgb(colour), 0))
    ImageDraw.Draw(picture).point(sorted(region), colour)
    return picture


def indicator(symbol):
    """The painter of a one-colour symbol for the status bar."""

    def paint(look, size):
        box = Box(0, 0, *size)
        if symbol == "messages":
            return _stamp(regions.envelope(box.inset(0, 1)), look.on_status, size)
        return _stamp(regions.glyph(symbol, box.centred(box.height, box.height)), look.on_status, size)

    return paint


def _emblem(box):
    """The maker's emblem, set pixel by pixel for sizes at which its outlines would blur."""
    half = box.width // 2
    corners = Box(box.x + half, box.y, box.width - half, half), Box(box.x, box.bottom - half, half, half)
    tile = regions.rounded(box, box.width / 3).union(*map(regions.rectangle, corners))
    stroke, reach = box.width // 6, box.width * 3 // 11
    letter = box.centred(2 * stroke + reach + 1, 2 * reach + 1)
    tile -= regions.rectangle(letter.column(0, stroke))
    for row in range(letter.height):
        tile -= regions.rectangle(letter.band(row, 1).column(stroke + 1 + abs(row - reach), stroke))
    return tile


def _logo(colour, size):
    width, height = size
    face = raster.font(max(9, height * 3 // 4), bold=True)
    mark = height - 2
    left = (width - mark - 3 - round(face.getlength(OPERATOR, mode="1"))) // 2
    picture = _stamp(_emblem(Box(left, 1, mark, mark)), colour, size)
    pen = ImageDraw.Draw(picture)
    pen.fontmode = "1"
    pen.text((left + mark + 3, (height + round(face.size * raster.CAP_HEIGHT)) // 2), OPERATOR, colour, face, anchor="ls")
    return picture


def operator_logo(look, size):
    logo = _logo(look.on_status, size)
    # Flush with the clock when that stands at the left.
    shift = logo.getchannel("A").getbbox()[0] if look.align == "left" else 0
    return logo.crop((shift, 0, size[0] + shift, size[1]))


def operator_plate(look, size):
    """The logo for one-bit slots, which have no transparency."""
    return Image.alpha_composite(Image.new("RGBA", size, BLACK), _logo(WHITE, size))


def caller(look, size):
    portrait = (
        '<path d="M27 44c0-34 46-34 46 0 0 12 4 20 4 28H23c0-8 4-16 4-28z" fill="#4a2a22"/>'
        '<path d="M43 58h14v20H43z" fill="#e0a483"/>'
        f'<path d="M14 102c0-20 14-26 28-29 4 7 12 7 16 0 14 3 28 9 28 29z" fill="{look.hues[1 % len(look.hues)]}"/>'
        '<ellipse cx="50" cy="46" rx="16" ry="19" fill="#f4c3a1"/>'
        '<path d="M32 46c-2-28 38-30 36 0-6-4-12-9-14-14-5 7-13 12-22 14z" fill="#4a2a22"/>'
        '<circle cx="43.5" cy="48" r="1.7" fill="#3a201a"/><circle cx="56.5" cy="48" r="1.7" fill="#3a201a"/>'
        '<path d="M44.5 56q5.5 5 11 0" fill="none" stroke="#b5483f" stroke-width="1.8" stroke-linecap="round"/>'
    )
    return _tile(look, size, mix(look.duotone, WHITE, 0.55), WHITE, portrait)


def caller_stencil(look, size):
    """A caller for one-bit slots."""
    side = size[0]
    ground = f'<rect width="{side}" height="{side}" fill="#fff"/>'
    return render(ground + glyph("contacts", 3, 5, side - 6, BLACK, WHITE), size)


def album_cover(look, size):
    return raster.with_rim(render(look.scene()[0], size, (40, 90, 200, 200)), look.muted)


def _animation(look, ground, symbol, brightness):
    """A symbol over the maker's name, in a ring of dots as bright as `brightness(frame, dot)`."""
    width, height = ground.size
    radius = min(width * 0.2, height * 0.23)
    x, y = width / 2, height * (0.27 if height > width else 0.33)
    lettering = max(10, radius * 0.5)
    still = glyph(symbol, x - radius * 0.52, y - radius * 0.52, radius * 1.04, WHITE, look.deep) + (
        f'<text x="{x + lettering * 0.1}" y="{y + radius * 1.25 + lettering}" font-size="{lettering}" fill="#fff" '
        f'font-weight="bold" letter-spacing="{lettering * 0.2}" text-anchor="middle">KELVAR</text>'
    )

    def dot(frame, number):
        angle = math.tau * number / FRAMES
        return (
            f'<circle cx="{x + radius * math.sin(angle):.2f}" cy="{y - radius * math.cos(angle):.2f}" '
            f'r="{radius * 0.085}" fill="#fff" opacity="{brightness(frame, number):.2f}"/>'
        )

    overlays = (still + "".join(dot(frame, n) for n in range(FRAMES)) for frame in range(FRAMES))
    return [Image.alpha_composite(ground.convert("RGBA"), render(body, ground.size)) for body in overlays]


def startup(look, size):
    ground = _toned(wallpaper(look, size), look.deep, look.duotone)
    return _animation(look, ground, "kelvar", lambda frame, dot: 1 - 0.07 * ((frame - dot) % FRAMES))


def shutdown(look, size):
    ground = _toned(wallpaper(look, size), mix(look.deep, BLACK, 0.6), mix(look.deep, look.duotone, 0.35))
    return _animation(look, ground, "power", lambda frame, dot: 0.9 if dot < FRAMES - frame else 0.15)
