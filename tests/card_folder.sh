#!/usr/bin/env bash
# card_folder.sh BUILD_DIRECTORY: what `cmake --install` leaves is the folder to copy to a memory card, whole.
set -euo pipefail

fail() {
    echo "$1" >&2
    exit 1
}

card=$(mktemp -d)
trap 'rm -rf "$card"' EXIT
cmake --install "$1" --prefix "$card" >/dev/null

[[ $(ls "$card") == $'quoril\nquoril-wiz\nshare' ]] || fail "The folder holds $(ls "$card" | tr '\n' ' ')."
for program in quoril quoril-wiz; do
    [[ -x $card/$program ]] || fail "$program cannot be run."
done
diff -r "$1/share/quoril" "$card/share/quoril"
