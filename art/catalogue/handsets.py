"""The pictures of the phone models and the icon of a group."""

from dataclasses import dataclass
from typing import Callable

from . import pictures
from .raster import BLACK, WHITE, embedded, gradient, mix, render

PICTURE_SIZE = (66, 140)
ICON_SIZE = (20, 30)
MIDDLE = PICTURE_SIZE[0] / 2
FOOT = 125
GLASS = "#14161c"


@dataclass(frozen=True)
class Model:
    name: str
    form: Callable
    shell: str
    keys: str
    roundness: int = 9

    @property
    def file_name(self):
        return f"model_{self.name.lower().replace(' ', '_')}.png"


def _slab(top, width, height, radius, fill, stroke="none", centre=MIDDLE):
    return (
        f'<rect x="{centre - width / 2}" y="{top}" width="{width}" height="{height}" rx="{radius}" '
        f'fill="{fill}" stroke="{stroke}" stroke-width=".7"/>'
    )


def _shell(model, top, width, height):
    return _slab(top, width, height, model.roundness, "url(#shell)", mix(model.shell, BLACK, 0.55)) + _slab(
        top + 1.2, width - 2.4, height - 2.4, model.roundness - 1, "none", "#ffffff55"
    )


def _screen(group, top, width):
    """The earpiece and the lit display in its window; also gives where they end."""
    columns, rows = group.metrics.size
    height = round(width * rows / columns)
    left, y = MIDDLE - width / 2, top + 7
    parts = [
        _slab(top - 0.5, 11, 1.8, 0.9, GLASS),
        _slab(y - 3, width + 5, height + 6, 3, GLASS),
        embedded(pictures.wallpaper(group.look, (width * 3, height * 3)), left, y, width, height),
        f'<text x="{MIDDLE}" y="{y + width * 0.34}" font-size="{width * 0.23}" font-weight="bold" '
        f'text-anchor="middle" fill="{group.look.on_status}">10:42</text>',
        f'<path d="M{left} {y}h{width * 0.6}L{left} {y + height * 0.7}z" fill="#fff" opacity=".1"/>',
    ]
    return "".join(parts), y + height + 3


def _controls(model, top, width):
    """Direction pad, soft keys and call keys, 14 high."""
    edge = mix(model.keys, BLACK, 0.45)
    parts = [_slab(top, 14, 14, model.roundness * 0.7, model.keys, edge), _slab(top + 4, 6, 6, 3, model.shell, edge)]
    key = (width - 18) / 2
    for side, light in ((-1, "#2bb656"), (1, "#e5423c")):
        x = MIDDLE + side * (9 + key / 2)
        parts += [_slab(top + y, key, 5.5, 2.2, model.keys, edge, x) for y in (0.5, 8)]
        parts += [_slab(top + 2.7, 5, 1.1, 0.5, edge, centre=x), _slab(top + 9.8, 6, 1.9, 0.9, light, centre=x)]
    return "".join(parts)


def _keypad(model, top, width, height):
    edge = mix(model.keys, BLACK, 0.45)
    print_colour = BLACK if int(model.keys[3:5], 16) > 128 else WHITE
    parts = []
    for i, label in enumerate("123456789*0#"):
        x, y = MIDDLE + (i % 3 - 1) * width / 3, top + i // 3 * height / 4
        parts.append(_slab(y, width / 3 - 1.6, height / 4 - 1.5, model.roundness / 4, model.keys, edge, x))
        parts.append(
            f'<text x="{x}" y="{y + height / 8 + 1}" font-size="4.8" font-weight="bold" text-anchor="middle" '
            f'fill="{print_colour}" opacity=".75">{label}</text>'
        )
    return "".join(parts)


def bar(model, group, top=4, width=54, screen_width=42):
    screen, y = _screen(group, top + 5, screen_width)
    keys = _controls(model, y + 2, width - 10) + _keypad(model, y + 18.5, width - 9, FOOT - y - 23)
    return _shell(model, top, width, FOOT - top) + screen + keys


def _aerial(model, top, x):
    return _slab(top, 6, 20, 2.5, mix(model.shell, BLACK, 0.6), centre=x)


def stubby(model, group):
    """A short bar with an aerial."""
    return _aerial(model, 6, MIDDLE + 15) + bar(model, group, top=18, width=52, screen_width=38)


def slider(model, group):
    screen, y = _screen(group, 6, 44)
    tray = _slab(60, 50, FOOT - 60, model.roundness, mix(model.shell, BLACK, 0.3), mix(model.shell, BLACK, 0.6))
    keys = _keypad(model, y + 21, 43, FOOT - y - 24)
    return tray + keys + _shell(model, 2, 55, y + 17) + screen + _controls(model, y + 1.5, 45)


def clamshell(model, group):
    screen, _ = _screen(group, 6, 37)
    hinge = _slab(63, 42, 7, 3, mix(model.shell, BLACK, 0.45)) + _slab(63, 22, 7, 1, model.keys, "#00000066")
    halves = _shell(model, 1, 50, 65) + _shell(model, 67, 50, FOOT - 67)
    return halves + hinge + screen + _controls(model, 73, 40) + _keypad(model, 89.5, 41, 31)


def _phone(model, group):
    tones = (mix(model.shell, WHITE, 0.3), model.shell, model.shell, mix(model.shell, BLACK, 0.25))
    return gradient("shell", *tones, across=True) + model.form(model, group)


def picture(model, group):
    shadow = f'<ellipse cx="{MIDDLE}" cy="{FOOT}" rx="26" ry="2.2" opacity=".2"/>'
    caption = f'<text x="{MIDDLE}" y="138" font-size="10" text-anchor="middle" fill="#2b2f38">{model.name}</text>'
    return render(shadow + _phone(model, group) + caption, PICTURE_SIZE)


def group_icon(group):
    return render(_phone(group.models[0], group), ICON_SIZE, (MIDDLE - 42, 0, 84, 126))
