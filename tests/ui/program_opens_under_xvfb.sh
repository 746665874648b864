#!/usr/bin/env bash
# Starts the program on the xcb platform under a private Xvfb, waits for its
# main window " Mivera" to be mapped, then clicks "&Close" and waits for the
# program to end. With --markings it first opens the Markings window with
# Ctrl+M, waits for "Markings - Mivera" to be mapped and closes it with
# Escape.
#   program_opens_under_xvfb.sh PROGRAM [--markings]
set -euo pipefail
program=$1
markings=${2:-}
. "$(dirname "$0")/../../tools/private_xvfb.sh"
app=
XVFB_PID=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; true' EXIT
start_private_xvfb 1024x768
export QT_QPA_PLATFORM=xcb
log=$(mktemp)
"$program" >"$log" 2>&1 &
app=$!
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^ Mivera$' 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ]; then
    echo "window \" Mivera\" is shown"
    if grep -q . "$log"; then echo "the program printed:"; cat "$log"; exit 1; fi
    sleep 0.3
    if [ "$markings" = --markings ]; then
      # No window manager: the keyboard focus is given to the window itself.
      xdotool windowfocus --sync "$window"
      xdotool key ctrl+m
      opened=
      for _ in $(seq 50); do
        opened=$(xdotool search --onlyvisible --name '^Markings - Mivera$' 2>/dev/null | head -n 1 || true)
        [ -n "$opened" ] && break
        sleep 0.1
      done
      [ -n "$opened" ] || { echo "Ctrl+M showed no window \"Markings - Mivera\""; cat "$log"; exit 1; }
      echo "window \"Markings - Mivera\" is shown"
      if grep -q . "$log"; then echo "the program printed:"; cat "$log"; exit 1; fi
      sleep 0.3
      # It lies over the main window's corner; Escape hides it again.
      xdotool windowfocus --sync "$opened"
      xdotool key Escape
      for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Markings - Mivera$' >/dev/null 2>&1 || break
        sleep 0.1
      done
      if xdotool search --onlyvisible --name '^Markings - Mivera$' >/dev/null 2>&1; then
        echo "Escape left \"Markings - Mivera\" shown"; exit 1
      fi
      echo "Escape closed it"
    fi
    height=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[2]}')
    # "&Close" lies at 352..409 x 368..393 of the client area, under the menu bar.
    xdotool mousemove --window "$window" 380 $((height - 448 + 380)) click 1
    for _ in $(seq 50); do
      if ! kill -0 "$app" 2>/dev/null; then
        wait "$app" && { app=; echo "\"&Close\" ended the program"; exit 0; }
        echo "the program ended with a failure:"; cat "$log"; exit 1
      fi
      sleep 0.1
    done
    echo "the program still runs after \"&Close\""; exit 1
  fi
  kill -0 "$app" 2>/dev/null || { echo "the program ended:"; cat "$log"; exit 1; }
  sleep 0.1
done
echo "no window \" Mivera\" within 10 s"; cat "$log"; exit 1
