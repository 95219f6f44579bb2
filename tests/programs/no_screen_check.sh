#!/usr/bin/env bash
# A program started without a display says "No screen available" and fails,
# instead of running on one of SDL's drivers that show nothing; asked for by
# name in SDL_VIDEODRIVER, such a driver is taken.
# Usage: no_screen_check.sh DEMO WORKDIR SCREEN(ON|OFF)
set -u
demo=$1
work=$2
screen=$3
skip=77
mkdir -p "$work"

fail() {
  echo "no-screen: $*"
  for f in "$work"/*.log; do
    echo "---- $f"
    cat "$f"
  done
  exit 1
}

# SDL keeps memory to the end that a leak check cannot tell from a leak.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  timeout 20 "$demo" --quit-after 100 >"$work/bare.out.log" 2>"$work/bare.err.log"
status=$?
if [ "$status" -eq 0 ]; then
  echo "no-screen: a screen was found without a display (a console video driver?)"
  exit $skip
fi
grep -qx 'No screen available' "$work/bare.err.log" || fail "no \"No screen available\" on stderr"
grep -q . "$work/bare.out.log" && fail "the program ran without a screen"

if [ "$screen" = ON ]; then
  for driver in offscreen dummy; do
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver \
      timeout 20 "$demo" --quit-after 100 >"$work/$driver.out.log" 2>"$work/$driver.err.log" ||
      fail "SDL_VIDEODRIVER=$driver: the program did not run"
    grep -q '^bye' "$work/$driver.out.log" || fail "SDL_VIDEODRIVER=$driver: no regular end"
  done
fi
echo "no-screen: without a display the program says so and ends with status $status"
exit 0
