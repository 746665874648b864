#!/usr/bin/env bash
# The window is drawn left to right in every locale: started with -reverse
# (what a right-to-left desktop asks for) it looks exactly as without it.
set -euo pipefail
program=$1
. "$(dirname "$0")/../../tools/private_xvfb.sh"
app=
XVFB_PID=
shots=$(mktemp -d)
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$shots"; true' EXIT
start_private_xvfb 1024x768
export QT_QPA_PLATFORM=xcb

shoot() { # NAME [PROGRAM ARGUMENTS]
  local name=$1
  shift
  "$program" "$@" >"$shots/$name.log" 2>&1 &
  app=$!
  local window=
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^ Mivera$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window \" Mivera\" ($name); the program printed:"; cat "$shots/$name.log"; exit 1; }
  # A loaded machine may still be painting: shoot until two shots agree.
  import -window "$window" "$shots/$name.png"
  for _ in $(seq 50); do
    sleep 0.2
    import -window "$window" "$shots/$name-again.png"
    [ "$(compare -metric AE "$shots/$name.png" "$shots/$name-again.png" null: 2>&1 || true)" = 0 ] && break
    mv "$shots/$name-again.png" "$shots/$name.png"
  done
  kill "$app"; wait "$app" 2>/dev/null || true; app=
}
shoot plain
shoot reversed -reverse
differing=$(compare -metric AE "$shots/plain.png" "$shots/reversed.png" null: 2>&1 || true)
echo "pixels that differ with -reverse: $differing"
[ "$differing" = 0 ]
