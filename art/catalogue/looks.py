"""The theme colours, and the look that gives them their defaults in each group."""

from dataclasses import dataclass
from typing import Callable

from . import scenes

# Role of a theme colour -> the tone of the look that is its default. A group has the roles that its
# drawings use, indexed in this order. Saved themes hold colours by index: add new roles at the end.
# Those that every phone has come first, so that a colour scheme carries over to other phones.
ROLES = {
    "status.background": "status",
    "status.text": "on_status",
    "status.signal": "on_status",
    "status.battery": "battery",
    "title.background": "bar",
    "title.text": "on_bar",
    "softkey.background": "soft_keys",
    "softkey.text": "on_soft_keys",
    "idle.clock": "on_status",
    "idle.softkeys": "white",
    "menu.highlight": "glow",
    "menu.highlight_frame": "spark",
    "list.background": "paper",
    "list.text": "ink",
    "list.highlight": "accent",
    "list.highlight_text": "on_accent",
    "scrollbar.track": "line",
    "scrollbar.thumb": "spark",
    "editor.field": "sheet",
    "editor.frame": "muted",
    "editor.text": "ink",
    "editor.cursor": "spark",
    "popup.background": "sheet",
    "popup.border": "spark",
    "popup.text": "ink",
    "call.background": "deep",
    "call.text": "white",
    "power.text": "white",
    "browser.link": "spark",
    "browser.visited_link": "muted",
    "keypad.light": "glow",
    "idle.text": "on_status",
    "title.line": "trim",
    "list.separator": "line",
    "editor.label": "muted",
    "call.accept": "green",
    "call.reject": "red",
    "popup.button": "accent",
    "popup.button_text": "on_accent",
    "editor.background": "paper",
    "menu.background": "paper",
    "menu.text": "ink",
    "list.detail": "muted",
    "list.unread": "spark",
    "calendar.background": "paper",
    "calendar.text": "ink",
    "calendar.weekend": "spark",
    "calendar.today": "accent",
    "calendar.today_text": "on_accent",
    "player.background": "paper",
    "player.text": "ink",
    "player.track": "line",
    "player.progress": "spark",
    "player.controls": "ink",
    "screensaver.clock": "white",
    "outer.background": "deep",
    "outer.clock": "white",
    "outer.text": "white",
}

# Places in the colour table that no phone uses.
INACTIVE = ("browser.link", "browser.visited_link", "keypad.light")


@dataclass(frozen=True)
class Look:
    scene: Callable  # the wallpaper; its top has the tone of the status bar and its foot is dark
    paper: str
    sheet: str  # fields and pop-ups
    ink: str
    muted: str
    line: str
    status: str
    on_status: str
    battery: str
    bar: str
    on_bar: str
    trim: str
    soft_keys: str
    on_soft_keys: str
    accent: str
    on_accent: str
    glow: str  # behind the chosen menu icon
    spark: str  # small things that must stand out from paper and sheet
    deep: str
    duotone: str  # the light end of the start-up picture
    tile: str  # outline of the icons, a key of pictures.TILES
    hues: tuple  # the icons take these in turn
    radius: int
    align: str  # of titles and the idle clock
    dark: bool = False
    on_tile: str = "#ffffff"
    white: str = "#ffffff"
    green: str = "#1f9d4d"
    red: str = "#dc3a36"

    def colour(self, role):
        return getattr(self, ROLES[role])


MEADOW = Look(
    scenes.meadow, paper="#f1f7dc", sheet="#ffffff", ink="#1b3316", muted="#4a6b35", line="#cbdda4",
    status="#d9ecb4", on_status="#16371f", battery="#1d6b26",
    bar="#2f7030", on_bar="#ffffff", trim="#f7c832", soft_keys="#1d4620", on_soft_keys="#f1f7dc",
    accent="#f9d449", on_accent="#1b3316", glow="#fbe27a", spark="#2f7030", deep="#173b1c", duotone="#4d9a3c",
    tile="square", hues=("#2f86c9", "#e07a1c", "#3c9a3a", "#cf4040", "#8156c2"), radius=0, align="centre")

DUNE = Look(
    scenes.dune, paper="#fdf1de", sheet="#fffcf5", ink="#42200f", muted="#8a5330", line="#efd5b0",
    status="#fae0b4", on_status="#4d1f12", battery="#14666a",
    bar="#b5431f", on_bar="#fff6e6", trim="#f2a63b", soft_keys="#53230f", on_soft_keys="#fde6c0",
    accent="#17767a", on_accent="#ffffff", glow="#ffd98c", spark="#b5431f", deep="#4a1a12", duotone="#d9692a",
    tile="round", hues=("#d2542a", "#1b8a8c", "#dd9117", "#96406b"), radius=9, align="centre")

GLACIER = Look(
    scenes.glacier, paper="#f2f8fe", sheet="#ffffff", ink="#0f2a47", muted="#46698c", line="#d0e3f4",
    status="#d8ecfb", on_status="#0e3158", battery="#0d6f8f",
    bar="#1668b5", on_bar="#ffffff", trim="#6fd0f5", soft_keys="#cfe5f8", on_soft_keys="#0e3158",
    accent="#b5defb", on_accent="#0a2544", glow="#cdeaff", spark="#1668b5", deep="#0c2c52", duotone="#2f8ed6",
    tile="glossy", hues=("#1f86e0", "#14a9b8", "#5b6fe0", "#2fae78", "#ee8a2b"), radius=4, align="left")

BLOSSOM = Look(
    scenes.blossom, paper="#fdf2f8", sheet="#ffffff", ink="#3a0f36", muted="#7d4a76", line="#f1d3e5",
    status="#2b0b33", on_status="#ffeaf6", battery="#ff9fd0",
    bar="#6e1c68", on_bar="#ffffff", trim="#f56bb0", soft_keys="#3d1044", on_soft_keys="#ffdcef",
    accent="#bd247c", on_accent="#ffffff", glow="#fcd5ea", spark="#bd247c", deep="#2f0c38", duotone="#e04f9f",
    tile="petal", hues=("#d6338c", "#8a3fc4", "#ee6a62", "#5c55cf"), radius=7, align="centre")

AURORA = Look(
    scenes.aurora, paper="#0c1730", sheet="#172a4f", ink="#f0f7ff", muted="#9dbbe0", line="#22375f",
    status="#050a1c", on_status="#f0f7ff", battery="#4ff0b8",
    bar="#15295a", on_bar="#ffffff", trim="#3fe3b8", soft_keys="#050a1c", on_soft_keys="#bff7e8",
    accent="#3fe3b8", on_accent="#04182a", glow="#124a5e", spark="#5cf0cb", deep="#08122b", duotone="#2bb9a6",
    tile="soft", hues=("#1c8fe8", "#13b58f", "#8b5cf0", "#ea5591", "#f09a26"), radius=9, align="left", dark=True)

SKYLINE = Look(
    scenes.skyline, paper="#1d1f24", sheet="#2c2f36", ink="#f6f2e9", muted="#b3b0a8", line="#363942",
    status="#0e0f13", on_status="#f6f2e9", battery="#ffb92e",
    bar="#ffb020", on_bar="#1a1406", trim="#c9700a", soft_keys="#0e0f13", on_soft_keys="#ffc24a",
    accent="#484c57", on_accent="#ffe08a", glow="#3a3426", spark="#ffc24a", deep="#131419", duotone="#e08a14",
    tile="chamfer", hues=("#33363f",), on_tile="#ffc24a", radius=0, align="left", dark=True)
