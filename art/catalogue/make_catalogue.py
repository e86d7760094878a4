"""Writes the phone catalogue into assets/vendrel/reference/."""

import shutil
from pathlib import Path

from . import group_file, handsets, raster
from .drawing import Drawing
from .groups import GROUPS

REFERENCE = Path(__file__).resolve().parents[2] / "assets" / "vendrel" / "reference"


def _write_drawings(group, folder):
    """Gives the ids that they hold."""
    keys = set()
    for display in group.displays:
        for name, paint in display.screens.items():
            drawing = Drawing(group, display.size)
            paint(drawing)
            (folder / f"{name}.svg").write_text(drawing.svg())
            keys.update(drawing.layers)
    return keys


def _write_group(group):
    folder = REFERENCE / group.id
    shutil.rmtree(folder, ignore_errors=True)
    (folder / "default").mkdir(parents=True)
    for slot in group.slots:
        slot.write_default(group, folder)
    for model in group.models:
        raster.save(handsets.picture(model, group), folder / model.file_name)
    raster.save(handsets.group_icon(group), folder / group_file.ICON_FILE)
    drawn_keys = _write_drawings(group, folder)
    (REFERENCE / f"{group.id}.xml").write_text(group_file.text(group, drawn_keys))


def main():
    for group in GROUPS:
        _write_group(group)
    lines = ["The phone groups, one file to a line.", *(f"{group.id}.xml" for group in GROUPS)]
    (REFERENCE / "grouplist.txt").write_text("\n".join(lines) + "\n")
