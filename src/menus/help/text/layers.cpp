/*
 * Supplies the help shown for the layer bar and for the button that hides the bars, one string for
 * each topic. A topic usually names the mouse button first, then the action in braces whose key
 * does the same, then the effect. The topics lean on one another: the transparent color set in one
 * decides what merging, erasing and showing through mean in the rest.
 */
#include "menus/help/text/text.h"

const char Help_text::Hide[] = R"help(
# HIDE MENU

* LEFT CLICK
(Key:{Show/hide menu toolbars})

Hides the tool bar and the layer bar, to
show more of the picture. The next click
brings back the bars that were shown.

* RIGHT CLICK

Hold the button and release it on "Tools" or
"Layers" to show or hide that bar alone. A
tick marks a bar that is shown.
)help";

// The limit of 16 is repeated in Layer_add, so change both. Shortcuts has select and toggle
// entries for layers 1 to 8 only.
const char Help_text::Layer_menu[] = R"help(
# LAYERS MENU

A picture has up to 16 layers. The tools
paint on the current one only.

* LEFT OR RIGHT CLICK
(Key:{Layers menu})
Opens the transparency settings.

- Color: the color that lets lower layers
  show through. Click the box, then click
  that color on the screen.
- Background: when checked, GIF and PNG
  files mark that color as transparent for
  other programs too.

Only GIF files keep the layers apart.

Undo takes back a change of either setting,
as it does a stroke.
)help";

const char Help_text::Layer_color[] = R"help(
# LAYERS TRANSPARENCY

* LEFT CLICK
Takes the transparent color as the back
color, so that the right button erases.

Lower layers then show through again.

* RIGHT CLICK
Makes the back color the transparent color
of all the layers. This can be undone.
)help";

// The parentheses round the key belong to the text. They cannot end the literal, which needs the
// help delimiter as well.
const char Help_text::Layer_merge[] = R"help(
# LAYERS MERGE

* LEFT OR RIGHT CLICK
(Key:{Merge a layer})

Copies all but the transparent pixels of the
current layer onto the layer below, and
removes it. The bottom layer has nothing to
merge into.
)help";

const char Help_text::Layer_add[] = R"help(
# ADD LAYER

* LEFT OR RIGHT CLICK
(Key:{Add a layer})

Adds an empty layer above the current one,
and makes it current. The limit is 16.
)help";

const char Help_text::Layer_remove[] = R"help(
# DROP LAYER
* LEFT OR RIGHT CLICK
(Key:{Delete a layer})
Deletes the current layer, unless it is the
only one. Undo brings it back.
)help";

const char Help_text::Layer_up[] = R"help(
# MOVE LAYER UP

* LEFT OR RIGHT CLICK
(Key:{Swap layer (up)})

Swaps the current layer with the one above,
which it then covers. It stays current.
)help";

const char Help_text::Layer_down[] = R"help(
# MOVE LAYER DOWN

* LEFT OR RIGHT CLICK
(Key:{Swap layer (down)})

Swaps the current layer with the one below,
which then covers it. It stays current.
)help";

// Numbering starts at 1 from the bottom, the same order that "above" and "below" follow in the
// topics on moving and merging.
const char Help_text::Layer_select[] = R"help(
# LAYER SELECTION

* LEFT CLICK
Shows that layer and makes it the one that
you paint on. Layer 1 is at the bottom.

There is one numbered button for each layer.

* RIGHT CLICK
Shows or hides that layer. On the current
layer, it shows that one alone, and the next
time all of them.
)help";
