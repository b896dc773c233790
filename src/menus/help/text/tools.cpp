/*
 * Supplies the help for the drawing tools, from the paintbrush and the shapes to gradients, text,
 * the magnifier and the pipette. As in the settings chapters, there is only constant text,
 * declared in text.h and read elsewhere. A chapter usually takes the left click of its button
 * first and the right click second, with the line for the shortcut near the heading it belongs to.
 * The chapters lean on one another: freehand drawing borrows the delay of the spray, the filled
 * shapes assume the outlined ones, and the sphere uses the range chosen in the gradation menu. A
 * change to one of these can make another untrue.
 */
#include "menus/help/text/text.h"

// The counts describe one grid: 48 presets in four rows make 12 columns, and the container adds a
// fifth row of 12. If the layout changes, all three figures change. "Reduce" and "Increase" are
// padded to put their colons in one column, and they stand on separate lines because a line can
// show the keys of only one shortcut.
const char Help_text::Paintbrush[] = R"help(
# PAINTBRUSHES

The paintbrush is what the tools stamp along
a stroke. It is either a shape, which paints
in one color, or a brush grabbed from the
picture, which has colors of its own. This
button shows the one in use.

Outlines, lines, curves and the spray are
all painted with it. Fills and filled shapes
do not use it.

* LEFT CLICK
(Key:{Paintbrush choice})
Opens the paintbrush menu. Click a cell to
paint with it; the window then closes.

* PRESETS
The first four rows hold 48 shapes. A white
cell marks the one in use.

To replace a preset with your current
paintbrush, hold the right button on its
cell and release it on "Set". Presets are
saved with the settings.

A size that you often need, such as a round
paintbrush of 25 pixels, can be kept one
click away. Its cell shows only the middle
of so large a shape.

A grabbed brush stored in a preset becomes a
shape of one color, cut to its top-left 16
by 16 pixels.

* BRUSH CONTAINER
The bottom row has 12 slots, empty at the
start. Fill one with "Set", as for a preset.

A slot keeps a grabbed brush whole, at any
size and with its colors, which makes the
row a handy shelf for tiles and sprites.

Its cell shows a large brush scaled down.
Clicking it makes that the brush again, with
its handle in the middle. "Set" on a full
slot replaces what was there.

The slots are emptied when you quit. To keep
a brush longer, save it to a file from the
brush effects window.

* BUILT-IN SHAPES
"Preset..." gives a shape at the size of the
current paintbrush:

- Round, Square, Diamond: solid shapes.

- Horizontal, Vertical: bars one pixel
  thick.

- Slash, Antislash: diagonals, for strokes
  that swell and thin like a broad pen's.

- Cross, Plus: two crossed lines.

- Random: scattered dots.

- Sieve Rnd, Sieve Sqr: a disc and a square
  that paint every other pixel.

From a single pixel, the new shape starts at
a size of 3. Cross, Plus and Diamond always
get an odd size, so that they have a middle
pixel.

These shapes can be resized, from 1 to 127
pixels:
Reduce   : {Shrink paintbrush}
Increase : {Enlarge paintbrush}

The keys also work in the middle of a
freehand stroke. They do not resize a
grabbed brush, or a preset made from one.

* RIGHT CLICK
(Key:{Monochrome brush})
Turns the last grabbed brush into a shape of
one color. All its pixels but those of the
back color then paint in the fore color, or
in the back color with the right button.

The brush itself is unchanged: a right click
on the grab button brings its colors back.

The one-color form can stamp the shadow of a
sprite, or serve as a tip that you have
drawn yourself.

* BACK TO ONE PIXEL
Whatever you paint with, when you press the
key {Set paintbrush to 1 pixel}, the current
paintbrush becomes a single pixel again.
)help";

// The title is split because "ADJUST OR TRANSFORM PICTURE" has 27 characters and a title holds 22;
// the extra spaces indent the second half. The carets after 90 and 180 come out as degree signs,
// so a real caret cannot be written in help text. For RESIZE, a side of 200 pixels becomes 100 at
// 50 percent and 300 at a ratio of 3:2.
const char Help_text::Adjust[] = R"help(
# ADJUST OR TRANSFORM
#     PICTURE

* LEFT CLICK
(Key:{Adjust picture})

Chooses the tool that slides the picture
inside its frame. What leaves at one edge
comes back at the opposite one, so nothing
is lost.

- Drag with the left button to slide the
  current layer alone.

- Drag with the right button to slide all
  the layers together.

To check a repeating tile, slide it by half
its size: its edges meet in the middle,
where you can mend the seam.

This changes the picture. To move only your
view of it, use the scroll keys.

* RIGHT CLICK
(Key:{Picture effects})

Opens the window described below.

# PICTURE TRANSFORM

Every transform acts on all the layers and
closes the window. One Undo takes it back.

* RESIZE
Stretches the picture to a new size, up to
9999 pixels a side. Choose a unit, type the
new X and Y, then click "RESIZE".

- Pixels: the new width and height.

- Percent: 50 halves a side, and 200 doubles
  it.

- Ratio: new against old, both of which
  you can type; 3:2 is half as large
  again.

With "Lock proportions" checked, a change of
one side changes the other to match.

Pixels are repeated or dropped, never
blended, so whole multiples look best. To
crop the picture or to add room around it,
use the resolution window instead.

A change of the unit converts the numbers,
so you can type a percentage and then check
it in pixels. The unit and the lock are
remembered for the next time.

* MIRROR
- X swaps left and right.

- Y swaps top and bottom.

* ROTATE
- -90^ is a quarter turn clockwise.

- +90^ is a quarter turn anticlockwise.

- 180^ is a half turn.

A quarter turn exchanges the width and the
height of the picture.

To turn or mirror only a part, grab it as a
brush and use the brush effects.
)help";

// Discontinuous mode has no delay of its own: it uses the one described in the Airbrush chapter,
// where the unit, hundredths of a second, is given. Contour fill is likewise bound by "Vertices
// per polygon" in Detailed_settings. Keep these names the same in all three chapters.
const char Help_text::Draw[] = R"help(
# HAND-DRAWING

* LEFT CLICK
(Key:{Freehand drawing})

Chooses freehand drawing, in the mode that
the icon shows. On the picture, the left
button or the stylus paints in the fore
color, and the right button in the back
color.

* RIGHT CLICK
(Key:{Switch freehand drawing mode})

Steps to the next of four modes:

- Continuous: the points that you pass are
  joined into an unbroken line.

- Discontinuous: the paintbrush is stamped
  along the way, with gaps when you move
  fast. The "Delay" of the spray window sets
  the time between stamps.

- Dot by dot: one stamp for each click,
  however much the pointer slips. It
  suits placing single pixels and
  sprites.

- Contour fill: draw an outline, and it is
  closed and filled when you let go.

Hold Shift to keep a stroke horizontal or
vertical.

In the first two modes, the keys that change
the color work during a stroke.

Each stroke is one undo step.
)help";

// The two labels differ in more than their ending: the first says "curves" and the second "curve".
// Both copy the labels of their shortcuts, so making them agree here would break the match. The
// number of points changes the gestures as well as the shape, which is why each gets its own
// steps.
const char Help_text::Curves[] = R"help(
# SPLINES

* LEFT CLICK
(Key:{Bezier's curves})

Chooses the curve tool. Begin by dragging a
straight line from one end of the curve to
the other, then bend it:

- With 3 points, press again and drag.
  The middle of the curve follows the
  pointer, and it is painted when you
  let go.

- With 4 points, two crosses appear.
  Drag with the left button to move
  the nearer one, as often as you
  like. A right click paints the
  curve.

The button that you begin with gives the
color: left for fore, right for back.

* RIGHT CLICK
(Key:{Bezier's curve with 3 or 4 points})

Switches between 3 points, for a simple arc,
and 4 points, which can also make an S or a
loop.
)help";

const char Help_text::Lines[] = R"help(
# LINES

* LEFT CLICK
(Key:{Line})

Chooses the line tool, in the mode that the
icon shows. Lines are painted with the
paintbrush: in the fore color when begun
with the left button, and in the back color
with the right one.

* RIGHT CLICK
(Key:{Knotted lines})

Steps to the next of three modes.

* SINGLE LINES
Drag from one end to the other. Hold Shift
to snap to one of 16 directions: the axes,
the diagonals and the 2:1 slopes of
isometric drawing.

With relative coordinates, the status bar
shows how far the end is from the start.

* KNOTTED LINES
Drag the first line. Each further click with
the same button adds a line from the end of
the last one. A click with the other button
ends the chain.

* CENTERED LINES
Click the center. Each further click with
the same button paints a ray from there, and
dragging sweeps out a fan. A click with the
other button ends it.

The keys that change the color work between
the rays.

One Undo takes back a whole chain or fan.

The menu cannot be reached until you have
ended it. The line that is following the
pointer at that moment is not painted.
)help";

// There are two scales of flow here that should not be mixed up: "Mono-Flow" runs from 1 to 99,
// while a color in the mix has 0 to 49. A delay of 25 means a quarter of a second. In the item "-
// +1, -1, x2", the first hyphen is the bullet and the rest are names of buttons.
const char Help_text::Airbrush[] = R"help(
# SPRAY

* LEFT CLICK
(Key:{Spray})

Chooses the spray. While you hold a button,
it stamps the paintbrush at random spots
around the pointer, even when that stands
still. A paintbrush of one pixel gives the
finest mist.

* RIGHT CLICK
(Key:{Spray menu})

Opens the spray window.

- Size: the width of the sprayed disc, from
  1 to 256 pixels.

- Delay: the time between two bursts, in
  hundredths of a second.

- Mode: Mono or Multi.

* MONO

Sprays the fore color, or the back
color with the right button.
"Mono-Flow" sets how dense each burst
is, from 1 to 99.

* MULTI

Sprays several colors at once, each with a
flow of its own: good for grass, gravel or a
starry sky.

Left-click a color, in the grid or on
the picture, to add it; right-click to
take it out. The colors in the mix are
marked in black, and the selected one
in white.

- The slider sets the flow of the selected
  color, from 0 to 49.

- Init is the flow that a color gets when
  you add it.

- +1, -1, x2 and the halving button
  change the flows of all the colors in
  the mix.

- Clear takes all the colors out.

With no color in the mix, Multi sprays
nothing.

The spray's settings last until you quit.
)help";

// The two clicks differ in reach. With two separate red patches in a layer, the fill changes only
// the one under the pointer, and no further than the view, while replacement changes both, even
// out of view. Both work on the current layer, unlike the pipette, which takes the color that
// shows.
const char Help_text::Fill[] = R"help(
# FLOODFILL

* LEFT CLICK
(Key:{Flood-fill})

Chooses the fill. A click fills the
patch of one color under the pointer:
with the fore color for the left
button, and the back color for the
right one.

The fill looks at the current layer
only, and stops at the edges of the
view. It goes through the drawing modes,
so with a sieve or tiling it fills with
a pattern.

* RIGHT CLICK
(Key:{Replace color})

Chooses color replacement. A click changes
every pixel of the color under the pointer,
all over the current layer, into the fore or
the back color.

The pixels need not touch, nor be in view. A
color that the stencil protects is not
replaced.

The status bar shows the color that is under
the pointer, so that you can check it before
you click.
)help";

// This is where a polyform is explained; Filled_polygons uses the word without saying what it
// means. The quotation marks in {Empty "polyform"} belong to the label and have to stay. For a
// triangle, the first drag gives two corners, one click adds the third, and a click with the other
// button draws the last side.
const char Help_text::Polygons[] = R"help(
# POLYGONS

* LEFT CLICK
(Key:{Empty polygon})

Draws an outline of straight sides
with the paintbrush. Drag the first
side, then click each further corner
with the same button. A click with the
other button joins the last corner to
the first.

Begin with the left button for the
fore color, or the right one for the
back color.

# POLYFORMS

* RIGHT CLICK
(Key:{Empty "polyform"})

Draws a closed outline that mixes
freehand and straight parts. While the
button is held, the outline follows your
hand. Let go and press elsewhere to add a
straight side.

A click with the other button closes it with
a straight side.
)help";

// With no headings to separate the two clicks, the order carries the meaning: each key line
// belongs to the sentence right below it. The steps for drawing are left to the Polygons chapter,
// and only the filling and the closing are told here.
const char Help_text::Filled_polygons[] = R"help(
# FILLED POLY
(Key:{Filled polygon})
Left click: a polygon, filled once closed.
(Key:{Filled "polyform"})
Right click: a polyform, filled likewise.
Close either with the other button.
)help";

// Both buttons do the same thing and differ only in color, so one heading and one key line serve
// for both. If a click ever gets a job of its own, it needs a heading and a label as in Circles.
const char Help_text::Rectangles[] = R"help(
# RECTANGLES

* LEFT OR RIGHT CLICK
(Key:{Empty rectangle})

Drag from one corner to the opposite one;
the outline is painted with the paintbrush
when you let go. The left button uses the
fore color, and the right button the back
color.
)help";

// The paintbrush goes unmentioned because filled shapes do not use it, as the Paintbrush chapter
// states. The drag is the one described for the outlined rectangle, so the two chapters have to
// agree on it.
const char Help_text::Filled_rectangles[] = R"help(
# FILLED RECT

* LEFT OR RIGHT CLICK
(Key:{Filled rectangle})
Drag from corner to corner to fill a
rectangle: left button for the fore color,
right button for the back color.
)help";

// These shapes grow from the center, whereas a rectangle is dragged from corner to corner. A drag
// of 30 pixels sideways and 20 down therefore gives radii of 30 and 20, an ellipse about 60 wide
// and 40 high. The radii in the status bar depend on the "Coordinates" option in
// Detailed_settings.
const char Help_text::Circles[] = R"help(
# CIRCLES

* LEFT CLICK
(Key:{Empty circle})
Press at the center, drag out to the rim and
let go. The outline is painted with the
paintbrush: in the fore color with the left
button, and in the back color with the right
one.

# ELLIPSES

* RIGHT CLICK
(Key:{Empty ellipse})
Press at the center and drag toward a corner
of the box that will hold it. How far you go
sideways sets the width, and how far up or
down, the height.

With relative coordinates, the status bar
shows the radius of a circle, and both radii
of an ellipse.
)help";

// Joined in one title, "FILLED CIRCLES AND ELLIPSES" would take 27 characters, over the limit of
// 22, so it is given as two title lines. The gestures are those of the Circles chapter, without
// the paintbrush.
const char Help_text::Filled_circles[] = R"help(
# FILLED CIRCLES
#  AND ELLIPSES

* LEFT CLICK
(Key:{Filled circle})
Drag from the center to the rim to fill a
disc in the fore or the back color.

* RIGHT CLICK
(Key:{Filled ellipse})
Drag from the center toward a corner to fill
an ellipse.
)help";

// The line dragged second sets the width of the color bands: with a range of 16 colors and plain
// bands, a line of 160 pixels gives about 10 pixels to each color, and one of 16 pixels about one.
// The ranges belong to the picture and are also used by the sphere, whose chapter sends the reader
// here. The key for cycling has no parentheses because it completes the sentence before it.
const char Help_text::Gradient_rectangle[] = R"help(
# GRAD RECTANGLE

* LEFT CLICK
(Key:{Rectangle with gradation})

Fills a rectangle with a gradient, in two
drags of the left button. First drag the
rectangle. Then drag a line across it: the
colors run from its start to its end, so a
short line makes a sharp change.

The line may begin and end outside the
rectangle. A click without a drag paints
nothing.

Hold Shift to snap the direction. A right
click between the two drags gives up.

* RIGHT CLICK
(Key:{Gradation menu})

Opens the gradation menu. A picture has 16
ranges of colors; the gradient tools use the
one that is chosen here.

- The slider on the right chooses the range.

- Drag over the palette to set its first and
  last color. Every color between them takes
  part, so put a ramp in order in the
  palette editor first.

- The arrow reverses its direction.

- MIX scatters the pixels at random, for a
  grainy blend.

- The button below MIX steps through plain
  bands, light dithering and heavy
  dithering.

The bar at the bottom shows the result.

You can also take the ends of a range from
the picture, by dragging outside the window.
The mouse wheel steps through the ranges.

Undo does not take back a change of the
ranges; only Cancel does.

* COLOR CYCLING

A range can also rotate its colors on the
screen, which makes water flow and fire
flicker without changing a pixel.

The horizontal slider sets the speed of the
range; at 0 it stands still. Hold the slider
to watch the effect.

The arrow also reverses the way that the
colors travel. Only the screen changes: the
palette itself stays as it is.

The "Cycling" button starts and stops the
cycling of all the ranges, as does this:
Key: {Toggle color cycling}

Cycling pauses while a window is open. GIF,
PNG and IFF files keep the ranges that
cycle, with their speeds.
)help";

// The right button means two things, depending on the step: pressed first, it fills the shape with
// the back color; pressed in place of the second click, it gives up. The range has no menu under
// this button, hence the pointer to the gradient rectangle.
const char Help_text::Gradient_circles[] = R"help(
# GRAD SPHERE

* LEFT CLICK
(Key:{Sphere with gradation})

Paints a shaded ball. Drag from the
center to the rim with the left
button, then left-click where the
light should fall. The gradient
spreads out from that spot. A right
click instead gives up.

The colors are those of the current
range of the gradation menu:
right-click the gradient rectangle
button to set them.

* RIGHT CLICK
(Key:{Ellipse with gradation})

The same for an ellipse: drag from the
center toward a corner, then click the
light.

Begun with the right button, either shape is
simply filled with the back color.
)help";

// The limits of 250 characters and size 500 are plain text here and have to follow the program.
// AntiAlias affects more than the text, since it leaves the transparency mode on; the advice to
// switch that off has to stay with the item. The fonts folder lies beside the skins folder named
// in the Settings chapter.
const char Help_text::Text[] = R"help(
# TEXT

* LEFT OR RIGHT CLICK
(Key:{Text})

Turns a line of text into a brush. Click the
field at the top to type up to 250
characters, choose a font, and check the
preview. After OK, click on the picture to
stamp the text.

With no text, a sample of the font is shown.

* BITMAP FONTS

These have one size, and colors of
their own, which are matched to the
palette.

* TRUETYPE FONTS

- The number is the size. Type it, up to
  500, or step it with - and +.

- Bold and Italic change the style.

- AntiAlias gives soft edges, which blend
  the fore color into the picture. It
  switches the transparency mode on, with
  its Alpha method: switch that off when you
  have placed the text.

Without AntiAlias, the text has hard edges
and paints in the fore color.

To add a font, copy it to share/quoril/fonts
and start Quoril again.
)help";

// The click that places the magnifier is not always needed: with "Fast zoom" on, as
// Detailed_settings explains, the key enlarges the spot under the pointer at once. At x4, a part
// of the screen 160 pixels wide shows 40 pixels of the picture.
const char Help_text::Magnifier[] = R"help(
# MAGNIFIER

* LEFT CLICK
(Key:{Magnifier mode})
Splits the screen: click the spot to
enlarge, and it appears on the right. You
can paint on both sides, and drag the bar
between them. The scroll keys move the
enlarged part. Click the button again to
close it.

The spare page has a magnifier of its own.

Zoom in : {Zoom in}
Zoom out: {Zoom out}

* RIGHT CLICK
(Key:{Zoom factor menu})
Hold the button and release it on a zoom
factor, from x2 to x32. If the magnifier is
closed, this also opens it.
)help";

// The pipette reads the picture as it shows, so the color may come from a layer other than the
// current one. A fill or a replacement then works on the current layer alone, which may hold
// another color at that spot.
const char Help_text::Colorpicker[] = R"help(
# PIPETTE
* LEFT CLICK
(Key:{Pipette})
Picks a color from the picture: the left
button takes it as the fore color, and the
right one as the back color.

Slide with the button held to find the right
pixel; the status bar shows its color
number. When you let go, you are back in the
tool that you were using.

It picks the color that you see, from
whichever layer shows there.

* RIGHT CLICK
(Key:{Swap foreground/background colors})
Exchanges the fore and the back color. That
is a quick way to erase with the stylus.

The tool stays as it is.
)help";
