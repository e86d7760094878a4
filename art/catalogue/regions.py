"""Areas of a screen as sets of pixels.

The display renderer does not smooth edges and knows no paths or rounded corners. Working in whole
pixels and writing their outline as a polygon gives shapes that come out exactly as designed.
"""

import functools
from collections import defaultdict
from typing import NamedTuple

from . import raster


class Box(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def size(self):
        return self.width, self.height

    def inset(self, dx, dy=None):
        dy = dx if dy is None else dy
        return Box(self.x + dx, self.y + dy, self.width - 2 * dx, self.height - 2 * dy)

    def centred(self, width, height):
        return Box(self.x + (self.width - width) // 2, self.y + (self.height - height) // 2, width, height)

    def band(self, top, height):
        """The full-width strip that starts `top` below this box's upper edge."""
        return Box(self.x, self.y + top, self.width, height)

    def column(self, left, width):
        return Box(self.x + left, self.y, width, self.height)

    def cells(self, columns, rows):
        """Equal cells, row by row, centred in this box."""
        width, height = self.width // columns, self.height // rows
        x, y, _, _ = self.centred(width * columns, height * rows)
        return [Box(x + c * width, y + r * height, width, height) for r in range(rows) for c in range(columns)]

    def meets(self, other):
        return self.x < other.right and other.x < self.right and self.y < other.bottom and other.y < self.bottom


def rectangle(box):
    return {(x, y) for y in range(box.y, box.bottom) for x in range(box.x, box.right)}


def rounded(box, radius):
    radius = min(radius, box.width / 2, box.height / 2)

    def inside(x, y):
        dx = max(box.x + radius - x, x - box.right + radius, 0)
        dy = max(box.y + radius - y, y - box.bottom + radius, 0)
        return not (dx and dy) or dx * dx + dy * dy <= radius * (radius - 0.3)

    return {(x, y) for x, y in rectangle(box) if inside(x + 0.5, y + 0.5)}


def disc(box):
    return rounded(box, box.width)


def triangle(box, pointing_left=False):
    """A triangle that points sideways."""

    def inside(x, y):
        to_tip = x - box.x + 0.5 if pointing_left else box.right - x - 0.5
        return abs(y + 0.5 - box.y - box.height / 2) <= to_tip / box.width * box.height / 2

    return {pixel for pixel in rectangle(box) if inside(*pixel)}


def envelope(box):
    """A letter, with the flap cut out as a one-pixel line."""
    flap = set()
    for step in range(1, (box.width + 1) // 2):
        y = box.y + 1 + round((step - 1) * box.height / box.width * 1.2)
        flap |= {(box.x + step, y), (box.right - 1 - step, y)}
    return rectangle(box) - flap


@functools.cache
def _glyph_pixels(name, size):
    ground = f'<rect width="{size}" height="{size}"/>'
    picture = raster.render(ground + raster.glyph(name, 0, 0, size, raster.WHITE, raster.BLACK), (size, size))
    return [pixel for pixel in rectangle(Box(0, 0, size, size)) if picture.getpixel(pixel)[0] >= 128]


def glyph(name, box):
    return {(box.x + x, box.y + y) for x, y in _glyph_pixels(name, box.width)}


def interior(region):
    """The pixels that do not touch the outside."""
    return {(x, y) for x, y in region if {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)} <= region}


def bounds(region):
    xs, ys = zip(*region)
    return Box(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def _loops(region):
    """The closed borders of a region, each as its corner points."""
    edges = defaultdict(list)
    for x, y in sorted(region):
        corners = [(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1), (x, y)]
        for side, neighbour in enumerate([(x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y)]):
            if neighbour not in region:
                edges[corners[side]].append(corners[side + 1])
    for start in sorted(edges):
        while edges[start]:
            path = [start]
            while (point := edges[path[-1]].pop()) != start:
                path.append(point)
            around = zip(path[-1:] + path, path, path[1:] + path[:1])
            yield [point for before, point, after in around if before[0] != after[0] and before[1] != after[1]]


def outline(region):
    """One polygon that covers the region. Holes and islands hang on seams without area."""
    points, *others = _loops(region)
    origin = points[0]
    for loop in others:
        elbow = (loop[0][0], origin[1])
        points += [origin, elbow, *loop, loop[0], elbow]
    return points
