"""The phone groups of the catalogue, in the order of its list."""

from dataclasses import dataclass

from . import handsets, looks, metrics, pictures, screens, sounds
from .handsets import Model
from .slots import Picture, Setting, SkinPicture, Slot, Sound

MAKER = "Kelvar"


@dataclass(frozen=True)
class Display:
    id: str
    size: tuple
    screens: dict  # file name without extension -> the function of screens that paints it


@dataclass(frozen=True)
class Group:
    id: str  # also the name of its folder
    family: str
    metrics: metrics.Metrics
    look: looks.Look
    voice: sounds.Voice
    models: tuple
    screens: dict
    slots: tuple
    outer: Display = None
    extension: str = "jqt"
    shows_inactive_colours: bool = True

    @property
    def displays(self):
        main = Display("main", self.metrics.size, self.screens)
        return [main, self.outer] if self.outer else [main]

    def slot(self, key):
        return next(slot for slot in self.slots if slot.key == key)

    def slots_named(self, prefix):
        return [slot for slot in self.slots if slot.key.startswith(prefix)]


def _screens(menu, *extras):
    return {
        "idle": screens.idle,
        "menu": menu,
        "list": screens.inbox,
        "editor": screens.editor,
        "call": screens.call,
        "popup": screens.popup,
        **{screen.__name__: screen for screen in extras},
        "startup": screens.startup,
        "shutdown": screens.shutdown,
    }


PHOTO = ("jpg", "jpeg", "png", "gif", "bmp")
GRAPHIC = ("png", "gif")
MENU = ("messages", "contacts", "calls", "calendar", "games", "settings", "alarm", "browser", "music",
        "camera", "gallery", "files")


def _square(side):
    return side, side


def _menu_icons(count, side, formats=GRAPHIC, **sizes):
    return [
        Picture(f"icon.menu.{name}", formats, paint=pictures.icon(name, number), size=_square(side), **sizes)
        for number, name in enumerate(MENU[:count])
    ]


def _status_icons(m, *names):
    symbols = {"message": "messages", "alarm": "bell", "lock": "lock"}
    size = (m.indicator + 2 | 1, m.indicator)
    return [Picture(f"icon.status.{name}", GRAPHIC, paint=pictures.indicator(symbols[name]), size=size)
            for name in names]


def _popup_icon(m, name, hue, formats=GRAPHIC):
    return Picture(f"icon.popup.{name}", formats, paint=pictures.icon(name, hue), size=_square(m.popup_icon))


def _animations(m):
    return [
        Picture("animation.power_on", ("gif",), paint=pictures.startup, size=m.size),
        Picture("animation.power_off", ("gif",), paint=pictures.shutdown, size=m.size),
    ]


def _skin(m):
    formats = ("bmp", "gif", "png")
    return [
        SkinPicture("SkinMenuIdleImage", formats, paint=pictures.backdrop, size=m.content.size),
        SkinPicture("SkinApplicationImage", formats, paint=pictures.weave, size=m.content.size),
    ]


def _colour_pictures(m, wallpaper_formats=PHOTO):
    """The pictures of every phone but the smallest."""
    return [
        Picture("image.wallpaper", wallpaper_formats, paint=pictures.wallpaper, size=m.size),
        Picture("image.operator_logo", (*GRAPHIC, "bmp"), paint=pictures.operator_logo,
                size=(m.logo[0] // 2, m.logo[1] // 2), maximum=m.logo),
        Picture("image.caller", (*GRAPHIC, "jpg", "jpeg"), paint=pictures.caller, size=_square(m.caller // 2),
                maximum=_square(m.caller)),
        _popup_icon(m, "question", 0),
        *_animations(m),
    ]


def _sounds(formats, *tunes, **options):
    return [Sound(f"sound.{tune}", formats, **options) for tune in tunes]


def _setting(name, *choices):
    return Setting(f"setting.{name}", choices=tuple(f"choice.{choice}" for choice in choices))


CLOCK = _setting("clock_style", "clock.digital", "clock.analogue", "clock.hidden")
BACKLIGHT = _setting("backlight", "backlight.normal", "backlight.short", "backlight.long")
KEY_TONES = _setting("key_tones", "keys.tone", "keys.click", "keys.silent")
MENU_STYLE = _setting("menu_style", "menu.grid", "menu.list")
FLIP = _setting("flip_answer", "flip.answer", "flip.show")
GAME = Slot("application.game", ("jad",))

PIMM = Group(
    "pimm", "mobile_pa", metrics.TINY, looks.MEADOW, sounds.FLUTE,
    models=(
        Model("Pimm 10", handsets.stubby, "#5aa53c", "#f3f7e4", roundness=14),
        Model("Pimm 12", handsets.stubby, "#f2c230", "#fffbea", roundness=11),
    ),
    screens=_screens(screens.icon_menu, screens.screensaver),
    slots=(
        *_skin(metrics.TINY),
        Picture("image.wallpaper", ("bmp", "gif"), paint=pictures.wallpaper, size=metrics.TINY.size),
        Picture("image.operator_logo", ("wbmp", "bmp"), paint=pictures.operator_plate, size=metrics.TINY.logo),
        Picture("image.caller", ("wbmp", "bmp"), paint=pictures.caller_stencil, size=_square(metrics.TINY.caller)),
        Picture("image.screensaver", ("wbmp",), paint=pictures.moonlit, size=metrics.TINY.size),
        *_menu_icons(8, 20, ("gif", "bmp")),
        _popup_icon(metrics.TINY, "question", 0, ("gif", "bmp")),
        *_animations(metrics.TINY),
        *_sounds(("mid",), "ring", "alarm"),
        *_sounds(("mid", "wav"), "message", "power_on", "power_off"),
    ),
)

SARRO = Group(
    "sarro", "mobile_pa", metrics.SMALL, looks.DUNE, sounds.KALIMBA,
    models=(
        Model("Sarro 20", handsets.bar, "#c8552b", "#fbe9cf", roundness=13),
        Model("Sarro 22", handsets.bar, "#e3c79a", "#6b3a1f", roundness=10),
        Model("Sarro 25", handsets.clamshell, "#1f8486", "#f3ead8", roundness=13),
    ),
    screens=_screens(screens.icon_menu),
    slots=(
        *_skin(metrics.SMALL),
        *_colour_pictures(metrics.SMALL),
        *_menu_icons(9, 34, ("gif", "png")),
        *_status_icons(metrics.SMALL, "message"),
        *_sounds(("mid", "wav"), "ring", "ring_family", "alarm"),
        *_sounds(("wav", "mid"), "message", "power_on", "power_off"),
    ),
)

TAVIK = Group(
    "tavik", "mobile_pb", metrics.SMALL, looks.GLACIER, sounds.CHIME,
    models=(
        Model("Tavik 30", handsets.bar, "#2b7fd0", "#eef6fd", roundness=7),
        Model("Tavik 32", handsets.bar, "#dfe7ef", "#ffffff", roundness=6),
        Model("Tavik 35", handsets.slider, "#1c3f6b", "#cfe0f0", roundness=7),
    ),
    screens=_screens(screens.icon_menu, screens.calendar),
    slots=(
        *_colour_pictures(metrics.SMALL),
        *_menu_icons(9, 32, target=_square(36)),
        *_status_icons(metrics.SMALL, "message", "alarm"),
        Sound("sound.ring", ("mid", "wav", "amr"), mandatory=True),
        *_sounds(("mid", "wav", "amr"), "ring_family", "alarm", "alarm_calendar"),
        *_sounds(("amr", "wav", "mid"), "message_voicemail"),
        *_sounds(("wav", "mid", "amr"), "message", "power_on", "power_off"),
        CLOCK, BACKLIGHT, KEY_TONES, GAME,
    ),
)

OUTER_SIZE = (96, 96)

VELUNE = Group(
    "velune", "mobile_pb", metrics.MEDIUM, looks.BLOSSOM, sounds.HARP,
    models=(
        Model("Velune 40", handsets.clamshell, "#b82c7e", "#fbe3f0", roundness=12),
        Model("Velune 44", handsets.clamshell, "#f1e3ea", "#7a2a6e", roundness=15),
        Model("Velune 48", handsets.clamshell, "#43204f", "#d9c3e3", roundness=8),
    ),
    screens=_screens(screens.labelled_menu, screens.calendar),
    outer=Display("outer", OUTER_SIZE, {"outer_idle": screens.outer_idle, "outer_call": screens.outer_call}),
    shows_inactive_colours=False,
    slots=(
        *_colour_pictures(metrics.MEDIUM),
        Picture("image.wallpaper_outer", ("png", "jpg", "jpeg", "gif"), paint=pictures.upper_part, size=OUTER_SIZE),
        Picture("icon.outer.call", GRAPHIC, paint=pictures.light_rimmed(pictures.icon("calls", 0)), size=_square(36)),
        *_menu_icons(9, 32),
        *_status_icons(metrics.MEDIUM, "message", "alarm"),
        *_sounds(("mp3", "mid", "wav", "amr"), "ring", "ring_family", "alarm"),
        *_sounds(("wav", "mp3", "mid", "amr"), "message", "alarm_calendar", "power_on", "power_off"),
        CLOCK, MENU_STYLE, FLIP,
    ),
)

ORVANE = Group(
    "orvane", "mobile_pc", metrics.LARGE, looks.AURORA, sounds.GLASS,
    models=(
        Model("Orvane 70", handsets.slider, "#1b2a4d", "#33466f", roundness=8),
        Model("Orvane 72", handsets.bar, "#b9c3cf", "#232b3a", roundness=6),
        Model("Orvane 75", handsets.slider, "#14857f", "#dff5f0", roundness=10),
    ),
    screens=_screens(screens.icon_menu, screens.notice, screens.calendar, screens.player, screens.screensaver),
    extension="jqw",
    slots=(
        *_colour_pictures(metrics.LARGE),
        Picture("image.menu_background", PHOTO, paint=pictures.backdrop, size=metrics.LARGE.content.size),
        Picture("image.screensaver", PHOTO, paint=pictures.dimmed, size=metrics.LARGE.size),
        Picture("image.album_cover", ("png", "jpg", "jpeg"), paint=pictures.album_cover, size=_square(64),
                maximum=_square(112)),
        *_menu_icons(12, 46, target=_square(50)),
        *_status_icons(metrics.LARGE, "message", "alarm", "lock"),
        _popup_icon(metrics.LARGE, "done", 1),
        *_sounds(("mp3", "wav", "mid", "amr"), "ring", "ring_family", "ring_unknown", "alarm", "alarm_calendar",
                 "power_on", "power_off"),
        *_sounds(("wav", "mp3", "mid", "amr"), "message", "message_email", "system_battery", "system_key"),
        CLOCK, MENU_STYLE, BACKLIGHT, GAME,
    ),
)

QUILLO = Group(
    "quillo", "qualcomm", metrics.MEDIUM, looks.SKYLINE, sounds.MARIMBA,
    models=(
        Model("Quillo 50", handsets.bar, "#2d3038", "#f0ad2b", roundness=4),
        Model("Quillo 55", handsets.clamshell, "#8d929c", "#24262c", roundness=4),
    ),
    screens=_screens(screens.row_menu, screens.calendar),
    slots=(
        *_colour_pictures(metrics.MEDIUM, ("png", "jpg", "jpeg", "bmp")),
        *_menu_icons(6, 22),
        *_status_icons(metrics.MEDIUM, "message", "alarm"),
        *_sounds(("mid", "mp3", "wav"), "ring", "ring_unknown", "alarm"),
        *_sounds(("wav", "mid", "mp3"), "message", "power_on", "power_off"),
        *_sounds(("amr", "wav"), "message_voicemail"),
        BACKLIGHT, KEY_TONES,
        # The phone needs these in every package; the designer never sees them.
        Picture("image.thumbnail", ("png",), visible=False, paint=pictures.wallpaper, size=(44, 55)),
        *_sounds(("mid",), "system_network", "system_roaming", visible=False),
    ),
)

GROUPS = (PIMM, SARRO, TAVIK, VELUNE, ORVANE, QUILLO)
