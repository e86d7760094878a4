"""The XML file that describes a phone group and defines the elements of its themes."""

from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from . import looks, raster
from .groups import MAKER

ICON_FILE = "group_icon.png"
OPAQUE = 100


def _add(parent, name, children):
    element = SubElement(parent, name)
    for child, text in children:
        SubElement(element, child).text = str(text)
    return element


def _describe(root, group):
    description = _add(root, "group_description", [
        ("group_id", group.id),
        ("group_name", f"group.{group.id}.name"),
        ("group_description_text", f"group.{group.id}.description"),
        ("family_name", group.family),
        ("theme_file_extension", group.extension),
        ("base_path", group.id),
        ("default_theme_path", f"{group.id}/default"),
        ("show_inactive_colors", str(group.shows_inactive_colours).lower()),
        ("models_icon", ICON_FILE),
    ])
    for model in group.models:
        _add(description, "model", [("model_name", f"{MAKER} {model.name}"), ("model_preview_image", model.file_name)])
    for display in group.displays:
        width, height = map(str, display.size)
        element = SubElement(description, "display", id=display.id, width=width, height=height)
        for name in display.screens:
            SubElement(element, "svg", description=name).text = f"{name}.svg"


def _define_colours(definition, group, drawn_keys):
    body = SubElement(SubElement(definition, "color_scheme"), "color_body")
    roles = [role for role in looks.ROLES if f"color.{role}" in drawn_keys or role in looks.INACTIVE]
    for index, role in enumerate(roles):
        status = "inactive" if role in looks.INACTIVE else "active"
        children = [("key", f"color.{role}"), ("domain", "Color"), ("index", index), ("status", status)]
        red, green, blue = map(str, raster.rgb(group.look.colour(role)))
        SubElement(_add(body, "color", children), "default_color", red=red, green=green, blue=blue, alpha=str(OPAQUE))


def _define_summary(definition, group):
    width, height = group.metrics.size
    # Element, key, default, mandatory, editable, size; in the order of the rows of the summary tab.
    fields = (
        ("watermark", "watermark", "Made with Vendrel", 0, 0, 40),
        ("headline", "headline", "", 0, 1, 60),
        ("txt", "Title:", "", 1, 1, 40),
        ("txt", "Author:", "", 1, 1, 40),
        ("txt", "Published:", "", 0, 1, 20),
        ("txt", "Version:", "", 0, 1, 10),
        ("txt", "Resolution:", f"{width}x{height} pixels", 1, 0, 20),
        ("txt", "Vendor:", "", 0, 1, 40),
        ("txt", "Price:", "", 0, 1, 20),
        ("url", "URL:", "", 0, 1, 120),
        ("copyright", "copyright", "All rights remain with the author of this theme.", 0, 0, 80),
        ("description", "description", "", 0, 1, 250),
    )
    body = SubElement(_add(definition, "summary", [("key", "summary"), ("domain", "Summary")]), "summary_body")
    for name, *texts in fields:
        _add(body, name, zip(("key", "default_value", "mandatory", "editable", "size"), texts))


def _define_resources(definition, group):
    resources = SubElement(definition, "resources")
    for slot in group.slots:
        common = [("key", slot.key), ("domain", slot.domain), ("mandatory", int(slot.mandatory))]
        hidden = [] if slot.visible else [("visible", "false")]
        _add(resources, slot.kind, common + hidden + slot.particulars())


def text(group, drawn_keys):
    """The group's file; its active colours are those among the ids of its drawings."""
    root = Element("mobile_group")
    _describe(root, group)
    definition = SubElement(root, "group_definition")
    _define_colours(definition, group, drawn_keys)
    _define_summary(definition, group)
    _define_resources(definition, group)
    ElementTree.indent(root)
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ElementTree.tostring(root, "unicode") + "\n"
