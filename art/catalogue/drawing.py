"""A display drawing in the SVG subset that the editor renders."""

from dataclasses import dataclass, field
from xml.sax.saxutils import escape

from . import raster, regions
from .regions import Box

GROUND = "#808080"  # what a transparent colour lets through


def _stand_apart(colour, other):
    """Whether one colour on the other passes the contrast check with room to spare."""
    red, green, blue = (a - b for a, b in zip(raster.rgb(colour), raster.rgb(other)))
    brightness = abs(0.299 * red + 0.587 * green + 0.114 * blue)
    return abs(red) + abs(green) + abs(blue) > 330 and brightness > 85


def _shape(region):
    box = regions.bounds(region)
    if len(region) == box.width * box.height:
        return f'<rect x="{box.x}" y="{box.y}" width="{box.width}" height="{box.height}" stroke="none"/>'
    points = " ".join(f"{x},{y}" for x, y in regions.outline(region))
    return f'<polygon points="{points}" stroke="none"/>'


@dataclass
class _Paint:
    """Everything in one theme colour. An id occurs once in a drawing, so this is one group."""

    colour: str
    areas: list = field(default_factory=list)
    texts: list = field(default_factory=list)

    def cut(self, region):
        self.areas = [rest for area in self.areas if (rest := area - region)]

    def lines(self, key):
        shapes = [_shape(area) for area in self.areas] + self.texts
        if not shapes:
            return []
        return [f'<g id="{key}" fill="{self.colour}" style="opacity: 1.0">', *(f"  {s}" for s in shapes), "</g>"]


@dataclass
class _Picture:
    box: Box
    file: str

    def lines(self, key):
        x, y, width, height = self.box
        return [f'<image id="{key}" x="{x}" y="{y}" width="{width}" height="{height}" xlink:href="{self.file}"/>']


class Drawing:
    """Colours are named by their role in the look; layers stack in the order of their first use."""

    def __init__(self, group, size):
        self.group = group
        self.box = Box(0, 0, *size)
        self.layers = {}

    def _paint(self, role):
        return self.layers.setdefault(f"color.{role}", _Paint(self.group.look.colour(role)))

    def fill(self, role, area):
        """Paints a box or a region.

        It is cut out of similar colours beneath it, which it then abuts: the contrast check scores
        only what overlaps, and subtle neighbours are no fault.
        """
        region = regions.rectangle(area) if isinstance(area, Box) else area
        paint = self._paint(role)
        above = False
        for layer in self.layers.values():
            if layer is paint:
                above = True
            elif isinstance(layer, _Paint) and (above or not _stand_apart(layer.colour, paint.colour)):
                layer.cut(region)
        paint.areas.append(region)

    def framed(self, frame_role, role, box, radius, thickness=1):
        whole = regions.rounded(box, radius)
        inside = regions.rounded(box.inset(thickness), max(radius - thickness, 0)) & regions.interior(whole)
        self.fill(frame_role, whole - inside)
        self.fill(role, inside)

    def text(self, role, words, box, size, align="left", bold=False):
        """Writes one line of `size` pixels, centred in the height of `box`; gives the box it took."""
        width = text_width(words, size, bold)
        x = {"left": box.x, "centre": box.x + (box.width - width + 1) // 2, "right": box.right - width}[align]
        baseline = box.y + (box.height + round(size * raster.CAP_HEIGHT)) // 2
        weight = 700 if bold else 400
        # The renderer draws one pixel smaller than "font-size".
        attributes = f'x="{x}" y="{baseline}" font-size="{size + 1}" font-weight="{weight}" stroke="none"'
        self._paint(role).texts.append(f"<text {attributes}>{escape(words)}</text>")
        # Text cannot be cut out of what came in between, so its layer moves to the top.
        self.layers[f"color.{role}"] = self.layers.pop(f"color.{role}")
        return Box(x, baseline - size + 1, width, size + 2)

    def picture(self, key, box):
        """Shows a picture slot unscaled in the middle of `box`."""
        slot = self.group.slot(key)
        self.layers[key] = _Picture(box.centred(*slot.shown_size), slot.default_path)

    def svg(self):
        width, height = self.box.size
        lines = [f'<rect x="0" y="0" width="{width}" height="{height}" fill="{GROUND}" stroke="none"/>']
        lines += [line for key, layer in self.layers.items() for line in layer.lines(key)]
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}">\n' + "".join(f"  {line}\n" for line in lines) + "</svg>\n"
        )


def text_width(words, size, bold=False):
    # The renderer spaces letters by their unhinted widths, which a large size approaches.
    return round(raster.font(1000, bold).getlength(words) * size / 1000)


def wrap(words, size, width):
    lines = []
    for word in words.split():
        if lines and text_width(f"{lines[-1]} {word}", size) <= width:
            lines[-1] += f" {word}"
        else:
            lines.append(word)
    return lines
