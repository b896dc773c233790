/*
 * Supplies the help for buttons that act on a whole picture: its size and screen mode, the spare
 * page, saving and loading, clearing, the undo history and quitting. The topics assume one
 * another. Loading sends the reader to the save topic for the file selector, killing a page is
 * explained as a variant of undo, and quitting relies on there being two pictures, the current one
 * and the spare. A change in how any of these behaves may therefore touch several strings.
 */
#include "menus/help/text/text.h"

// A title on two lines needs "#" on both. The limits can be worked out from the text: at least 320
// by 200 blocks must fit, and Double on a 320 by 240 screen would leave 160 by 120, which is why
// the handheld is told that only Normal works. The memory advice follows from one byte a pixel: a
// layer of 320 by 240 takes 76,800 bytes, while one of 9999 by 9999 takes nearly 100 million, and
// each undo step adds copies of the layers it changed.
const char Help_text::Resolution[] = R"help(
# RESOLUTION AND
#  IMAGE SIZE

* LEFT CLICK
(Key:{Screen resolution menu})

Opens the window that sets the size of the
picture and the mode of the screen. The two
are independent: a picture that is larger
than the screen scrolls.

* PICTURE SIZE
Click "Width" or "Height" and type up to
9999 pixels. The picture keeps its
top-left corner: a smaller size crops it
at the right and the bottom, and a
larger one adds empty room there. Undo
takes it back.

To stretch the picture instead, right-click
the adjust button.

The new size holds for all the layers, but
not for the spare page, which has a size of
its own.

Each layer takes one byte a pixel, and each
undo step a copy of the layers that it
changed. For a very large picture, lower
"Undo pages" in the settings.

* PIXEL SIZE
Shows every pixel as a block of screen
pixels. The picture is not changed.

- Normal is one for one.

- Double, Triple and Quadruple enlarge
  everything, for a large display.

- Wide and Tall give the oblong pixels of
  some older machines; Wide2 and Tall2 are
  the same at twice the size.

At least 320 by 200 blocks must fit on the
screen, so the handheld's own 320 by 240
allows Normal only.

Menus and windows are enlarged with the
picture. To enlarge only the picture, use
the magnifier.

* SCREEN MODE
The list holds the modes that the display
offers, with their proportions.
Left-click one to select it. A right
click also sets the picture's size to
fill that mode.

The arrow keys, Page Up, Page Down, Home and
End move through the list too.

The small box before a full-screen mode is
your own rating of it. A left click darkens
it, and a right click lightens it:

- White: perfect.

- Light: OK.

- Dark: imperfect. It is never chosen for
  you when a picture is loaded.

- Black: unsupported. It cannot be set.

Ratings are kept even when you cancel, and
are saved with the settings. Everything else
waits for OK.

When a mode cannot be set, the screen
flashes red and stays in the mode that it
had, with Normal pixels.

* RIGHT CLICK
(Key:{"Safety" resolution})

Goes back to the first mode of the list,
with Normal pixels. Remember this key: it is
the way out of a mode that your display
cannot show. In the first mode it does
nothing.
)help";

// "Both of the next two" counts on the order of the list, so Pixels only and Palette only must
// stay directly below the first entry.
const char Help_text::Page[] = R"help(
# SPARE

* LEFT CLICK
(Key:{Jump to spare page})

Swaps the picture with the spare page: a
second picture with its own palette, layers
and undo steps. The brush goes with you.

Use it for sketches, or to keep parts to
grab.

* RIGHT CLICK
(Key:{Copy current page to spare page})

Copies to the spare page:

- Pixels + palette: both of the next two.
- Pixels only: the current layer, into the
  spare's current layer. The spare takes the
  size of this picture.
- Palette only: all 256 colors.
- Some colors only: the colors that you
  leave tagged in the next window.
- Palette and remap: the palette, and the
  spare is redrawn in the nearest new
  colors, to look as it did.

To undo a copy, go to the spare page and use
Undo there.
)help";

// This is the one full account of the file selector, and Load refers to it as "the help on the
// save button", so keep the selector section here or change that reference too. Formats are
// mentioned by what they keep: layers in GIF, a comment in GIF, PNG and PKM, the palette alone in
// PAL and KCF. Credits says the same of them, so a change in format support affects both.
const char Help_text::Save[] = R"help(
# SAVE

* LEFT CLICK
(Key:{Save picture as...})

Opens the file selector. Go to a folder,
choose a format, and click "Save". For a new
name, click the "Filename" field and type:
confirming it saves at once. A name without
a dot gets the format's extension. Only GIF
keeps the layers apart; PAL and KCF files
hold the palette alone.

* THE FILE SELECTOR

Click a line to select it, and click it
again to open it. Rest on a file to see its
preview. The first line, or Backspace, leads
to the folder above. Type the start of a
name to jump to it.

- Format: the kind of file to write, and to
  list.

- Txt: a comment of up to 32 characters,
  which GIF, PNG and PKM files keep.

- Select drive: lists the drives, such as
  the SD card.

- Delete: removes the selected file or empty
  folder for good, after asking.

* BOOKMARKS

The four buttons at the top remember
folders. Hold an empty one and release on
"Set" to store the current folder; a
click then takes you there. The right
button offers "Set", "Rename" and
"Clear".

* RIGHT CLICK
(Key:{Save picture})

Saves under the current name and format,
without the selector. It asks before
replacing the file.

* SAFETY BACKUPS

As you work, Quoril also writes backups into
its own folder. After a crash or a flat
battery, the next start brings them back.
They are deleted when you quit, so they are
no substitute for saving.

One is written after about 30 changes, or
after fewer when you work slowly.
)help";

// Only what differs from saving is told here, such as the two wildcard choices and the cut to 256
// colors.
const char Help_text::Load[] = R"help(
# LOAD

* LEFT CLICK
(Key:{Load picture})

Opens the file selector. Click a file to see
its preview, and again to load it. "Format"
narrows the list: (all) shows every known
kind, and (*.*) every file. The help on the
save button tells the rest.

A palette file changes only the palette. A
true-color picture is cut to 256 colors.

* RIGHT CLICK
(Key:{Re-load picture})

Loads the picture's own file again,
after asking when there are unsaved
changes.
)help";

const char Help_text::Clear[] = R"help(
# CLEAR

* LEFT CLICK
(Key:{Clear page})
Fills the current layer with the
transparent color. The stencil can
protect colors from this. Undo takes
it back.

* RIGHT CLICK
(Key:{Clear page with backcolor})
The same, with the back color.
)help";

// The ring explains why Undo has no dead end: with three pages kept, two clicks reach the oldest
// and a third shows the newest again. Redo walks the same ring the other way. The parentheses and
// the exclamation mark are part of the action's name, as in Shortcuts.
const char Help_text::Undo[] = R"help(
# OOPS

* LEFT CLICK
(Key:{Undo (Oops!)})
Undoes the last change of the picture. "Undo
pages" in the settings says how many steps
are kept. They form a ring: past the oldest,
you are back at the newest.

It does not undo the brush.

* RIGHT CLICK
(Key:{Redo})
Redoes: goes one step the other way round
the ring.
)help";

// The text sets this apart from Undo, which only moves round the ring, whereas Kill takes a page
// out of it and so cannot be redone. One page must remain, since that page is the picture itself.
const char Help_text::Kill[] = R"help(
# KILL

* LEFT OR RIGHT CLICK
(Key:{Kill})

Deletes the current page of the undo
history, after asking, and shows the one
before it.

This is an Undo that cannot be redone.
Use it to drop a failed attempt for
good, or to free the memory that the
step takes.

It does not touch the spare page or any
file, and the last page that is left cannot
be deleted.

To empty the picture, use Clear instead.
)help";

// The question is asked for each picture, so it can come twice, once for the current one and once
// for the spare. Credits also says that quitting returns to the handheld's menu.
const char Help_text::Quit[] = R"help(
# QUIT

* LEFT OR RIGHT CLICK
(Key:{Quit program})

Ends Quoril and returns to the handheld's
menu. For each picture with unsaved
changes, the spare too, you can stay, save
it under its current name, or discard the
changes.
)help";
