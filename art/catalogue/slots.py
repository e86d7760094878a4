"""The kinds of resource that a group defines."""

from dataclasses import dataclass
from typing import Callable

from . import pictures, raster, sounds


@dataclass(frozen=True)
class Slot:
    key: str
    formats: tuple = ()  # the default file is in the first
    mandatory: bool = False
    visible: bool = True

    @property
    def kind(self):
        return self.key.partition(".")[0]

    @property
    def domain(self):
        return "Theme"

    @property
    def default_path(self):
        return f"default/{self.key.lower().replace('.', '_')}.{self.formats[0]}"

    def particulars(self):
        """The children of its definition that depend on the kind, as (name, text)."""
        return [("format", extension) for extension in self.formats]

    def write_default(self, group, folder):
        """Makes the default file, for the kinds that have one."""


@dataclass(frozen=True, kw_only=True)
class Picture(Slot):
    paint: Callable
    size: tuple
    maximum: tuple = None
    target: tuple = None  # an accepted picture is centred on a canvas of this size

    @property
    def shown_size(self):
        return self.target or self.maximum or self.size

    def particulars(self):
        children = [("default_value", self.default_path), *super().particulars()]
        for prefix, size in (("", self.size), ("max_", self.maximum), ("target_", self.target)):
            if size:
                children += zip((f"{prefix}width", f"{prefix}height"), size)
        if self.target:
            margins = ((outer - inner) // 2 for outer, inner in zip(self.target, self.size))
            children += zip(("target_pos_x", "target_pos_y"), margins)
        if self.kind == "animation":
            children += [("max_time_frames", 500), ("max_frames", 2 * pictures.FRAMES)]
        return children

    def write_default(self, group, folder):
        size = self.maximum or self.size
        raster.save(self.paint(group.look, size), folder / self.default_path)


class SkinPicture(Picture):
    """A picture that travels inside the colour skin of a first-generation package."""

    kind = "image"
    domain = "color_skin"


class Sound(Slot):
    @property
    def tune(self):
        return self.key.partition(".")[2]

    def particulars(self):
        seconds = 30 if self.tune.startswith(("ring", "alarm")) else 5
        return [("default_value", self.default_path), *super().particulars(), ("max_length", seconds)]

    def write_default(self, group, folder):
        sounds.save(self.tune, group.voice, folder / self.default_path)


@dataclass(frozen=True, kw_only=True)
class Setting(Slot):
    choices: tuple  # the first is the default

    def particulars(self):
        return [("default_value", self.choices[0]), *(("allowed_value", choice) for choice in self.choices)]
