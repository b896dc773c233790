/*
 * Holds one long help chapter on the drawing modes: a general part, then a part for each mode,
 * each under its own title. The titles serve as addresses as well as headings, since the help
 * window can open the chapter at the line whose title equals the one asked for. The text is cut
 * into lines and its markup read each time the chapter is loaded. Key names are not written here:
 * a label in braces marks where they go, so the text stays right when the user changes a shortcut.
 */
#include "menus/help/text/text.h"

// A title is compared whole and with its case, and the first match wins, so each must be unique
// here and be changed together with the topics that name it. If none matches, the chapter opens at
// its top. Percent signs in labels are plain characters. In the opacity table, "     20% :
// {Transparency 20%}" puts the keys at column 11, and the row for 100% has one space less to keep
// them there. The line that holds just "{Show/Hide Grid}" is stored as an empty text, with its
// keys at column 0.
const char Help_text::Effects[] = R"help(
# DRAW MODES

* LEFT OR RIGHT CLICK
(Key:{Drawing effects})

Opens the drawing modes, which change
what every tool paints, or where it
may paint. This button stays down
while any is on.

In the window, a left click on a mode's icon
switches it on or off. A right click opens
its settings, and OK there switches it on.
The help key, over an icon, opens the help
on that mode.

* COMBINING MODES

Shade, quick shade, transparency, smooth and
tiling each decide the color that is
painted, so only one of them is on at a
time. Of these, smear goes with transparency
alone.

Stencil, mask, sieve and grid only limit
where the paint lands. They go with each
other and with all the rest.

* ALL OFF

Switches every mode off, and keeps its
settings. Try it first when a tool seems to
paint nothing, or the wrong color.

* FEEDBACK

With YES, a mode sees what the same
stroke has just painted, so the effect
builds up as you rub. With NO, it sees
the picture as it was before the stroke,
and each pixel changes once: this gives
an even coat.

A translucent stroke that crosses itself
shows the difference: with YES, the crossing
gets two coats.

# SHADE

Instead of painting a color, moves each
pixel along a series of colors that you
define. With a series from dark to
light, the left button lightens and the
right one darkens, whatever the
palette's order. Colors in no series are
left alone.

* SWITCH
(Key : {Shade mode})

* SETTINGS
(Key: {Shade menu})

There are eight shades; the slider
beside the palette chooses one. Each is
a strip of 512 cells, shown at the
bottom. Blank cells part it into series,
so that skin, cloth and sky can each
have their own. The box on the right
previews them.

To build a series, click or drag in
the palette to select colors, click
the cell where they go, then click
"Ins". A color that was already in the
strip moves.

Drag over the cells to select several.

- Ins: inserts the selected colors, and
  pushes the later cells on. With the
  right button it overwrites cells
  instead. It replaces a selection of
  several cells.

- Del: removes the selected cells, and
  closes the gap.

- Blank: empties the selected cells.
  With the right button it inserts a
  blank before them, and one after a
  range, which makes them a series of
  their own.

- Inv: reverses the selected cells.

- Swp: moves them to the cell that you
  click next, in exchange for what is
  there.

- Undo: takes back the last change of the
  cells. A second click redoes it.

- Cpy, Paste: copy the whole strip, to paste
  it into another of the eight.

- Clr, beside Paste: empties the
  strip.

- Disbl: "Set" disables the selected
  cells, and "Clr" enables them again. A
  disabled cell keeps its color, is
  underlined in white, and parts a series
  like a blank.

- Step: how many cells a pixel moves, from 1
  to 255.

The button above "Disbl" chooses what
happens at the end of a series:

- Normal: the pixel stops at the last
  color.

- Loop: it goes on from the other end.

- No sat: a pixel that would pass the end
  does not change at all.

The eight shades are saved with the
settings. They hold color numbers, so
check them after you reorder the
palette.

OK with a single cell selected also makes
its color the fore color. With a
keyboard, the arrow keys move that
selection, and [ and ] step through the
palette.

# QUICK SHADE

Shading with nothing to set up: the series
is simply the palette between the fore color
and the back color.

Choose the two ends of a ramp as those
colors. The left button then moves pixels
toward the fore color, and the right one
toward the back color. Pixels outside the
ramp are left alone, so you need not stay
inside the lines.

* SWITCH
(Key: {Quick-shade mode})

* SETTINGS
(Key: {Quick-shade menu})

- Step: how many palette entries a pixel
  moves, from 1 to 255.

- Normal, Loop, No sat: whether a pixel
  stops at the end of the ramp, goes on from
  the other end, or does not change when it
  would pass the end.

With feedback on, one stroke can take a
pixel through several steps. Switch it off
for exactly one step a stroke.

# STENCIL

Protects colors: a pixel of the current
layer whose color is tagged cannot be
painted over.

Tag the color of your outlines to
paint freely between them. Or tag
everything but the sky, to paint
clouds behind the trees.

* SWITCH
(Key: {Stencil mode})

* SETTINGS
(Key: {Stencil menu})

Click or drag over the palette with the left
button to tag colors, and with the right one
to untag them. A tagged color has a black
mark.

- Clear: untags all the colors.

- Invert: swaps tagged and untagged. To
  paint on one color only, clear, tag that
  color, and invert.

You can also click a color on the picture,
outside the window. The comma key hides the
window for one such click.

The stencil also holds against the clear
button, while the "Clear with stencil"
setting is on.

# MASK

Protects places rather than colors. A pixel
cannot be painted when the spare page shows
a tagged color at the same spot.

To mask an area, copy the picture to
the spare page, go there and paint the
area in one color, come back, and tag
that color. The area is then safe,
whatever colors it holds in the main
picture.

* SWITCH
(Key: {Mask mode})

* SETTINGS
(Key: {Mask menu})

Tag colors as for the stencil: the left
button tags, and the right one untags.
The grid shows the main palette, but it
is the color numbers of the spare page
that count.

Beyond the edges of a smaller spare page,
its transparent color counts.

# GRID

Makes the pointer snap to the points
of a grid, for laying tiles, lining up
shapes, or grabbing brushes of an
exact size.

* SWITCH
(Key: {Grid mode})

* SETTINGS
(Key: {Grid menu})

- X, Y: the width and the height of a cell,
  from 1 to 80 pixels.

- dX, dY: how far the grid is shifted
  from the top-left corner of the
  picture.

- Snap: whether the pointer snaps.

- Show: whether the grid is drawn. It shows
  in the magnified view only, and is never
  part of the picture.

The grid can be shown without snapping, as a
guide to the edges of tiles. This key shows
or hides it:
{Show/Hide Grid}

With the "Adjust brush pick" setting on, a
brush grabbed from one grid point to another
is a whole number of cells.

The size and the shift of the grid are saved
with the settings.

# SIEVE

Lets paint through a repeating pattern only:
its white cells are painted, and its black
cells are left alone. The pattern is fixed
to the picture, so separate strokes join up
exactly. Use it for dithering and for
textures.

* SWITCH
(Key: {Sieve mode})

* SETTINGS
(Key: {Sieve menu})

The top row offers twelve patterns. To make
your own, draw in the large grid: the left
button sets a cell, and the right one clears
it. The preview shows the pattern at its
true size.

- The arrows beside "Width" and "Height"
  resize the pattern, from 1 to 16 cells
  each way.

- The square between those arrows is the
  value of new cells, black or white. Click
  it to change it.

- The arrows beside "Scroll" shift the
  pattern, which wraps round.

- Clear: gives all the cells the value of
  that square.

- Invert: swaps black and white.

- Get from brush: takes the top-left 16 by
  16 pixels of the brush. Its transparent
  pixels become black.

- Transfer to brush: makes a brush of the
  pattern, in the fore and back colors.
  Cancel does not take this back.

You can also invert the pattern
without the window, to paint a second
color into the holes that the first
one left:
(Key: {Invert sieve})

The pattern lasts until you quit. To
keep it, transfer it to the brush and
save that.

# TRANSPARENCY

Mixes the paint with the color
underneath, and uses the palette's
nearest match. The result is only as good
as the palette: it needs colors between
the two.

These keys switch the mode on, and set the
opacity:
     10% : {Transparency 10%}
     20% : {Transparency 20%}
     30% : {Transparency 30%}
     40% : {Transparency 40%}
     50% : {Transparency 50%}
     60% : {Transparency 60%}
     70% : {Transparency 70%}
     80% : {Transparency 80%}
     90% : {Transparency 90%}
    100% : {Transparency 0%}

Two in quick succession give two digits:
those for 20% and 50% make 25%.

* SWITCH
(Key: {Colorize mode})

* SETTINGS
(Key: {Colorize menu})

- Interpolate: a plain blend. "Opacity" is
  the share of the paint, and counts for
  this method only.

- Additive: keeps the higher red, green and
  blue of the two colors. It can only
  lighten, like a colored lamp.

- Subtractive: keeps the lower of each.
  It can only darken, like a colored
  filter.

- Alpha: paints the fore color, as
  strongly as the brush is bright at
  each pixel: white is opaque, and
  black leaves no mark. Antialiased
  text uses this.

To keep some colors out of the results, tag
them under "Colors for best match" in the
palette options.

# SMOOTH

Blurs: each pixel under the paintbrush
becomes the palette's nearest match to
the mean of itself and its eight
neighbors. The color that you paint with
plays no part.

Trace a jagged edge with a small paintbrush
to soften it, or draw a filled rectangle to
blur a whole area.

* SWITCH
(Key: {Smooth mode})

* SETTINGS
(Key: {Smooth menu})

The nine fields are the weights in that
mean, from 0 to 99; the middle one is the
pixel itself. The higher it is against the
others, the gentler the blur.

The four buttons above load ready-made
weights. The second is a gentle blur, and
the fourth the strongest.

For a blur in one direction, leave weights
in the middle row or column alone, and set
the others to 0.

# SMEAR

Drags the pixels under the paintbrush along
with it, like a finger in wet paint. It adds
no color of its own.

It needs a paintbrush of some size, and a
tool that moves it, such as freehand or a
line. Together with transparency, the
dragged pixels blend into those that they
cross.

* SWITCH
(Key: {Smear mode})

Smear has no settings: a right click on its
icon switches it, like a left one.

# TILING

Paints with the grabbed brush as wallpaper.
The brush is repeated over the whole
picture, unseen, and the tools uncover it
wherever they paint.

Grab a tile, switch tiling on, then
fill an area or choose a round
paintbrush and draw. Separate strokes
always line up.

The tile is painted in the brush's own
colors, whichever button you use.

* SWITCH
(Key: {Tiling mode})

* SETTINGS
(Key: {Tiling menu})

"Offset X" and "Offset Y" shift the
wallpaper right and down, by less than the
size of the brush. At 0, a tile begins at
the top-left corner of the picture. Loading
a brush sets both to 0.
)help";
