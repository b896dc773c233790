/*
 * Holds the general chapters of the built-in help as constant text: the title page, the licence
 * terms, the key list and the credits. Each chapter is one null-terminated string with light
 * markup, where "#" at the start of a line makes a heading, "* " opens an entry, and braces hold
 * the name of an action whose key the reader is to see. Nothing here runs, so a change is a change
 * of wording or layout. Several facts are told in more than one chapter, and those places have to
 * be edited together. The names are qualified, so text.h must declare a chapter before it can be
 * defined here.
 */
#include "menus/help/text/text.h"

// The raw literal ends only at the closing parenthesis followed by help and a quote, so quotes
// such as those round "Help" need no backslash. Everything between is text, line breaks included,
// and a C++ comment put inside would become part of the page. The string starts with five
// newlines, one after the opening delimiter and four from the blank lines, which push the title
// down. The lines below the title are centred by hand in 44 columns: the "Touch" line has 36
// characters, so it gets 4 spaces in front. Count again when the wording changes.
const char Help_text::About[] = R"help(




#         QUORIL
         Edition for Caanoo and Wiz
   A pixel-art paint program, 256 colors
    Touch "Help" below to learn the keys

      Code and art: the Quoril authors
    See "Credits" for what it stands on
)help";

// The table is aligned with spaces alone: two of indent, then the name padded so that each licence
// starts in column 17. For SDL_image that is 2 + 9 + 5 = 16 characters before the licence. Use no
// tabs, and keep a new name shorter than 14 characters so that a gap remains. The libraries and
// the font listed here are the ones that Credits describes, so adding or dropping a dependency
// means editing both chapters. The closing sentence about the font's licence file also has a
// counterpart there, under DejaVu Sans.
const char Help_text::License[] = R"help(
#        LICENSE

The terms on which you may use and pass on
Quoril come with its distribution.

Quoril comes with NO WARRANTY of any kind.
Keep copies of the work that you value.

What it is built on has terms of its own:

  SDL           GNU LGPL 2.1 or later
  SDL_image     zlib license
  SDL_ttf       zlib license
  FreeType      FreeType License or GPL 2
  libpng        libpng license
  zlib          zlib license
  Lua           MIT license
  DejaVu Sans   Bitstream Vera license

The full license of the font is in the fonts
folder of the data directory.
)help";

// Braces hold action names, not keys, because the user can reassign the keys. The same names recur
// in the topics for single buttons, as {Merge a layer} does in Layer_merge, so rename an action in
// all of them, and keep each name whole on one line. Square brackets are fixed handheld buttons
// and must agree with the handhelds section of Credits. In the main list a label is padded to 21
// characters, which "Toggle color cycling:" fills exactly, so its brace follows at once. That
// leaves 23 of 44 columns for the key. The later palette scrolling block pads to 18 instead.
const char Help_text::Shortcuts[] = R"help(
#          HELP
For help on a menu button, point at it, and
for help on a window, open it; then press
  the {Help and credits} key
Every highlighted key in this help is the
one in use now. Click it to change it, or to
put the action on a button of the handheld.

#   KEYBOARD SHORTCUTS

Without a keyboard    Caanoo      Wiz
  Left, right click   [A] [B]     [A] [B]
  Shift               [L]         [X]
  Ctrl                [R]         [SELECT]
  Alt                 [Y]         [Y]
  Cancel a window     [HOME]      none
  Move the pointer    stick       d-pad

Scroll visible area
  up:                {Scroll up}
  down:              {Scroll down}
  left:              {Scroll left}
  right:             {Scroll right}
  up faster:         {Faster scroll up}
  down faster:       {Faster scroll down}
  left faster:       {Faster scroll left}
  right faster:      {Faster scroll right}
  up slower:         {Slower scroll up}
  down slower:       {Slower scroll down}
  left slower:       {Slower scroll left}
  right slower:      {Slower scroll right}

Emulate mouse
  Up:                {Move mouse cursor 1 pixel up}
  Down:              {Move mouse cursor 1 pixel down}
  Left:              {Move mouse cursor 1 pixel left}
  Right:             {Move mouse cursor 1 pixel right}
  Left click:        {Simulate left mouse click}
  Right click:       {Simulate right mouse click}
Show / Hide menu:    {Show/hide menu toolbars}
Show / Hide cursor:  {Show/hide cursor}
Paintbrush = ".":    {Set paintbrush to 1 pixel}
Paintbrush choice:   {Paintbrush choice}
Monochrome brush:    {Monochrome brush}
Freehand drawing:    {Freehand drawing}
Switch freehand
  drawing mode:      {Switch freehand drawing mode}
Continuous freehand
  drawing:           {Continuous freehand drawing}
Line:                {Line}
Knotted lines:       {Knotted lines}
Spray:               {Spray}
Spray menu:          {Spray menu}
Floodfill:           {Flood-fill}
Replace color:       {Replace color}
Bezier's curves:     {Bezier's curves}
Bezier's curve with
  3 or 4 points      {Bezier's curve with 3 or 4 points}
Empty rectangle:     {Empty rectangle}
Filled rectangle:    {Filled rectangle}
Empty circle:        {Empty circle}
Empty ellipse:       {Empty ellipse}
Filled circle:       {Filled circle}
Filled ellipse:      {Filled ellipse}
Empty polygon:       {Empty polygon}
Empty polyform:      {Empty "polyform"}
Polyfill:            {Filled polygon}
Filled polyform:     {Filled "polyform"}
Gradient rectangle:  {Rectangle with gradation}
Gradation menu:      {Gradation menu}
Toggle color cycling:{Toggle color cycling}
Spheres:             {Sphere with gradation}
Gradient ellipses:   {Ellipse with gradation}
Adjust picture:      {Adjust picture}
Flip picture menu:   {Picture effects}
Effects menu:        {Drawing effects}
Effects all off      {Effects off}
Shade mode:          {Shade mode}
Shade menu:          {Shade menu}
Quick-shade mode:    {Quick-shade mode}
Quick-shade menu:    {Quick-shade menu}
Stencil mode:        {Stencil mode}
Stencil menu:        {Stencil menu}
Mask mode:           {Mask mode}
Mask menu:           {Mask menu}
Grid mode:           {Grid mode}
Grid menu:           {Grid menu}
Grid view:           {Show/Hide Grid}
Sieve mode:          {Sieve mode}
Sieve menu:          {Sieve menu}
Invert Sieve:        {Invert sieve}
Colorize mode:       {Colorize mode}
  At opacity  10%:  {Transparency 10%}
  At opacity  20%:  {Transparency 20%}
  At opacity  30%:  {Transparency 30%}
  At opacity  40%:  {Transparency 40%}
  At opacity  50%:  {Transparency 50%}
  At opacity  60%:  {Transparency 60%}
  At opacity  70%:  {Transparency 70%}
  At opacity  80%:  {Transparency 80%}
  At opacity  90%:  {Transparency 90%}
  At opacity 100%:  {Transparency 0%}
Colorize menu:       {Colorize menu}
Smooth mode:         {Smooth mode}
Smooth menu:         {Smooth menu}
Smear mode:          {Smear mode}
Tiling mode:         {Tiling mode}
Tiling menu:         {Tiling menu}
Pick brush:          {Classical brush grabbing}
Pick polyform brush: {"Lasso" brush grabbing}
Restore brush:       {Get previous brush back}
Flip brush X:        {Horizontal brush flipping}
Flip brush Y:        {Vertical brush flipping}
90^ brush rotation:  {90^ brush rotation}
180^ brush rotation: {180^ brush rotation}
Stretch brush:       {Strech brush}
Distort brush:       {Distort brush}
Outline brush:       {Outline brush}
Nibble brush:        {Nibble brush}
Double brush size:   {Double brush size}
Halve brush size:    {Halve brush size}
Double brush width:  {Double brush width}
Double brush height: {Double brush height}
Get brush colors:    {Get colors from brush}
Recolorize brush:    {Recolorize brush}
Rotate brush:        {Rotate by any angle}
Pipette:             {Pipette}
Swap fore/back color:{Swap foreground/background colors}
Magnifier mode
  Toggle:            {Magnifier mode}
  Zoom factor menu:  {Zoom factor menu}
  Zoom in:           {Zoom in}
  Zoom out:          {Zoom out}
  1:1 (off)          {Zoom 1:1}
  2:1                {Zoom 2:1}
  3:1                {Zoom 3:1}
  4:1                {Zoom 4:1}
  5:1                {Zoom 5:1}
  6:1                {Zoom 6:1}
  8:1                {Zoom 8:1}
  10:1               {Zoom 10:1}
  12:1               {Zoom 12:1}
  14:1               {Zoom 14:1}
  16:1               {Zoom 16:1}
  18:1               {Zoom 18:1}
  20:1               {Zoom 20:1}
Brush effects menu:  {Brush effects menu}
Vavov avizuri:       {Vavov avizuri}
Repeat last script:  {Repeat script}
Run script #1:       {Run script #1}
Run script #2:       {Run script #2}
Run script #3:       {Run script #3}
Run script #4:       {Run script #4}
Run script #5:       {Run script #5}
Run script #6:       {Run script #6}
Run script #7:       {Run script #7}
Run script #8:       {Run script #8}
Run script #9:       {Run script #9}
Run script #10:      {Run script #10}
Text:                {Text}
Resolution menu:     {Screen resolution menu}
Safety resolution:   {"Safety" resolution}
Help:                {Help and credits}
Statistics:          {Statistics}
Go to spare page:    {Jump to spare page}
Copy to spare page:  {Copy current page to spare page}
Save as:             {Save picture as...}
Save:                {Save picture}
Load:                {Load picture}
Re-load:             {Re-load picture}
Save brush:          {Save brush}
Load brush:          {Load brush}
Larger brush size:   {Enlarge paintbrush}
Smaller brush size:  {Shrink paintbrush}
Settings:            {Settings}
Undo:                {Undo (Oops!)}
Redo:                {Redo}
Kill page:           {Kill}
Clear:               {Clear page}
Clear with BG color: {Clear page with backcolor}
Quit:                {Quit program}
Palette menu:        {Palette menu}
2nd Palette menu:    {Secondary palette menu}
Exclude colors menu: {Exclude colors menu}

Scroll palette
  Back:           {Scroll palette to the left}
  Forward:        {Scroll palette to the right}
  Back faster:    {Scroll palette to the left faster}
  Forward faster: {Scroll palette to the right faster}
Change brush attachement
  Center      : {Center brush attachment point}
  Top-left    : {Top-left brush attachment point}
  Top-right   : {Top-right brush attachment point}
  Bottom-left : {Bottom-left brush attachment point}
  Bottom-right: {Bottom-right brush attachment point}

Select foreground color
  Next    : {Next foreground color}
  Previous: {Previous foreground color}
Select background color
  Next    : {Next background color}
  Previous: {Previous background color}
Select user-defined foreground color
  Next    : {Next user-defined forecolor}
  Previous: {Previous user-defined forecolor}
Select user-defined background color
  Next    : {Next user-defined backcolor}
  Previous: {Previous user-defined backcolor}

LAYERS
  Menu      : {Layers menu}
  Add new   : {Add a layer}
  Delete    : {Delete a layer}
  Merge     : {Merge a layer}
  Move up   : {Swap layer (up)}
  Move down : {Swap layer (down)}
  Select :
    1 : {Select layer 1}
    2 : {Select layer 2}
    3 : {Select layer 3}
    4 : {Select layer 4}
    5 : {Select layer 5}
    6 : {Select layer 6}
    7 : {Select layer 7}
    8 : {Select layer 8}
  Toggle :
    1 : {Toggle layer 1}
    2 : {Toggle layer 2}
    3 : {Toggle layer 3}
    4 : {Toggle layer 4}
    5 : {Toggle layer 5}
    6 : {Toggle layer 6}
    7 : {Toggle layer 7}
    8 : {Toggle layer 8}
)help";

// Much of this chapter restates behaviour that other topics explain, so check them together. The
// levels of 16, 8 and 3 for Amiga, Atari ST and CPC also stand in Palette_editor, and the formats
// that keep a comment, GIF, PNG and PKM, also stand in Save. The numbers can be checked: a raw
// palette of 768 bytes is 256 colors times 3 components, and both Commodore 64 modes have 40 by 25
// cells, from 320/8 or 160/4 across and 200/8 down. Prose is broken by hand at 44 characters, so
// rewrap a paragraph after editing it.
const char Help_text::Credits[] = R"help(
#         AUTHORS
Quoril is the work of the Quoril authors.
They wrote the program, its sample scripts
and this help.

They also drew what it is dressed in: the
Tarvex skin and its lettering, the pointers,
the logo and the icon, and the four bitmap
fonts of the text tool: Bold, Book, Gilded
and Tiny.

The rest of this chapter names the work of
others that Quoril stands on, and says where
you meet it while you paint.

#        LIBRARIES
* SDL 1.2
The Simple DirectMedia Layer is Quoril's
way to the machine. It opens the screen
in 256 colors, keeps the time, and
reports the stylus, the buttons and the
keyboard.

* SDL_image
Reads the skins and the bitmap fonts. It is
also given every file that none of Quoril's
own formats recognizes, which is how a JPEG
photograph can be loaded.

* SDL_ttf and FreeType
Turn the outlines of a TrueType font into
pixels for the text tool, at any size, with
hard or antialiased edges.

SDL_ttf lays out the line, and FreeType
draws each letter of it.

* libpng and zlib
Read and write PNG files. zlib does the
compression inside them.

* Lua 5.1
The language of the scripts. Its
standard libraries come along, so a
script has mathematics, strings, tables
and files.

* The C and C++ libraries
The system's own libraries give Quoril
its memory, its files and its
mathematics, and Linux tells it which
drives there are and how much room is
left on them.

#        THE FONT
* DejaVu Sans
The TrueType font of the text tool comes
from the DejaVu fonts project, which built
on the Bitstream Vera fonts. Its license
lies beside it in the fonts folder.

It is the only lettering here that was not
drawn for Quoril.

#      THE HANDHELDS
Quoril is made for two Linux game consoles,
each with an ARM9 processor and a touch
screen of 320 by 240 pixels.

* Caanoo
The thumb stick moves the pointer. [A] and
[B] click, [L], [R] and [Y] are Shift, Ctrl
and Alt, and [HOME] cancels a window. Its
program is "quoril".

* Wiz
The d-pad moves the pointer. [A] and [B]
click, and [X], [SELECT] and [Y] are
Shift, Ctrl and Alt. Its program is
"quoril-wiz".

On both, the stylus is the left mouse
button, and quitting hands the machine back
to its own menu.

#      FILE FORMATS
Each of these was designed by others. Quoril
reads and writes them, except where the list
says otherwise.

* GIF
The Graphics Interchange Format. Here it
keeps the most: layers, transparency, the
comment and the cycling ranges.

Each layer is an image of its own in the
file, so other programs may show them as the
frames of an animation. The safety backups
are GIF files too.

* PNG
Portable Network Graphics. It keeps the
transparent color, the comment and the
cycling ranges, with one layer.

It is the best choice for a finished picture
that you want to share.

* BMP
The bitmap format of Windows.

* PCX
A run-length coded format from the days of
DOS, which many games used.

* PKM
A simple packed format with room for a
comment.

* IMG and SCx
Two PC formats that hold a palette and plain
rows of pixels.

* XPM
The pixmap format of the X Window System: a
picture as C source. SDL_image reads it.

* CEL and KCF
The pictures and the palettes of KiSS, the
system for paper dolls on a screen.

* PAL
A palette alone, as JASC text. Raw palettes
of 768 bytes are read too.

#     CLASSIC MACHINES
Some formats belong to one computer, and
hold only what its screen could show.

* Amiga
IFF, listed as "lbm". ILBM pictures,
which are stored in bit planes, and PBM
ones are read; PBM is written. Its CRNG
chunks keep the ranges for color
cycling.

The Interchange File Format is built of
named chunks, so that a program can skip
those that it does not know.

* Atari ST
Degas pictures, plain (PI1) and compressed
(PC1), and NEOchrome (NEO): 320 by 200
pixels in 16 colors.

To fit, set the picture to that size, and
use Reduce in the palette editor to
gather its colors in the first 16
entries.

* Commodore 64
Hires and multicolor bitmaps. The machine
allows only a few colors in each cell of the
screen, so a picture must keep to its limits
to be saved.

A hires picture is 320 by 200, with two
colors in each cell of 8 by 8 pixels. A
multicolor one is 160 by 200, with three in
each cell of 4 by 8, and one background
color for the whole picture.

Show the grid at the size of a cell to keep
track of them while you paint.

* Amstrad CPC
A dump of the screen memory. Written only.

To paint within the colors of such a
machine, lower the RGB scale in the palette
options: 16 levels for the Amiga, 8 for the
Atari ST, 3 for the CPC.

#       ALGORITHMS
* Bresenham's line
Every straight line is stepped out in whole
numbers, one pixel for each step along its
longer side.

Freehand strokes, curves and the sides of
polygons are all chains of such lines.

* Bezier curves
Both curve tools draw a cubic curve, which
leaves each end toward one of two control
points.

* Seed fill
Floodfill spreads from the pixel that you
click to its neighbors of the same color.

* Scan-line polygon fill
Polygons and the lasso are filled row by
row, by the even-odd rule: where a shape
overlaps itself, it has a hole.

* Nearest-neighbor sampling
Resizing repeats or drops pixels and never
blends them, so it adds no new colors.

* Dithering
A gradient has only the colors of its range.
Where two of them meet, it mixes their
pixels in a pattern, which the eye takes for
a shade between the two.

* Nearest-color search
A blend seldom gives a color of the
palette, so the closest entry stands in
for it. Red, green and blue are
weighted, as the eye does not notice
them equally.

* Hue, saturation and lightness
The HSL model arranges colors round a wheel.
The palette editor offers it for its sliders
and for sorting.

* Color cycling
An old way to animate: the pixels stay as
they are, and the palette turns instead.

* Convolution
Smooth takes the weighted mean of a pixel
and its eight neighbors.

* Agglomerative clustering
Reduce merges the two closest colors of the
palette, again and again, until few enough
are left.

* LZW and run-length coding
Lempel-Ziv-Welch compression packs GIF
files. Runs of equal bytes pack PCX files
and, as PackBits, IFF and PC1 ones.

#          TOOLS
Quoril is written in C++. It is built with
GCC, CMake and Ninja, tested with GoogleTest
and, for ARM, under QEMU, and measured with
Google Benchmark.

AddressSanitizer and
UndefinedBehaviorSanitizer watch over those
tests, and the libraries come as the Debian
project packages them.

Our thanks go to everyone who makes and
maintains the software named here.
)help";
