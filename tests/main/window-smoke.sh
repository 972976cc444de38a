#!/usr/bin/env bash
# The client's window under Xvfb draws what the headless software renderer draws.
# Exit 77 (skipped) only when Xvfb cannot start here.
set -euo pipefail
client=$1
png_diff=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed (scripts/setup installs xvfb and xauth)"
  exit 77
fi
if ! xvfb-run -a -s "-screen 0 1280x800x24" true 2>"$work/xvfb.log"; then
  echo "SKIP: Xvfb cannot start here:"
  cat "$work/xvfb.log"
  exit 77
fi

"$client" --headless --frames 120 --screenshot-at 119 --screenshot-dir "$work/headless" \
  --data-root "$work/data-headless"
# Under the sanitizers, the X11, GL and D-Bus libraries behind the window keep allocations alive
# at exit; our own window code is leak-checked by the engine's window tests (SDL's dummy driver).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 1280x800x24" \
  "$client" --window --frames 120 --screenshot-at 119 --screenshot-dir "$work/window" \
  --data-root "$work/data-window"

for shot in "$work/headless/frame-000119.png" "$work/window/frame-000119.png"; do
  [ -s "$shot" ] || { echo "FAIL: $shot was not written"; exit 1; }
done
# Glyph and triangle edges may land a pixel apart between renderers: png_diff allows for that.
"$png_diff" "$work/headless/frame-000119.png" "$work/window/frame-000119.png" 8 0.001
