"""The measures of the screen layout, in pixels, for each display size."""

from dataclasses import dataclass

from .regions import Box


@dataclass(frozen=True)
class Metrics:
    size: tuple
    status_bar: int
    title_bar: int
    soft_keys: int
    font: int
    small_font: int
    clock_font: int
    margin: int
    scroll_bar: int
    list_rows: int
    indicator: int  # height of signal, battery and status icons
    popup_icon: int
    caller: int
    logo: tuple

    @property
    def content(self):
        """What the three bars leave of the screen."""
        top = self.status_bar + self.title_bar
        return Box(0, top, self.size[0], self.size[1] - top - self.soft_keys)

    @property
    def line(self):
        return self.font * 4 // 3

    @property
    def cramped(self):
        return self.size[1] < 100

    @property
    def roomy(self):
        return self.size[1] > 200


TINY = Metrics((101, 80), status_bar=9, title_bar=12, soft_keys=11, font=9, small_font=9, clock_font=18,
               margin=2, scroll_bar=3, list_rows=4, indicator=7, popup_icon=18, caller=32, logo=(79, 13))
SMALL = Metrics((132, 176), status_bar=13, title_bar=19, soft_keys=18, font=11, small_font=9, clock_font=30,
                margin=4, scroll_bar=4, list_rows=6, indicator=9, popup_icon=26, caller=52, logo=(88, 13))
MEDIUM = Metrics((176, 220), status_bar=16, title_bar=23, soft_keys=21, font=12, small_font=10, clock_font=38,
                 margin=5, scroll_bar=5, list_rows=5, indicator=10, popup_icon=30, caller=68, logo=(100, 15))
# The preview shows this size at five eighths, hence the generous type.
LARGE = Metrics((240, 320), status_bar=23, title_bar=32, soft_keys=30, font=17, small_font=15, clock_font=56,
                margin=8, scroll_bar=7, list_rows=5, indicator=15, popup_icon=44, caller=100, logo=(144, 21))
