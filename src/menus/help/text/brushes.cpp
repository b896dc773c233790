/*
 * Holds the help chapters on grabbing brushes, on the lasso and on brush effects, as raw strings
 * with light markup. Read_help_chapter skips the first newline and splits the rest into lines, so
 * each text opens and ends with a line break. A line that starts with "# " is a title, one with "*
 * " a subheading, and one with a label in braces shows the keys of that shortcut. Other lines
 * appear as typed, and should stay within 44 columns because they are not wrapped or cut.
 */
#include "menus/help/text/text.h"

// The blank lines are part of the layout: each one takes a row in the window. The label in braces
// is not shown to the user but replaced by the keys, so it must be spelled like the label in
// ConfigKey and not reworded for style.
const char Help_text::Brush[] = R"help(
# GRAB BRUSH

* LEFT CLICK
(Key:{Classical brush grabbing})

Drag a rectangle over the picture to take it
as a brush. The left button copies it; the
right button cuts it out, and leaves the
back color in its place.

Pixels of the back color are transparent in
a brush, so choose the color around your
subject as the back color first.

You can paint with the brush at once.

* RIGHT CLICK
(Key:{Get previous brush back})

Brings back the last grabbed brush, in its
own colors, after you have used a shape.
)help";

// The quotes in the lasso label belong to the label that is searched for, and the raw string lets
// them stand without escapes. The second label is also used in the chapter on grabbing brushes;
// both lines refer to the same shortcut, so a change of its keys shows in both.
const char Help_text::Lasso[] = R"help(
# POLY GRAB

* LEFT CLICK
(Key:{"Lasso" brush grabbing})
Grabs a brush of any shape. Draw round
it, or click its corners, then click the
other button. Begun with the right
button, the lasso also cuts it out of the
picture.

* RIGHT CLICK
(Key:{Get previous brush back})
Brings back the last grabbed brush.
)help";

// The second title starts a part that can be opened directly by its name, so renaming it breaks
// topics that ask for it. A source line may pass 44 columns if its label makes it long: "- Get
// brush colors: (Key:{Get colors from brush})" is stored as 26 characters, which leaves 18 for the
// key names. The sample script is ordinary help text to the parser: an opening brace in it would
// be taken for a shortcut label, and a caret would turn into a degree sign. "Strech brush" has to
// match the label in ConfigKey letter for letter.
const char Help_text::Brush_effects[] = R"help(
# BRUSH FX

* LEFT CLICK
(Key:{Brush effects menu})

Opens the brush effects. They act on the
grabbed brush, never on the picture. Each
button closes the window; its key also works
without it.

Undo does not apply to the brush: store it
in the paintbrush menu before you
experiment.

* MIRROR AND ROTATE
- X: (Key:{Horizontal brush flipping})
  Swaps left and right.
- Y: (Key:{Vertical brush flipping})
  Swaps top and bottom.
- Rotate by 90^: (Key:{90^ brush rotation})
- Rotate by 180^: (Key:{180^ brush rotation})
- Rotate by any angle:
(Key:{Rotate by any angle})
  Click to pin the brush, drag around it to
  turn it, and right-click to accept. Shift
  snaps the angle, and the digits around 5
  on a keypad give multiples of 45^.

* DEFORM
- Stretch: (Key:{Strech brush})
  Drag the new size on the picture, and
  right-click to accept. Dragging left
  or up mirrors the brush. Before
  accepting, you can type d to double
  it, h to halve it, x or y to double
  one side, X or Y to halve one, or n
  for its own size.

- Distort: (Key:{Distort brush})
  Click to put the brush down, drag any of
  its four corners, and right-click to
  accept.

* BORDERS
- Outline: (Key:{Outline brush})
  Adds a border of one pixel in the fore
  color around the brush's shape.

- Nibble: (Key:{Nibble brush})
  Takes one pixel off all its edges.

* COLORS
- Recolorize: (Key:{Recolorize brush})
  Redraws the brush in the nearest colors
  of the current palette. Use it on a
  brush from a picture with another
  palette.

- Get brush colors: (Key:{Get colors from brush})
  The other way round: copies the colors
  that the brush uses into the palette.

* BRUSH HANDLE

The pixel that lies under the pointer:
  Center      : {Center brush attachment point}
  Top-left    : {Top-left brush attachment point}
  Top-right   : {Top-right brush attachment point}
  Bottom-left : {Bottom-left brush attachment point}
  Bottom-right: {Bottom-right brush attachment point}

With the grid on, a handle in the top-left
corner makes tiles land squarely in their
cells.

* FILES
- Load : (Key:{Load brush})
- Save : (Key:{Save brush})

Any picture can be loaded as a brush.

Its handle starts in the middle. A saved
brush is an ordinary picture file.

# VAVOV AVIZURI

* RIGHT CLICK
(Key:{Vavov avizuri})

Opens the list of scripts: small Lua
programs that paint, or change the brush
or the palette. Select one to read what
it does, then click "Run" or
double-click it.

Folders open in the same way, and the parent
directory or Backspace goes up. Type the
start of a name to find it.

One Undo takes back what a script did to the
picture, even if it ended in an error,
unless it split its work into steps.

The list opens in the folder that you used
last.

- Repeat last script: {Repeat script}

Click the "Key:" line under the description
to give the selected script a key. Ten
scripts can have one at a time; remove a
script's keys to free its place.

* WRITING SCRIPTS

A script is a text file in Lua 5.1 whose
name ends in ".lua". Up to three lines at
its top that begin with "--" are its
description. This one turns the palette into
its negative:

  -- Negative
  for i = 0, 255 do
    local r, g, b = getcolor(i)
    setcolor(i, 255-r, 255-g, 255-b)
  end

The functions that you will need first:

  getpicturesize()
  getpicturepixel(x, y)
  putpicturepixel(x, y, color)
  drawline(x1, y1, x2, y2, color)
  matchcolor(r, g, b)
  getforecolor()
  messagebox(text)

"require" finds modules in the "libs" folder
of the scripts that come with Quoril.

A script can read and write your files, so
run only those that you trust.
)help";
