#!/usr/bin/env bash
# start_and_quit.sh PROGRAM: uses a private copy of the real program on an X server of the handhelds' size.
source "$(dirname "$0")/real_display.sh"

cp qorl.ini qorl.ini.before
start_program

! shows_colors 320x20+0+30 2 || fail "The new picture is not blank."
click 169 195
await "the window of the screen sizes" shows_colors 320x20+0+30 4
click 266 67
await "the window to close" eval '! shows_colors 320x20+0+30 2'

click 222 214
await "the program to quit" has_ended
wait "$program" || fail "The program ended with status $?."
program=
[[ -s qorl.cfg && qorl.ini -nt qorl.ini.before ]] || fail "The settings were not saved."
[[ ! -e qorl.lck ]] || fail "The lock was left behind."
