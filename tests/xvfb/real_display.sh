# Sourced by a test whose first argument is the real program. Puts a private copy of it in the working directory,
# and starts an X server of the handhelds' size.
set -euo pipefail

home=$(mktemp -d)
trap 'kill -KILL ${program:-} 2>/dev/null || true; kill ${server:-} 2>/dev/null || true; wait; rm -rf "$home"' EXIT
cp "$1" "$home/program"
cp -r "$(dirname "$1")/share" "$home"
cd "$home"
sed 's/^\( *Opening_message *=\).*/\1 no/' share/quoril/qorldef.ini >qorl.ini

fail() {
    echo "$1" >&2
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds.
await() {
    local deadline=$((SECONDS + 30))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "Gave up waiting for $1."
        sleep 0.05
    done
}

# shows_colors AREA COUNT: that part of the display has at least so many.
shows_colors() {
    (($(import -silent -window root -crop "$1" -format %k info:) >= $2))
}

click() {
    xdotool mousemove "$1" "$2" click 1
}

has_ended() {
    ! kill -0 "$program" 2>/dev/null
}

Xvfb -displayfd 3 -screen 0 320x240x24 -nolisten tcp -noreset 3>display 2>/dev/null &
server=$!
await "the X server" test -s display
export DISPLAY=":$(<display)" SDL_VIDEODRIVER=x11

start_program() {
    # Xlib keeps a few strings for good, which the leak sanitizer would hold against the program.
    echo leak:libX11 >known_leaks
    LSAN_OPTIONS=suppressions=$home/known_leaks ./program &
    program=$!
    await "the menu and its palette" shows_colors 320x54+0+186 20
}
