"""The wallpapers. Each gives SVG markup and the box of its coordinates.

The clock stands on the upper third and the soft keys on the foot, so both stay calm.
"""

import math
from random import Random

from .raster import gradient, mix

PORTRAIT = (0, 0, 240, 320)


def _sky(*colours, height=320):
    return gradient("sky", *colours) + f'<rect width="240" height="{height}" fill="url(#sky)"/>'


def _shaded(name, path, *colours):
    return gradient(name, *colours) + f'<path d="{path}" fill="url(#{name})"/>'


def _halo(name, x, y, radius, colour, strength):
    return (
        f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{strength}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{name})"/>'
    )


def _dot(x, y, radius, colour, opacity=1):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.2f}" fill="{colour}" opacity="{opacity:.2f}"/>'


def _bar(x, y, width, height, colour, opacity=1):
    return (
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" '
        f'fill="{colour}" opacity="{opacity:.2f}"/>'
    )


def _blurred(name, amount, body):
    return (
        f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-20" y="-20" width="280" height="360">'
        f'<feGaussianBlur stdDeviation="{amount}"/></filter><g filter="url(#{name})">{body}</g>'
    )


def _stars(random, count, height):
    return "".join(
        _dot(random.uniform(0, 240), random.uniform(0, height), random.uniform(0.3, 0.9), "#fff",
             random.uniform(0.2, 0.75))
        for _ in range(count)
    )


def _pine(x, foot, height, colour):
    tiers = "".join(
        f"M{x} {foot - height * top:.1f}l{height * half:.1f} {height * 0.42:.1f}h{-2 * height * half:.1f}z"
        for top, half in ((1, 0.13), (0.78, 0.18), (0.55, 0.23))
    )
    return f'<path d="{tiers}M{x - 1} {foot}h2v{-height / 4}h-2z" fill="{colour}"/>'


def meadow():
    random = Random(1)
    cloud = "M0 0a7 7 0 0 1 3-13 10 10 0 0 1 19-3 8 8 0 0 1 11 5 5.6 5.6 0 0 1 0 11z"
    flowers = "".join(
        _dot(random.uniform(4, 198), random.uniform(122, 136), 1.4, random.choice(("#fff", "#ffe45c")))
        for _ in range(22)
    )
    body = [
        _sky("#9fdcf7", "#d9f3f7", "#fbfbd8", height=120),
        _halo("sun", 180, 76, 44, "#fff2a0", 1),
        _dot(180, 76, 13, "#ffd43b"),
        f'<path d="{cloud}" transform="translate(2 52) scale(.8)" fill="#fff"/>',
        f'<path d="{cloud}" transform="translate(170 44) scale(.7)" fill="#fff"/>',
        _shaded("far", "M0 98C40 78 80 92 115 98s60-12 87-10v72H0z", "#b9e08a", "#86c460"),
        _shaded("middle", "M0 106c50-10 80 14 125 6 30-6 55-10 77-4v52H0z", "#7fc643", "#3f9434"),
        '<path d="M20 108V90h4v18z" fill="#5a3a1c"/>',
        _dot(15, 88, 8, "#2c7a30") + _dot(29, 88, 8, "#2c7a30") + _dot(22, 80, 9.5, "#3b9138"),
        _shaded("near", "M0 124c50-12 110 8 202-6v42H0z", "#2f8232", "#1b5522", "#123d19"),
        flowers,
    ]
    return "".join(body), (0, 0, 202, 160)


def dune():
    birds = "".join(
        f'<path d="M-6-1q3-3 6 1 3-4 6-1" transform="translate({x} {y}) scale({scale})" fill="none" '
        'stroke="#7a3018" stroke-width="1.3" stroke-linecap="round"/>'
        for x, y, scale in ((48, 160, 1.2), (68, 151, 0.9), (34, 148, 0.7))
    )
    body = [
        _sky("#fde9c4", "#fdd9a0", "#fbbb7c", "#f58f5c", height=230),
        _halo("sun", 160, 190, 90, "#fff3cf", 0.9),
        _dot(160, 190, 30, "#fff8e2"),
        birds,
        _shaded("far", "M0 204c30-14 55-12 85-2s60 12 90 4 45-10 65-4v118H0z", "#ea8a4e", "#cf6234"),
        _shaded("lit", "M0 236c30-8 50-22 78-32 40 16 90 34 162 28v88H0z", "#f9ae5e", "#d9662c", "#b5431f"),
        _shaded("lee", "M0 236c30-8 50-22 78-32-12 16 22 24 6 42-8 10-30 18-44 34H0z", "#b64a26", "#8c3119"),
        _shaded("crest", "M0 282c70-4 130-20 182-42 22 10 40 14 58 16v64H0z", "#e57f38", "#a53c1a"),
        _shaded("slip", "M0 282c70-4 130-20 182-42-14 18 8 26-8 44-8 10-20 22-24 36H0z", "#8f3118", "#5c1f10"),
        _shaded("near", "M0 280c70 16 150 14 240 0v40H0z", "#622211", "#38130b"),
    ]
    return "".join(body), PORTRAIT


def glacier():
    random = Random(3)
    peaks = (
        '<path d="M0 190l26-22 20 12 34-26 40 34 70-28 24 14 26-16v76H0z" fill="#a9cdec"/>'
        + _shaded("snow", "M-10 234l52-58 22 20 30-22 46-42 38 44 16-8 56 66z", "#ffffff", "#cfe7f9")
        + _shaded("shade", "M140 132l38 44 16-8 56 66H132l18-26-16-18 12-20-10-14z", "#6fa8dc", "#2f6cb0")
        + '<path d="M42 176l22 20 24 38H46l8-20-12-14 5-10z" fill="#5e9ad3"/>'
        + '<path d="M94 174l10 22-6 14 14 24h8l-10-26 4-16zM194 168l-4 20 14 18-2 16 14-10-12-24z" fill="#b8daf5"/>'
    )
    ripples = "".join(
        _bar(random.uniform(-10, 230), random.uniform(238, 285), random.uniform(14, 46), 1, "#e8f6ff", 0.3)
        for _ in range(18)
    )
    shore = [(8, 62), (26, 44), (41, 30), (205, 32), (220, 52), (236, 66)]
    body = [
        _sky("#b9e0fa", "#dcf0fd", "#fdf6ec", height=234),
        _halo("sun", 40, 150, 90, "#ffffff", 0.9),
        peaks,
        _shaded("lake", "M0 234h240v86H0z", "#4ea6dc", "#17589c", "#0b2f5c"),
        f'<g transform="translate(0 374.4) scale(1 -.6)" opacity=".25">{peaks}</g>',
        ripples,
        *(_pine(x, 294, height, "#0a2747") for x, height in shore),
        '<path d="M0 284c40 0 70 14 120 14s80-12 120-14v36H0z" fill="#0a2747"/>',
    ]
    return "".join(body), PORTRAIT


def blossom():
    random = Random(4)
    petal = "M0 0C-8-5-8-14-2.5-17L0-14.5 2.5-17C8-14 8-5 0 0z"

    def flower(x, y, scale):
        petals = "".join(f'<path d="{petal}" transform="rotate({72 * i})" fill="url(#petal)"/>' for i in range(5))
        stamens = "".join(_dot(5 * math.cos(i * 0.9), 5 * math.sin(i * 0.9), 0.9, "#ffe9a3") for i in range(7))
        place = f"translate({x} {y}) rotate({random.randrange(72)}) scale({scale})"
        return f'<g transform="{place}">{petals}{_dot(0, 0, 2.4, "#b81d6c")}{stamens}</g>'

    lights = "".join(
        _dot(random.uniform(0, 240), random.uniform(120, 290), random.uniform(5, 17), "#ff9ad0",
             random.uniform(0.06, 0.2))
        for _ in range(26)
    )
    falling = "".join(
        f'<path d="{petal}" transform="translate({x} {y}) rotate({random.randrange(360)}) scale(.5)" '
        'fill="#ffc2e0" opacity=".8"/>'
        for x, y in ((22, 176), (30, 262), (84, 270), (66, 160), (128, 276))
    )
    twigs = (
        ("M250 262C200 250 170 226 132 220S70 214 44 204", 5),
        ("M196 243c-4-26 4-48 18-70M140 222c-10-14-12-28-10-42M168 232c-10 10-22 18-40 20", 3),
    )
    flowers = ((214, 172, 1.15), (196, 208, 0.8), (130, 178, 0.95), (164, 226, 1.5), (218, 250, 1.1),
               (96, 214, 1.2), (50, 205, 0.85), (124, 251, 0.75))
    body = [
        _sky("#240a30", "#43104f", "#8a2272", "#6a1a62", "#22082b"),
        _halo("dusk", 150, 205, 130, "#ff6fae", 0.5),
        _blurred("lights", 1.2, lights),
        gradient("petal", "#fff3f9", "#ffc0de", "#f0559f"),
        *(f'<path d="{d}" fill="none" stroke="#2a0a26" stroke-width="{w}" stroke-linecap="round"/>' for d, w in twigs),
        *(flower(*place) for place in flowers),
        falling,
    ]
    return "".join(body), PORTRAIT


def aurora():
    random = Random(5)

    def curtain(name, colours, foot, reach):
        top, middle, base = colours
        light = (
            f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}" stop-opacity="0"/>'
            f'<stop offset=".45" stop-color="{top}" stop-opacity=".3"/>'
            f'<stop offset=".78" stop-color="{middle}" stop-opacity=".7"/><stop offset=".95" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{middle}" stop-opacity="0"/></linearGradient>'
        )
        rays = []
        for x in range(-10, 250, 2):
            height = reach * random.uniform(0.7, 1.1)
            rays.append(_bar(x, foot(x) - height, 3, height, f"url(#{name})", random.uniform(0.5, 0.85)))
        return light + _blurred(f"{name}-blur", 1.5, "".join(rays))

    body = [
        _sky("#040818", "#0a1640", "#0c3557", "#0f5a66", height=260),
        _stars(random, 110, 220),
        _halo("glow", 110, 200, 130, "#2fe0b0", 0.3),
        curtain("high", ("#b04df0", "#6a6cf5", "#6fd0ff"), lambda x: 190 - x * 0.17 + 10 * math.sin(x / 30), 60),
        curtain("low", ("#4a6cf0", "#1fdca4", "#b0ffd8"), lambda x: 208 - x * 0.07 + 17 * math.sin(x / 34 + 2), 80),
        _shaded("range", "M0 240l28-20 22 14 30-24 34 28 26-12 28 14 36-26 36 24v82H0z", "#173e5e", "#071126", "#071126"),
        _shaded("slopes", "M80 210l34 28-20 22-8-18-8-8 4-10zM204 214l36 24v22l-24-14-12-12 3-8zM28 220l22 14-10 20-8-14z"
                "M140 226l28 14-14 18-10-14z", "#3f8f9c", "#0a1a32"),
        *(_pine(x, 272, random.uniform(20, 38), "#040a19") for x in range(2, 244, 11)),
        _bar(0, 264, 240, 56, "#040a19"),
    ]
    return "".join(body), PORTRAIT


def skyline():
    random = Random(6)
    quay = 262

    def blocks(heights, colour, lit):
        parts, x = [], -4
        while x < 240:
            width, height = random.choice((17, 22, 27)), random.randint(*heights)
            parts.append(_bar(x, quay - height, width, height, colour))
            if random.random() < 0.35:
                parts.append(_bar(x + 4, quay - height - 5, width - 8, 6, colour))
                parts.append(_bar(x + width / 2 - 0.7, quay - height - 17, 1.4, 13, colour))
            parts += [
                _bar(left, top, 2.6, 3, mix("#ffb020", "#fff0c0", random.random()), random.uniform(0.5, 1))
                for left in range(x + 2, x + width - 3, 5)
                for top in range(quay - height + 5, quay - 4, 7)
                if random.random() < lit
            ]
            x += width + random.choice((0, 0, 2))
        return "".join(parts)

    glitter = "".join(
        _bar(random.gauss(110, 60), quay + depth, random.uniform(8, 30), 1.2, "#ffb020", 0.6 - depth / 55)
        for depth in (random.uniform(2, 30) for _ in range(60))
    )
    body = [
        _sky("#0b0c12", "#161826", "#372b3a", "#a8502c", "#ffb63a", height=quay - 16),
        _stars(random, 40, 120),
        _halo("sun", 168, 196, 80, "#ffc24a", 0.6),
        _dot(168, 192, 27, "#ffd777"),
        blocks((44, 84), "#5a3329", 0),
        blocks((20, 76), "#14151b", 0.4),
        _shaded("river", f"M0 {quay}h240v58H0z", "#33231b", "#101116", "#0a0b0e"),
        glitter,
    ]
    return "".join(body), PORTRAIT


def moonlit():
    """A night in pure black and white, for one-bit pictures."""
    random = Random(7)
    stars = "".join(_bar(random.randrange(101), random.randrange(46), 1, 1, "#fff") for _ in range(26))
    sparkles = "".join(_bar(x - 2, y, 5, 1, "#fff") + _bar(x, y - 2, 1, 5, "#fff") for x, y in ((14, 12), (46, 22)))
    body = [
        _bar(0, 0, 101, 80, "#000"),
        stars + sparkles,
        _dot(76, 20, 12, "#fff") + _dot(81, 16, 11, "#000"),
        '<path d="M0 62c20-12 40-8 56-2s30 0 45-4v24H0z" fill="#fff"/>',
        '<path d="M0 76c30-10 60-10 101 0" fill="none" stroke="#000"/>',
        _pine(18, 58, 26, "#fff") + _pine(31, 57, 17, "#fff") + _pine(84, 76, 14, "#000"),
    ]
    return "".join(body), (0, 0, 101, 80)
