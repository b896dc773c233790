/*
 * Supplies the help for the palette editor, its options window, the scroll buttons and the color
 * cells of the tool bar. The first topic is long and is meant to be read from top to bottom, since
 * later entries refer back to earlier ones by position or by count. The others are short and
 * follow the pattern of left click, right click and matching keys.
 */
#include "menus/help/text/text.h"

// Order matters in this text. "Those two" means Swap and Invert, "the next three" means X-Swap,
// X-Invert and Sort, and "as above" sends the reader back to the first pair. Moving or adding an
// entry there makes these phrases false. The division they describe is the one to keep clear: the
// first two change only palette entries, so the picture changes color, while the other three
// renumber pixels as well, so it looks the same. The list of levels under RGB scale must match the
// advice for old machines in Credits. Both headings, for the left and the right click, share this
// one string.
const char Help_text::Palette_editor[] = R"help(
# PAL MENU

* LEFT CLICK
(Key:{Palette menu})

Opens the palette editor. The picture
shows your changes at once. OK keeps
them as one undo step, and Cancel drops
them all.

* SELECTING

Click a color in the grid or on the picture,
or drag over the grid to select a range. A
right click chooses the back color; hold it
for a menu that copies and pastes colors,
between the two pages too.

With a keyboard, Ctrl+C copies the
selection, and Ctrl+V pastes from its first
color on. The pipette's key hides the
window, to pick a color that it covers.

* THE SLIDERS

They set the red, green and blue of one
color, or shift those of a whole range. "+"
and "-" move red, green and blue together.

Click the letters above them to switch to
hue, saturation and lightness, and back.
With a keyboard, click the numbers below
them to type a color, as FF8000 or F80.

With a range selected, each slider starts in
the middle, and going back there restores
the colors. A typed color is given to the
whole range.

* CHANGING COLORS

Where a button waits for a second color,
click it in the grid, or right-click to give
up.

- Spread: blends smoothly from the first
  color of the range to the last. With one
  color selected, click the other end. This
  is the quick way to a ramp.

- Merge: gives the range its mean color, in
  which much-used colors weigh more. With
  one color selected, click another.

- Gray: turns the selection into grays.

- Neg: turns it into its negative.

- Copy: copies it to the place that you
  click.

- Undo: takes back the last of these
  changes, or redoes it.

* REORDERING

- Swap: exchanges the selection with the
  colors at the place that you click.

- Invert: reverses the order of the
  range.

Those two leave the pixels' numbers alone,
so the picture changes color. The next three
renumber the pixels too, and the picture
looks the same:

- X-Swap and X-Invert: as above.

- Sort: orders the range by hue or by
  lightness. With one color selected, it
  sorts the whole palette.

The editor's Undo cannot take back these
three, nor Reduce; Cancel can.

* COUNTING AND REDUCING

- Used: marks the colors that the picture
  uses, in any layer.

- Histo: a chart of how many pixels each
  color has. Point at a bar for its
  count, or click it to select that
  color.

- Zap unused: fills every unused entry with
  copies of the selection.

- Reduce: merges the closest colors until
  the chosen number is left, and gathers
  them at the start of the palette. "to
  uniques" merges only equal colors. The
  button shows how many are in use.

Colors that cover many pixels change least
when they are merged. The entries that are
left over turn black.

* IF THE MENUS TURN UNREADABLE

The menus borrow their colors from your
palette. Press Backspace in the editor to
put their four shades into the least used
entries.

# PALETTE OPTIONS

* RIGHT CLICK
(Key:{Secondary palette menu})

* COLORS FOR BEST MATCH

Tag the colors that must not be chosen when
Quoril looks for a nearest color, as
transparency and smooth do. Tag those that
cycle, for instance, or that your game keeps
for something else.

* USER'S COLOR SERIES

Opens the shade window, without switching
shade on; the help on the drawing modes
describes it. These keys step a color
along its series, rather than along the
palette.

Fore color:
  Next    : {Next user-defined forecolor}
  Previous: {Previous user-defined forecolor}

Back color:
  Next    : {Next user-defined backcolor}
  Previous: {Previous user-defined backcolor}

* PALETTE LAYOUT

"Cols" and "Lines" set how many cells the
tool bar shows. Fewer cells are larger, and
easier to hit with the stylus. "Vertical"
makes that palette scroll up and down,
instead of sideways.

* RGB SCALE

The number of levels of red, green and blue,
from 2 to 256. Lower it to keep to the
colors of another machine:

  64  VGA
  16  Amiga
   8  Atari ST
   3  Amstrad CPC

The palette is rounded to these levels at
once, and Undo does not bring it back, so
save first. Every start of Quoril begins at
256 levels.

The editor's sliders then have only those
levels. The two buttons beside the slider
double and halve the number.
)help";

// Each click has two keys, one for each direction, so the keys stand on lines of their own instead
// of in the usual "(Key:...)" line. "Key for back:" is padded with spaces to line up its brace
// with the one after "Key for forward:". The "faster" actions belong to the right click, as they
// scroll by a page.
const char Help_text::Palette_scroll[] = R"help(
# SCROLL PAL

* LEFT CLICK

Scrolls the tool bar's palette by a column,
or by a row when it is vertical.
Key for back:    {Scroll palette to the left}
Key for forward: {Scroll palette to the right}

* RIGHT CLICK

Scrolls it by a whole page of colors. It
stops at either end of the palette.
Key for back:    {Scroll palette to the left faster}
Key for forward: {Scroll palette to the right faster}
)help";

// No action name appears here, because the topic gives only mouse clicks. The back color described
// is the one that Layer_color replaces with the transparent color to erase.
const char Help_text::Choose_color[] = R"help(
# PALETTE

* LEFT CLICK
Chooses the fore color. A double click opens
the palette editor.

* RIGHT CLICK
Chooses the back color, which the right
button paints with.
)help";
