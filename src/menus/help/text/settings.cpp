/*
 * Holds the help chapters about the settings: the button with its skins, the help button itself,
 * and a description of the options page by page. Nothing runs here; the chapters are constant
 * arrays for other code to read through their declarations in text.h. That header has to be
 * included first, since a qualified definition needs an earlier declaration and a const array
 * would otherwise have internal linkage. The numbers and names in the prose are typed by hand and
 * tied to nothing, so a change of a limit, a label or a file name in the program has to be
 * repeated here.
 */
#include "menus/help/text/text.h"

// A raw string ends only at a closing parenthesis followed by help and a quotation mark, so
// "(Key:{Settings})" and the quoted file prefixes need no escapes. The text is not wrapped either:
// after an edit, break the lines again by hand, and indent the second line of a "- " item by two
// spaces as the others are. The "five pages" named here are the five titles that follow the first
// one in Detailed_settings, so adding or removing a page touches both chapters. The words in
// braces have to match the label of a shortcut letter for letter.
const char Help_text::Settings[] = R"help(
# SETTINGS

* LEFT CLICK
(Key:{Settings})

Opens five pages of settings; the slider
turns them. Click a choice to step it on, or
right-click to step it back. Click a number
to type it.

For the settings of a page, press the
{Help and credits} key.

- Reload: reads the saved settings again,
  but for keys, shades and presets.
- Auto-save: saves them whenever you quit.
- Save: saves them now, with your keys,
  shades and paintbrush presets.
- Close: puts the changes to work. There is
  no Cancel.

Typing brings up a keypad on the screen.

# SKINS

* RIGHT CLICK
Chooses the look of the program. Click a
skin in the list to preview it; nothing
changes until OK.

- Font: the lettering of the menus.

- Cursor: the pointer over the picture,
  Solid, Transparent or Thin.

- Draw picture limits: marks the edges of a
  picture that is smaller than the view.

- Separate colors: draws lines between the
  cells of the tool bar's palette.

Skins and fonts are the images in
share/quoril/skins whose names begin with
"skin_" and "font_".
)help";

// The sentence about assigning a handheld button speaks of "the line above", meaning the line with
// {Help and credits}, so that line has to stay ahead of the paragraph and no other key line may
// come between them. The same label also appears in the Settings chapter; if the shortcut is
// renamed, both places have to follow. Statistics has a shortcut of its own and therefore a second
// key line, under the heading of the right click.
const char Help_text::Help[] = R"help(
# HELP STATS

* LEFT CLICK
(Key:{Help and credits})

Opens this help where you left it. The key
opens it on the button under the pointer, or
on the open window. To have it on a button
of the handheld, click it in the line above.

* RIGHT CLICK
(Key:{Statistics})

Shows the version, the free memory and disk
space, the memory that layers and undo steps
take, and the picture's size and number of
colors.
)help";

// The first title covers what all the pages share, and each later title stands for one page. The
// longest, FILE FORMAT OPTIONS, uses 19 of the 22 characters allowed. Some figures are worked out
// and have to be redone if their basis changes: a preview delay of 18 is 18 x 55 = 990 ms, and the
// top value of 256 is about 14 seconds; a layer of 320 by 240 at one byte a pixel is 76,800 bytes,
// or 75 KB. Snapped corners at 0 and 8 enclose 9 columns, which is why dropping the last one gives
// 8.
const char Help_text::Detailed_settings[] = R"help(
# DETAILED SETTINGS

Changes take effect when you close the
settings window. To keep them for the
next time, click "Save", or leave
"Auto-save" on.

They are kept in two files beside the
program. qorl.ini is text, and
explains each of its lines; edit it
only while Quoril is not running.
qorl.cfg holds your keys, shades,
tagged colors and paintbrush presets.
Delete a file to go back to its
defaults.

A few more are set elsewhere: the skin and
the pointer in the skins window, the
palette's layout in the palette options, and
feedback in the drawing modes.

# FILE SELECTOR

* Hidden files, Hidden dirs
Whether files and folders whose names begin
with a dot are listed. The list of scripts
follows these too.

The file selector never deletes such an
entry, even when it is listed.

* Preview delay
How long the selection must rest on a
file before its preview is loaded,
from 1 to 256, in steps of 55
milliseconds: 18 is about a second.
Raise it when large files slow down
your way through a list.

* Maximize preview
Enlarges the preview of a small picture to
fill its frame, which helps to tell sprites
and icons apart.

* Find file fast
What typing the start of a name jumps to:
any entry, files only, or folders only.

Choose "Files" when folders with like names
get in the way.

* Auto set resolution
After a picture is loaded, switches to
the screen mode that suits it best.
Modes that you rated imperfect or
unsupported are passed over. Nothing
happens while you are in the first mode
of the list.

* According to
The size that this mode must suit.
"Internal" is the screen that the picture
was made on, where its file tells; "Real" is
the picture's own size.

* Backup
When you save over a file, keeps the
old one with the extension BAK. The
name is cut at its first dot, so
ship.gif and ship.v2.png share one
backup, ship.BAK.

Only the last old version is kept. This has
nothing to do with the safety backups, which
are always written.

# FILE FORMAT OPTIONS

* Screen size in GIF
Records the size of your screen in GIF
files, for "Auto set resolution" to find.
Many viewers then show a margin round a
smaller picture, so leave it off for files
that you share.

* Clear palette
What becomes of the rest of the palette when
a file has fewer than 256 colors. With YES
it turns black; with NO it keeps the colors
that it had.

Choose NO to load several pictures of 16
colors while you keep colors of your own
further up the palette.

# GUI

* Opening message
Whether the welcome window is shown when
Quoril starts without a picture.

* Menu ratio adapt
How much the menus and windows are
enlarged on a large screen. "None" never
enlarges them; "x2" to "x4" do so at most
that many times; "Maximum" makes them as
large as fits, and "Moderate" a step
smaller. It counts from the next change of
screen mode, and makes no difference at
320 by 240.

* Draw limits
Marks the right and the bottom edge of a
picture that is smaller than the view with
dotted lines.

* Coordinates
What the status bar shows while you
drag a shape. "Relative" shows its
size, its radius or the distance from
its start; "Absolute" shows where the
pointer is.

* Separate colors
Draws lines between the cells of the tool
bar's palette, which helps to tell the steps
of a fine ramp apart.

* Safety colors
The menus are drawn in colors of the
picture's palette. When a loaded or reduced
picture has very few, this puts the menus'
own shades into unused entries, so that they
stay readable.

* Grid XOR color
The lines of the grid show each pixel's
color number XORed with this number. Try
another one when the grid is hard to see
with your palette.

* Sync views
When the picture and the spare page have
the same size, swapping them keeps the
scrolling and the magnifier. Flip between
the two to compare versions, or frames of
an animation.

# INPUT

* Scrollbar speed
The pause between the steps of an arrow
that you hold down, in hundredths of a
second: lower is faster. Each button has
its own, so that one can be precise and the
other quick.

* Merge movement
How many waiting moves of the pointer may be
merged into one while you draw, from 0 to
100. Fewer follow the stylus more closely;
more keep a large brush from lagging behind
it.

* Double click speed
The longest gap between the two clicks of a
double click, in milliseconds.

* Double key speed
The longest gap, in milliseconds, between
two digits that make one opacity for the
transparency mode.

* Key to swap buttons
While this key is held, the left and
the right button change places. This
gives the stylus a right click: hold it
and tap.

"Control" is [R] on the Caanoo and [SELECT]
on the Wiz; "Alt" is [Y] on both.

It is off at first. Turn it on if you
mostly use the stylus: many menu
buttons have a second job on their
right click.

# EDITING

* Adjust brush pick
While the pointer snaps to the grid, a
grabbed or stretched brush leaves out
its last row and column. On a grid of
8, one cell then gives 8 by 8 pixels,
not 9 by 9.

* Undo pages
How many steps can be undone on each of
the two pages, from 1 to 99. A step
takes the memory of the layers that it
changed: 75 KB for one layer of 320 by
240. Lowering it drops the surplus steps
at once.

* Vertices per polygon
The most corners of a filled polygon,
a filled polyform, a contour fill or a
lasso, from 2 to 16384. Every move of
a freehand outline is a corner, so
raise it if long outlines stop
following you.

* Fast zoom
With the pointer over the picture, the
magnifier's key enlarges that spot at
once. With NO, you always place it with
a click.

* Clear with stencil
While the stencil is on, the clear
button spares the colors that it
protects.

* Auto discontinuous
Switches freehand drawing to its
discontinuous mode when you grab or
load a brush, or make one from text,
so that it is stamped rather than
dragged.

* Auto count colors
Has no effect: the palette editor always
counts the colors in use.

* Right click colorpick
A right click on the picture picks the fore
color, instead of painting with the back
color. It paints as usual while shade, quick
shade or tiling is on.

* Multi shortcuts
Lets one key serve several shortcuts at
once. With NO, giving a key to one
shortcut takes it from any other, and
going back to NO leaves each key with
only one.

To change a key, click it wherever this
help shows it. Each shortcut can have two,
such as a key and a button of the
handheld.
)help";
