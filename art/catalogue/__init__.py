"""Sources of the phone catalogue.

groups      the six phone groups: start here
looks       their colours and styles, and the table of theme colours
metrics     the measures of the screen layout for each display size
slots       the kinds of resource that a group defines
screens     the display drawings, built on drawing and regions
scenes      the wallpapers
pictures    icons, logos and animations, built on glyphs.svg and raster
handsets    the pictures of the phone models
sounds      tunes, synthesis and encoding
group_file  the XML file of a group

The texts of all keys live in assets/messages*.json.
"""
