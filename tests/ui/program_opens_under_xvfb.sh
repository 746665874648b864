#!/usr/bin/env bash
# Starts the program on the xcb platform under a private Xvfb and waits for
# its main window " Mivera" to be mapped.
set -euo pipefail
program=$1
display=:$((200 + RANDOM % 700))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
log=$(mktemp)
"$program" >"$log" 2>&1 &
app=$!
for _ in $(seq 100); do
  if xdotool search --onlyvisible --name '^ Mivera$' >/dev/null 2>&1; then
    echo "window \" Mivera\" is shown"
    if grep -q . "$log"; then echo "the program printed:"; cat "$log"; exit 1; fi
    exit 0
  fi
  kill -0 "$app" 2>/dev/null || { echo "the program ended:"; cat "$log"; exit 1; }
  sleep 0.1
done
echo "no window \" Mivera\" within 10 s"; cat "$log"; exit 1
