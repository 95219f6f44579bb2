# Sourced by the checks that run a demo on a private Xvfb display through the
# SDL backend. The sourcing script sets name (the prefix of its messages), work
# (its folder) and log (the demo's output), and puts the demo's process id in
# demo_pid; the display and the demo end with the script.
#   need_x_tools        ends the script as skipped (77) without Xvfb or xdotool
#   start_display FIRST a free display number from FIRST on, Xvfb on it, DISPLAY and
#                       the SDL drivers set
#   fail MESSAGE...     ends the script with the message and the demo's output
#   wait_for CMD TENTHS waits up to TENTHS tenths of a second for CMD to succeed
#   no_x_leak_check     turns a sanitizer build's leak check off for what runs next
#   first_click, await_demo_window, quit_demo, field: see below

xvfb_pid=
demo_pid=
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

need_x_tools() {
  local tool
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$name: $tool is not installed"; exit 77; }
  done
}

fail() {
  echo "$name: $*"
  echo "---- demo output"
  cat "$log" 2>/dev/null
  exit 1
}

wait_for() {
  local tries=$2
  while [ "$tries" -gt 0 ]; do
    eval "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# Each check looks for a free number in its own range ($1, 50 numbers), so that
# checks running at the same time do not race for the same one.
start_display() {
  local n display=
  for n in $(seq "$1" $(($1 + 49))); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      display=$n
      break
    fi
  done
  [ -n "$display" ] || fail "no free display number"
  Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for "[ -e /tmp/.X11-unix/X$display ]" 50 || fail "Xvfb did not start"
  export DISPLAY=":$display"
  export SDL_VIDEODRIVER=x11
  export SDL_AUDIODRIVER=dummy
}

# The X11 and SDL libraries keep memory to the end that a leak check cannot
# tell from a leak (some of it from libraries already unloaded): not ours to check.
no_x_leak_check() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# The value of KEY=VALUE in a line of the demo's output: field KEY LINE.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

# On a loaded machine the first click can arrive while the window manager-less display
# is still settling the new window's focus; a click that got no answer is given again.
# first_click WINDOW X Y ANSWERED: up to three clicks at X,Y until the command ANSWERED
# succeeds.
first_click() {
  local attempt
  for attempt in 1 2 3; do
    xdotool mousemove --window "$1" "$2" "$3" click 1
    wait_for "$4" 30 && return 0
  done
  return 1
}

# Waits for the demo's "ready" line and sets window to its window on the display.
await_demo_window() {
  wait_for "grep -q '^ready ' '$log'" 100 || fail "the demo did not come up"
  window=$(xdotool search --sync --onlyvisible --name '^Piecewrangler' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no demo window on the display"
}

# Escape ends the demo, which says "bye" and ends with status 0.
quit_demo() {
  local status
  xdotool key Escape
  wait_for "grep -q '^bye' '$log'" 50 || fail "the demo did not quit"
  wait "$demo_pid"
  status=$?
  demo_pid=
  [ "$status" -eq 0 ] || fail "the demo ended with status $status"
}
