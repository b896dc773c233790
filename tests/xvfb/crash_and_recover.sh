#!/usr/bin/env bash
# crash_and_recover.sh PROGRAM KILL|SEGV: what was drawn before the signal is on the screen after the next start.
source "$(dirname "$0")/real_display.sh"

# A strip of the picture that no window covers, nor the pointer at the start.
strip=300x20+20+0

strip_signature() {
    import -silent -window root -crop "$strip" -format %# info:
}

strip_is() {
    [[ $(strip_signature) == "$1" ]]
}

start_program
xdotool mousemove 20 5 mousedown 1 sleep 0.1 mousemove 200 15 sleep 0.1 mouseup 1

if [[ $2 == KILL ]]; then
    # Nothing can be saved on this signal, so it takes enough edits for a safety backup.
    await "a safety backup" eval 'xdotool mousemove 100 60 click --repeat 8 --delay 20 1; test -e a000000.bkp'
fi
xdotool mousemove 100 100
await "the pointer to leave the strip" shows_colors 40x40+80+80 2
shows_colors "$strip" 2 || fail "Nothing was drawn."
drawn=$(strip_signature)

kill "-$2" "$program"
if [[ $2 == SEGV ]]; then
    # A real fault strikes again as soon as the handler returns.
    await "the emergency dump" test -e b999999.bkp
    kill -SEGV "$program"
fi
! wait "$program" || fail "The program outlived the signal."
await "its window to go" eval '! shows_colors 320x240+0+0 20'

start_program
await "the drawing to come back" strip_is "$drawn"
