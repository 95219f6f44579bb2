#!/usr/bin/env bash
# Runs the staged program on the headless screen the way other checks drive it.
# Usage: piecewrangler_check.sh PART STAGE PWSEAL WORKDIR
#   options   --help, --version, bad options (exit 2 with a message)
#   script    ok lines, a bad line in a file or on standard input, a driver that
#             reads a dump between its commands, the end of the program
#   dump      the shape of --dump-state
#   language  the dictionary of the user's language among three
#   puzzle    the last puzzle in name order
#   markers   "@instalgift" and "/sfxv:" on the command line
#   seal      a damaged copy of the program is refused, the intact one accepted
#   gift      left-over gift folders go (unless "@instalgift"); an installed copy
#             of the game (FAKE, a fifth argument) is offered the puzzle
set -u
part=$1
stage=$2
pwseal=$3
work=$4
program_name=piecewrangler

rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
  echo "piecewrangler $part: $*"
  failures=$((failures + 1))
}

# A folder with the staged program and the named staged files (NAME or SOURCE:NAME).
make_folder() {
  local dir="$work/$1"
  shift
  mkdir -p "$dir"
  cp "$stage/$program_name" "$dir/"
  local file
  for file in "$@"; do
    cp "$stage/${file%%:*}" "$dir/${file##*:}"
  done
  echo "$dir/$program_name"
}

# run PROGRAM ARGS...: exit code in $code, streams in $out and $err.
run() {
  "$@" >"$work/out" 2>"$work/err"
  code=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

expect_code() {
  [ "$code" -eq "$1" ] || fail "$2: exit $code, expected $1 (stderr: $err)"
}

startup_line() {  # the value of one "startup KEY: VALUE" line of $err
  sed -n "s/^startup $1: //p" <<<"$err"
}

program=$(make_folder base pweng.dix sample.puz)

case "$part" in
options)
  run "$program" --help
  expect_code 0 "--help"
  grep -q -- "--script FILE|-" <<<"$out" || fail "--help does not list --script"
  run "$program" --version
  expect_code 0 "--version"
  [ "$out" = "Piecewrangler 3.3" ] || fail "--version said [$out]"
  run "$program" --headless --bogus
  expect_code 2 "--bogus"
  [ "$err" = "$program_name: unknown option --bogus (see --help)" ] || fail "--bogus said [$err]"
  run "$program" --headless --language fra
  expect_code 2 "--language fra"
  grep -q "eng, cas or cat" <<<"$err" || fail "--language fra said [$err]"
  run "$program" --headless --window wide
  expect_code 2 "--window wide"
  [ -n "$err" ] || fail "--window wide said nothing"
  run "$program" --script "$work/none.txt"
  expect_code 2 "--script without --headless"
  run "$program" --headless
  expect_code 0 "--headless alone"
  [ -z "$out" ] || fail "--headless alone printed [$out]"
  ;;

script)
  cat >"$work/play.txt" <<SCRIPT
# moves, clicks and keys on the empty table
move 100 120
click left
wait 500    # half a second
key space
type hello
shot $work/screen.png
dump $work/middle.json
SCRIPT
  run "$program" --headless --screen 800x600 --script "$work/play.txt"
  expect_code 0 "a good script"
  [ "$out" = "$(printf 'ok\nok\nok\nok\nok\nok\nok')" ] || fail "a good script answered [$out]"
  [ "$(head -c 4 "$work/screen.png" | tail -c 3)" = "PNG" ] || fail "no PNG screenshot"
  grep -q '"table":\[0,0,800,600\]' "$work/middle.json" || fail "the dump has no full-screen table"

  printf 'move 1 1\nclick left\nhop 3\nquit\n' >"$work/bad.txt"
  run "$program" --headless --script "$work/bad.txt"
  expect_code 2 "a bad line in a file"
  [ "$err" = 'script:3: unknown command "hop"' ] || fail "a bad line in a file said [$err]"
  [ -z "$out" ] || fail "a script with a bad line ran [$out]"

  run "$program" --headless --script "$work/missing.txt"
  expect_code 2 "a missing script"
  grep -q "^script: cannot read $work/missing.txt" <<<"$err" || fail "a missing script said [$err]"

  printf 'move 5 5\n\nmove 5000 5\nmove 6 6\n' >"$work/stdin.txt"
  run "$program" --headless --screen 800x600 --script - <"$work/stdin.txt"
  expect_code 2 "a bad line on standard input"
  [ "$out" = "ok" ] || fail "a bad line on standard input answered [$out]"
  [ "$err" = "script:3: the point 5000,5 is outside the 800x600 screen" ] ||
    fail "a bad line on standard input said [$err]"

  # A driver that looks at the game between its commands.
  coproc game { "$program" --headless --screen 640x480 --script - 2>"$work/driver.err"; }
  ask() {
    echo "$1" >&"${game[1]}"
    local answer=
    read -r -t 20 answer <&"${game[0]}" || answer="(nothing)"
    [ "$answer" = ok ] || fail "\"$1\" was answered [$answer]"
  }
  ask "dump $work/first.json"
  grep -q '"table":\[0,0,640,480\]' "$work/first.json" || fail "the driver's dump is not there"
  ask "move 20 20"
  ask "click left"
  ask "key alt+f4"
  extra=
  read -r -t 20 extra <&"${game[0]}" && fail "after Alt+F4 the program answered [$extra]"
  game_pid=$game_PID
  wait "$game_pid"
  code=$?
  [ "$code" -eq 0 ] || fail "Alt+F4 ended the driven program with $code ($(cat "$work/driver.err"))"
  ;;

dump)
  run "$program" --headless --screen 800x600 --dump-state "$work/state.json"
  expect_code 0 "--dump-state"
  rect='\[-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+\]'
  texts='\[("([^"\\]|\\.)*"(,"([^"\\]|\\.)*")*)?\]'
  piece="\{\"index\":[0-9]+,\"body\":$rect,\"rotation\":[0-3],\"group\":-?[0-9]+,\"depth\":[0-9]+,\"neighbours\":\[-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+\],\"joined\":[0-9]+,\"pinned\":(true|false),\"grab\":(\[-?[0-9]+,-?[0-9]+\]|null)\}"
  shape="^\{\"solved\":(true|false),\"score\":-?[0-9]+,\"clock_ms\":[0-9]+,\"rows\":[0-9]+,\"cols\":[0-9]+,\"table\":$rect,\"board\":($rect|null),\"sounds\":$texts,\"messages\":$texts,\"startup\":\{\"decode_us\":[0-9]+,\"playable_us\":[0-9]+\},\"pieces\":\[($piece(,$piece)*)?\]\}$"
  state=$(cat "$work/state.json")
  grep -Eq "$shape" <<<"$state" || fail "the state does not have the shape: $state"
  grep -q '"table":\[0,0,800,600\]' <<<"$state" || fail "the table is not the whole screen: $state"
  grep -q '"playable_us":[1-9]' <<<"$state" || fail "no start-up time: $state"
  [ "$(wc -l <"$work/state.json")" -eq 1 ] || fail "the state is not one line"

  run "$program" --headless --dump-state "$work/no/such/folder/state.json"
  expect_code 2 "a state file that cannot be written"
  grep -q "cannot write the state to $work/no/such/folder/state.json" <<<"$err" ||
    fail "an unwritable state file said [$err]"
  ;;

language)
  program=$(make_folder three pwcas.dix pwcat.dix pweng.dix)
  dir=$(dirname "$program")
  check_language() {  # EXPECTED DESCRIPTION ENV... -- ARGS...
    local expected=$1 what=$2
    shift 2
    local envs=()
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    run env -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$program" --headless --show-startup "$@"
    expect_code 0 "$what"
    [ "$(startup_line dictionary)" = "$dir/pw$expected.dix" ] ||
      fail "$what: took [$(startup_line dictionary)], expected pw$expected.dix"
  }
  check_language cas "LANG=es_ES.UTF-8" LANG=es_ES.UTF-8 --
  check_language cat "LC_ALL=ca_ES@valencia" LC_ALL=ca_ES@valencia LANG=es_ES --
  check_language cat "LC_MESSAGES before LANG" LC_MESSAGES=ca_ES LANG=es_ES --
  check_language eng "LANG=de_DE" LANG=de_DE.UTF-8 --
  check_language eng "no locale" --
  check_language cat "--language cat over LANG=es" LANG=es_ES -- --language cat
  check_language eng "--language eng over LC_ALL=ca" LC_ALL=ca_ES -- --language eng

  # The texts come from the chosen dictionary: a damaged copy says so in Spanish.
  printf '\0' >>"$program"
  run env -u LC_ALL -u LC_MESSAGES LANG=es_ES.UTF-8 "$program" --headless --dump-state "$work/es.json"
  expect_code 0 "a damaged copy in Spanish"
  grep -q '"messages":\["Esta copia del programa está dañada' "$work/es.json" ||
    fail "the damaged copy did not speak Spanish: $(cat "$work/es.json")"
  ;;

puzzle)
  # Made in another order than their names'.
  program=$(make_folder puzzles pweng.dix sample.puz:zz.puz sample.puz:b.puz sample.puz:a.puz sample.puz:C.PUZ)
  dir=$(dirname "$program")
  mkdir -p "$dir/zzz.puz"
  run "$program" --headless --show-startup
  expect_code 0 "four puzzles"
  [ "$(startup_line puzzle)" = "$dir/zz.puz" ] || fail "took [$(startup_line puzzle)], expected zz.puz"
  program=$(make_folder none pweng.dix)
  run "$program" --headless --show-startup
  expect_code 0 "no puzzle"
  [ -z "$(startup_line puzzle)" ] || fail "found [$(startup_line puzzle)] in a folder without puzzles"
  ;;

markers)
  check_markers() {  # GIFT SFXV ARGS...
    local gift=$1 sfxv=$2
    shift 2
    run "$program" --headless --show-startup "$@"
    expect_code 0 "markers $*"
    [ "$(startup_line instalgift)" = "$gift" ] || fail "[$*]: instalgift [$(startup_line instalgift)]"
    [ "$(startup_line sfxv)" = "$sfxv" ] || fail "[$*]: sfxv [$(startup_line sfxv)]"
  }
  check_markers no "(none)"
  check_markers yes "(none)" "@instalgift"
  check_markers yes "(none)" "C:\\gift\\x@instalgifty"
  check_markers no "(none)" "@InstalGift"
  check_markers no "2.1" "/sfxv:2.1" "/other"
  check_markers no "2.1" "/sfxv:2.1"
  # The version runs up to the next " /": the markers after it belong to it.
  check_markers yes "2.1 @instalgift @pwg.puz" "/sfxv:2.1" "@instalgift" "@pwg.puz" --language eng
  check_markers yes "3.0" "@instalgift /sfxv:3.0 /x"
  check_markers no "(none)" "/SFXV:2.1"
  ;;

seal)
  [ "$("$pwseal" --check "$program")" = "pwseal: $program carries its seal" ] ||
    fail "the staged program does not carry its seal"
  run "$program" --headless --dump-state "$work/intact.json"
  expect_code 0 "the intact program"
  grep -q '"messages":\[\]' "$work/intact.json" || fail "the intact program showed a box: $(cat "$work/intact.json")"
  grep -q '"table":\[0,0,' "$work/intact.json" || fail "the intact program made no table"

  # A byte of the compiler's note in the file: nothing reads it when the program runs.
  damaged=$(make_folder flipped pweng.dix)
  offset=$(grep -obUaF "GCC: (" "$damaged" | head -n 1 | cut -d: -f1)
  [ -n "$offset" ] || offset=$(($(stat -c %s "$damaged") - 1))
  byte=$(od -An -tu1 -j "$offset" -N1 "$damaged" | tr -d ' ')
  printf "$(printf '\\%03o' $(((byte ^ 1) & 255)))" | dd of="$damaged" bs=1 seek="$offset" conv=notrunc status=none
  cmp -s "$program" "$damaged" && fail "the copy was not changed"
  refused() {  # PROGRAM DESCRIPTION
    run env -u LC_ALL -u LC_MESSAGES LANG=C "$1" --headless --dump-state "$work/refused.json"
    expect_code 0 "$2"
    # The box is the framework's own window: the state dump lists it, exactly once.
    grep -q "\"messages\":\[\"This copy of the program is damaged and cannot be started. Please install the game again. $1\"\]" "$work/refused.json" ||
      fail "$2: $(cat "$work/refused.json")"
    grep -q '"table":\[0,0,0,0\]' "$work/refused.json" || fail "$2: a table was made"
  }
  refused "$damaged" "a changed byte"
  "$pwseal" --check "$damaged" >/dev/null && fail "pwseal accepts the changed copy"

  longer=$(make_folder longer pweng.dix)
  printf 'x' >>"$longer"
  refused "$longer" "a byte more"
  shorter=$(make_folder shorter pweng.dix)
  truncate -s -1 "$shorter"
  refused "$shorter" "a byte less"
  ;;

gift)
  fake=$5
  export TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/config"
  mkdir -p "$TMPDIR/sfx1" "$XDG_CONFIG_HOME/piecewrangler"
  for file in pwg.puz xoc.wav pweng.dix; do echo x >"$TMPDIR/sfx1/$file"; done
  run "$program" --headless "@instalgift"
  expect_code 0 "with @instalgift"
  [ -f "$TMPDIR/sfx1/pwg.puz" ] || fail "@instalgift did not keep the left-over gift folder"
  run "$program" --headless
  expect_code 0 "a plain start"
  [ -e "$TMPDIR/sfx1" ] && fail "the left-over gift folder stayed"

  # The installed copy takes the puzzle, with the package's version on its command line.
  cat >"$XDG_CONFIG_HOME/piecewrangler/registry.txt" <<REGISTRY
[HKEY_CLASSES_ROOT\Piecewrangler_Puzzle\shell\open\command]
@=sz:"\"$fake\" take 0 \"%1\""
[HKEY_CLASSES_ROOT\Piecewrangler_Puzzle\CurVersion]
@=sz:"330"
REGISTRY
  run "$program" --headless "/sfxv:2.1"
  expect_code 0 "a hand-over"
  log="$XDG_CONFIG_HOME/fake_installed_copy.log"
  for _ in $(seq 100); do [ -f "$log" ] && break; sleep 0.05; done
  expected=$(printf '%s\n' take 0 /sfxv:2.1 @instalgift "@$(dirname "$program")/sample.puz")
  [ "$(cat "$log" 2>/dev/null)" = "$expected" ] ||
    fail "the installed copy was started with [$(cat "$log" 2>/dev/null)], expected [$expected]"
  grep -qi "PiecewranglerSetup" "$XDG_CONFIG_HOME/piecewrangler/win.ini" 2>/dev/null &&
    fail "the hand-over's answer stayed in WIN.INI"
  ;;

*)
  echo "unknown part $part"
  exit 2
  ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "piecewrangler $part: passed"
