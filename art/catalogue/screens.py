"""The screens of a phone. Each paints one drawing, in the measures and the look of its group."""

from . import regions
from .drawing import text_width, wrap
from .regions import Box, rectangle, rounded

TIME = "10:42"
CALLER = "Mara Lind"
INBOX = (
    (CALLER, "See you at the lake!", "10:31"),
    ("Jonas", "Train is on time", "9:58"),
    ("Aunt Ruth", "Thanks for the cake", "8:12"),
    ("Theo", "Match starts at six", "Mon"),
    ("Ines", "Photos are ready", "Sun"),
    ("Dentist", "Your visit on Friday", "Sat"),
)
CHOSEN_ROW = 1


def _indicators(d, bar, height, margin):
    """Signal at the left and battery at the right; gives the room between them."""
    top = bar.y + (bar.height - height) // 2
    stroke = max(2, height // 4)
    bars = [Box(margin + i * (stroke + 1), top + height - h, stroke, h)
            for i, h in enumerate(round(height * step / 5) for step in range(2, 6))]
    d.fill("status.signal", set().union(*map(rectangle, bars)))

    wall = 1 + height // 14
    cell = Box(bar.right - margin - wall - height * 7 // 4, top, height * 7 // 4, height)
    charge = cell.inset(wall + 1)
    casing = rounded(cell, wall) - rectangle(cell.inset(wall))
    pole = rectangle(Box(cell.right, top, wall, height).inset(0, height // 3))
    d.fill("status.battery", casing | pole | rectangle(charge.column(0, charge.width * 3 // 4)))
    return Box(bars[-1].right, bar.y, cell.x - bars[-1].right, bar.height).inset(margin, 0)


def _status_bar(d):
    m = d.group.metrics
    bar = d.box.band(0, m.status_bar)
    d.fill("status.background", bar)
    _indicators(d, bar, m.indicator, m.margin)
    d.text("status.text", TIME, bar, m.small_font, "centre", bold=not m.cramped)


def _soft_key_labels(d, role, left, right):
    m = d.group.metrics
    bar = d.box.band(m.content.bottom, m.soft_keys).inset(m.margin, 0)
    d.text(role, left, bar, m.font, bold=not m.cramped)
    d.text(role, right, bar, m.font, "right", bold=not m.cramped)


def _soft_keys(d, left, right):
    m = d.group.metrics
    d.fill("softkey.background", d.box.band(m.content.bottom, m.soft_keys))
    _soft_key_labels(d, "softkey.text", left, right)


def _window(d, title, left, right, note=None):
    """The three bars; gives the box between them."""
    m = d.group.metrics
    _status_bar(d)
    bar = d.box.band(m.status_bar, m.title_bar)
    d.fill("title.background", bar)
    if not m.cramped:
        d.fill("title.line", bar.band(bar.height - 2, 2))
        bar = bar.band(0, bar.height - 2)
    bar = bar.inset(m.margin, 0)
    d.text("title.text", title, bar, m.font + m.roomy, d.group.look.align, bold=True)
    if note and d.group.look.align == "left":
        d.text("title.text", note, bar, m.small_font, "right")
    _soft_keys(d, left, right)
    return m.content


def _scroll_bar(d, area):
    """Gives what it leaves of `area`."""
    width = d.group.metrics.scroll_bar
    track = area.column(area.width - width, width)
    d.fill("scrollbar.track", track)
    d.fill("scrollbar.thumb", track.band(track.height // 8, track.height * 2 // 5))
    return area.column(0, area.width - width)


def _background(d, role, picture_keys, area):
    """The group's picture for this area if it has one, else a plain colour."""
    slots = d.group.slots_named(picture_keys)
    if slots:
        d.picture(slots[0].key, area)
    else:
        d.fill(role, area)


def idle(d):
    m, align = d.group.metrics, d.group.look.align
    d.picture("image.wallpaper", d.box)
    gap = _indicators(d, d.box.band(0, m.status_bar + 1), m.indicator, m.margin)
    for i, slot in enumerate(d.group.slots_named("icon.status.")):
        d.picture(slot.key, gap.column(i * (slot.size[0] + 2), slot.size[0]))

    column = d.box.inset(2 * m.margin, 0)
    logo = column.band(m.status_bar + m.margin, m.logo[1])
    d.picture("image.operator_logo", logo.column(0, m.logo[0]) if align == "left" else logo)
    clock = column.band(logo.bottom + 1, m.clock_font)
    d.text("idle.clock", TIME, clock, m.clock_font, align, bold=True)
    if not m.cramped:
        d.text("idle.text", "Tuesday 14 May", column.band(clock.bottom, m.font), m.font, align)
    _soft_key_labels(d, "idle.softkeys", "Menu", "Names")


def _menu_highlight(d, box):
    thickness = 1 + d.group.metrics.size[0] // 200
    d.framed("menu.highlight_frame", "menu.highlight", box, d.group.look.radius, thickness)


def _menu_entries(d):
    return [(slot.key, slot.key.rpartition(".")[2].title()) for slot in d.group.slots_named("icon.menu.")]


def _menu_grid(d, columns, labelled):
    m, entries = d.group.metrics, _menu_entries(d)
    chosen = columns + 1
    area = _window(d, "Menu" if labelled else entries[chosen][1], "Open", "Back", f"{chosen + 1}/{len(entries)}")
    _background(d, "menu.background", ("SkinMenuIdleImage", "image.menu_background"), area)
    cells = area.inset(0 if m.cramped else 2).cells(columns, len(entries) // columns)
    _menu_highlight(d, cells[chosen])
    for cell, (key, label) in zip(cells, entries):
        if labelled:
            caption = cell.band(cell.height - m.line + 1, m.small_font + 2)
            d.text("menu.text", label, caption, m.small_font, "centre")
            cell = cell.band(2, cell.height - m.line + 1)
        d.picture(key, cell)


def icon_menu(d):
    _menu_grid(d, 4 if d.group.metrics.cramped else 3, labelled=False)


def labelled_menu(d):
    _menu_grid(d, 3, labelled=True)


def row_menu(d):
    m, entries = d.group.metrics, _menu_entries(d)
    area = _window(d, "Menu", "Open", "Back", f"{CHOSEN_ROW + 1}/9")
    d.fill("menu.background", area)
    rows = _scroll_bar(d, area).inset(2).cells(1, len(entries))
    _menu_highlight(d, rows[CHOSEN_ROW])
    for number, (row, (key, label)) in enumerate(zip(rows, entries), 1):
        d.picture(key, row.column(2, row.height))
        words = row.column(row.height + 2, row.width - row.height - 2).inset(m.margin, 0)
        d.text("menu.text", label, words, m.font + 1, bold=True)
        d.text("menu.text", str(number), words, m.small_font, "right")


def _inbox_row(d, row, number):
    m = d.group.metrics
    sender, subject, time = INBOX[number]
    chosen, unread = number == CHOSEN_ROW, number in (0, 2)

    def role(name):
        return "list.highlight_text" if chosen else f"list.{name}"

    row = row.inset(m.margin + (0 if m.cramped else 1), 0)
    letter = row.column(0, m.font | 1).centred(m.font | 1, m.font * 3 // 4 + m.cramped)
    d.fill(role(("unread" if unread else "detail") if m.roomy else "text"), regions.envelope(letter))
    indent = letter.width + m.margin + 1
    row = row.column(indent, row.width - indent)
    if m.roomy:
        row, second = row.band(3, row.height - 4).cells(1, 2)
        d.text(role("detail"), subject, second.band(-1, second.height), m.small_font)
        d.text(role("detail"), time, row, m.small_font, "right")
    d.text(role("text"), sender, row, m.font, bold=m.roomy or (unread and not m.cramped))


def _inbox(d, left, right, hidden=None):
    """The list of messages, without the rows that the box `hidden` covers."""
    m, radius = d.group.metrics, d.group.look.radius
    area = _window(d, "Inbox", left, right, "2/14")
    d.fill("list.background", area)
    rows = _scroll_bar(d, area).cells(1, m.list_rows)
    shown = [(number, row) for number, row in enumerate(rows) if not (hidden and row.inset(0, 3).meets(hidden))]
    for number, row in shown:
        if number == CHOSEN_ROW:
            d.fill("list.highlight", rounded(row.inset(2 if radius else 0, 0), radius))
        elif not m.cramped and number not in (CHOSEN_ROW - 1, len(rows) - 1):
            d.fill("list.separator", row.band(row.height - 1, 1).inset(m.margin, 0))
    for number, row in shown:
        _inbox_row(d, row, number)


def inbox(d):
    _inbox(d, "Read", "Back")


def editor(d):
    m, radius = d.group.metrics, min(d.group.look.radius, 5)
    area = _window(d, "New message", "Send", "Clear")
    _background(d, "editor.background", "SkinApplicationImage", area)
    page = area.inset(m.margin + m.cramped)
    if not m.cramped:
        row = page.band(0, m.line + 4)
        indent = d.text("editor.label", "To", row, m.font, bold=True).width + m.margin
        address = row.column(indent, row.width - indent)
        d.framed("editor.frame", "editor.field", address, radius)
        d.text("editor.text", CALLER, address.inset(m.margin + 1, 0), m.font)
        footer = page.band(page.height - m.small_font, m.small_font + 2)
        d.text("editor.label", "Abc", footer, m.small_font, bold=True)
        d.text("editor.label", "97/160", footer, m.small_font, "right")
        page = page.band(row.height + m.margin, page.height - row.height - footer.height - m.margin - 1)
    d.framed("editor.frame", "editor.field", page, radius)
    page = page.inset(m.margin + 1, m.margin)
    message = "Picnic at the lake at noon?" + ("" if m.cramped else " I will bring bread and lemonade.")
    for i, words in enumerate(wrap(message, m.font, page.width - 4)):
        end = d.text("editor.text", words, page.band(i * m.line, m.line), m.font)
    # A blank away, since the text runs a little wider on desktops with full font hinting.
    d.fill("editor.cursor", Box(end.right + 5, end.y, 1 + m.roomy, end.height))


def _call_keys(d, row):
    side = row.height * 2 // 3
    accept, reject = (half.inset(d.group.metrics.margin, 0) for half in row.cells(2, 1))
    for role, key in (("call.accept", accept), ("call.reject", reject)):
        d.fill(role, rounded(key, 2 * d.group.look.radius))
    for symbol, key in (("calls", accept), ("hang_up", reject)):
        d.fill("call.text", regions.glyph(symbol, key.centred(side, side)))


def call(d):
    m = d.group.metrics
    _status_bar(d)
    _soft_keys(d, "Answer", "Reject")
    area = d.box.band(m.status_bar, m.content.bottom - m.status_bar)
    d.fill("call.background", area)
    if not m.cramped:
        height = m.line + 2 * m.margin
        _call_keys(d, area.band(area.height - height - 2 * m.margin, height).inset(m.margin, 0))
    heading = area.band(m.margin, m.line)
    d.text("call.text", "Incoming call", heading, m.font, "centre")
    if m.cramped:
        body = area.band(heading.height + 2 * m.margin + 2, m.caller).inset(10, 0)
        d.picture("image.caller", body.column(0, m.caller))
        for words, line in zip(CALLER.split(), body.inset(0, 2).cells(1, 2)):
            d.text("call.text", words, line.column(m.caller + 8, 40), m.font + 2, bold=True)
        return
    portrait = d.box.band(heading.bottom + m.margin, m.caller)
    d.picture("image.caller", portrait)
    name = d.box.band(portrait.bottom + m.margin, m.line + 2)
    d.text("call.text", CALLER, name, m.font * 4 // 3, "centre", bold=True)
    d.text("call.text", "Mobile", d.box.band(name.bottom, m.small_font + 2), m.small_font, "centre")


def _popup(d, icon, lines, buttons):
    m, radius = d.group.metrics, d.group.look.radius
    row = m.content.height // m.list_rows
    box = m.content.centred(m.size[0] - 2 * (m.margin + m.scroll_bar), row * (m.list_rows - 2) - 2 + 4 * m.cramped)
    _inbox(d, buttons[0], buttons[1] if buttons[1:] else "Back", hidden=box)
    d.framed("popup.border", "popup.background", box, radius, 1 if m.cramped else 2)
    body = box.inset(m.margin + 2, m.margin)
    if not m.cramped:
        height = m.line + m.margin
        keys = body.band(body.height - height - m.margin, height)
        keys = keys.centred(keys.width * len(buttons) // 2, height).cells(len(buttons), 1)
        for key in keys:
            d.fill("popup.button", rounded(key.inset(3, 0), radius))
        for key, label in zip(keys, buttons):
            d.text("popup.button_text", label, key, m.font, "centre", bold=True)
        body = body.band(0, body.height - height - m.margin)
    indent = m.popup_icon + m.margin + 2
    pitch = m.line - 2 * m.cramped
    block = body.centred(indent + max(text_width(words, m.font) for words in lines), pitch * len(lines))
    d.picture(icon, block.column(0, m.popup_icon))
    for words, line in zip(lines, block.column(indent, block.width - indent).cells(1, len(lines))):
        d.text("popup.text", words, line, m.font)


def popup(d):
    _popup(d, "icon.popup.question", ("Delete this", "message?"), ("Yes", "No"))


def notice(d):
    _popup(d, "icon.popup.done", ("Your message", "was sent."), ("OK",))


def calendar(d):
    m = d.group.metrics
    area = _window(d, "May", "Options", "Back", "Week 20")
    d.fill("calendar.background", area)
    cells = area.inset(m.margin).cells(7, 6)
    labels = [*"MTWTFSS", "", "", *map(str, range(1, 32))]
    today = labels.index("14")
    d.fill("calendar.today", rounded(cells[today].inset(0, 1), d.group.look.radius))
    for i, (cell, label) in enumerate(zip(cells, labels)):
        role = "today_text" if i == today else "weekend" if i % 7 >= 5 else "text"
        if label:
            d.text(f"calendar.{role}", label, cell, m.font - 1 if m.roomy else m.small_font, "centre", bold=i < 7 or i == today)


def player(d):
    m = d.group.metrics
    area = _window(d, "Music", "Options", "Back", "3/12")
    d.fill("player.background", area)
    cover = area.band(m.margin + 2, d.group.slot("image.album_cover").shown_size[1])
    d.picture("image.album_cover", cover)
    title = d.box.band(cover.bottom + m.margin, m.line)
    d.text("player.text", "Northern Road", title, m.font, "centre", bold=True)
    artist = d.box.band(title.bottom, m.line - 2)
    d.text("player.text", "The Late Ferries", artist, m.small_font, "centre")
    track = d.box.band(artist.bottom + m.margin, m.margin - 2).inset(3 * m.margin, 0)
    played = track.column(0, track.width * 2 // 5)
    d.fill("player.track", rounded(track, 3))
    knob = Box(played.right, track.y, 0, track.height).centred(2 * m.margin - 2, 2 * m.margin - 2)
    d.fill("player.progress", rounded(played, 3) | regions.disc(knob))

    side = m.font + 2
    row = Box(0, track.bottom, area.width, area.bottom - track.bottom).centred(9 * side, side)
    back, pause, forward = (cell.centred(side, side) for cell in row.cells(3, 1))
    d.fill("player.controls", regions.triangle(back, pointing_left=True) | rectangle(back.column(-1, 3)))
    d.fill("player.controls", rectangle(pause.inset(1, -2)) - rectangle(pause.inset(side // 2 - 2, -2)))
    d.fill("player.controls", regions.triangle(forward) | rectangle(forward.column(side - 2, 3)))


def screensaver(d):
    m = d.group.metrics
    d.picture("image.screensaver", d.box)
    if not m.cramped:
        clock = d.box.band(2 * m.margin, m.clock_font)
        d.text("screensaver.clock", TIME, clock, m.clock_font * 3 // 4, "centre")


def _power(d, key, words):
    m = d.group.metrics
    d.picture(key, d.box)
    d.text("power.text", words, d.box.band(m.content.bottom - m.margin, m.line), m.font, "centre")


def startup(d):
    _power(d, "animation.power_on", "Welcome")


def shutdown(d):
    _power(d, "animation.power_off", "Goodbye")


def outer_idle(d):
    d.picture("image.wallpaper_outer", d.box)
    _indicators(d, d.box.band(0, 13), 7, 3)
    d.text("outer.clock", TIME, d.box.band(13, 22), 22, "centre", bold=True)


def outer_call(d):
    d.fill("outer.background", d.box)
    _indicators(d, d.box.band(0, 13), 7, 3)
    d.picture("icon.outer.call", d.box.band(18, 40))
    d.text("outer.text", CALLER, d.box.band(62, 15), 12, "centre", bold=True)
    d.text("outer.text", "is calling", d.box.band(77, 13), 10, "centre")
