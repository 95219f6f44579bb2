#!/usr/bin/env bash
# The installation and the Debian package: `cmake --install` into a prefix of
# our choosing lays out the program, its data, the desktop entry and the
# theme's icons; `cpack -G DEB` packs the same files under /usr with the
# dependencies of the shared libraries the program links; the package
# installs into a scratch root, where the program starts from another folder
# and finds its data, and removes cleanly.
# Usage: package_check.sh BUILD_DIR WORK_DIR [PROGRAM_FILE]
# (the built program, when the build has one). Skipped (77) only when the
# packaging tools are missing.
set -u
build=$1
work=$2
built=${3:-}
skip=77

fail() {
  echo "package: $*"
  for f in "$work"/*.log; do
    [ -f "$f" ] || continue
    echo "---- $f"
    cat "$f"
  done
  exit 1
}

for tool in cpack dpkg dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "package: skipped: $tool is missing (scripts/setup installs dpkg-dev and file)"
    exit $skip
  fi
done

rm -rf "$work"
mkdir -p "$work"

# Every file the installation must hold, relative to the prefix.
expected=(
  share/applications/piecewrangler.desktop
  share/piecewrangler/sample.puz
  share/piecewrangler/pweng.dix share/piecewrangler/pwcas.dix share/piecewrangler/pwcat.dix
  share/piecewrangler/xoc.wav share/piecewrangler/click1.wav share/piecewrangler/click2.wav
  share/piecewrangler/toca.wav share/piecewrangler/fin.wav share/piecewrangler/gira.wav
  share/piecewrangler/tex_0.jpg
  share/piecewrangler/pwrgeng.html share/piecewrangler/pwrgcas.html share/piecewrangler/pwrgcat.html
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/piecewrangler.png")
done
if [ -n "$built" ]; then
  expected+=(bin/piecewrangler)
fi

# The width and height a PNG file's header gives, as "W H".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
                                            $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

check_tree() {
  local root=$1
  for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "$root/$file is missing"
  done
  for size in "${sizes[@]}"; do
    local png="$root/share/icons/hicolor/${size}x${size}/apps/piecewrangler.png"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "$png is not a PNG picture"
    [ "$(png_size "$png")" = "$size $size" ] || fail "$png is $(png_size "$png"), not $size x $size"
  done
  local entry="$root/share/applications/piecewrangler.desktop"
  grep -qx 'Exec=piecewrangler %f' "$entry" || fail "the desktop entry does not run piecewrangler %f"
  grep -qx 'Icon=piecewrangler' "$entry" || fail "the desktop entry does not name the icon"
  grep -qE '^Categories=(.*;)?Game;' "$entry" || fail "the desktop entry is not in the Game category"
  # Only data beside the data: no program, no pictures the puzzles were made from.
  local stray
  stray=$(find "$root/share/piecewrangler" -type f ! -name '*.puz' ! -name '*.dix' ! -name '*.wav' \
          ! -name 'tex_*.jpg' ! -name '*.hlp' ! -name 'pwrg*.html')
  [ -z "$stray" ] || fail "unexpected files in the data folder: $stray"
  # The program carries the seal of its own bytes: it is installed as built.
  if [ -n "$built" ]; then
    cmp -s "$built" "$root/bin/piecewrangler" || fail "$root/bin/piecewrangler differs from $built"
    [ -x "$root/bin/piecewrangler" ] || fail "$root/bin/piecewrangler cannot be run"
  fi
}

# 1. The installation into a prefix of our choosing.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed"
check_tree "$work/prefix"

# 2. The Debian package.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") \
  >"$work/cpack.log" 2>&1 || fail "cpack -G DEB failed"
deb=$(ls "$work"/package/piecewrangler_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no piecewrangler_*.deb"
dpkg-deb -c "$deb" >"$work/contents.log" || fail "dpkg-deb -c cannot read $deb"
for file in "${expected[@]}"; do
  grep -q " \./usr/$file\$" "$work/contents.log" || fail "the package lacks /usr/$file"
done
[ "$(dpkg-deb -f "$deb" Package)" = piecewrangler ] || fail "the package is not named piecewrangler"
if [ -n "$built" ]; then
  # dpkg-shlibdeps declared what the program links: the C library at least.
  dpkg-deb -f "$deb" Depends >"$work/depends.log"
  grep -q 'libc6' "$work/depends.log" || fail "the package declares no dependency on libc6"
fi

# 3. The package installed into a scratch root with its own package database
# (which knows none of the libraries, so their dependencies were checked
# above), the program started there from another folder, and the package
# removed again without leaving anything behind.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers" \
  "$root/var/log"
touch "$root/var/lib/dpkg/status"
in_root=(dpkg --force-not-root --force-script-chrootless --root="$root"
         --log="$root/var/log/dpkg.log")
"${in_root[@]}" --force-depends -i "$deb" >"$work/dpkg_install.log" 2>&1 ||
  fail "dpkg -i into $root failed"
check_tree "$root/usr"
if [ -n "$built" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  export SDL_AUDIODRIVER=dummy
  (cd / && timeout 20 "$root/usr/bin/piecewrangler" --headless --version) \
    >"$work/version.log" 2>&1 || fail "the installed program does not start"
  [ "$(cat "$work/version.log")" = "Piecewrangler $(dpkg-deb -f "$deb" Version)" ] ||
    fail "the program tells version \"$(cat "$work/version.log")\", the package $(dpkg-deb -f "$deb" Version)"
  # Started from another folder, it finds its data in share/piecewrangler.
  data="$root/usr/share/piecewrangler"
  (cd / && timeout 20 "$root/usr/bin/piecewrangler" --headless --language eng --show-startup) \
    >"$work/startup.log" 2>&1 || fail "the installed program does not start up"
  grep -qx "startup dictionary: $data/pweng.dix" "$work/startup.log" ||
    fail "the installed program does not find its dictionary in $data (start-up looks in DataFolder)"
  grep -qx "startup puzzle: $data/sample.puz" "$work/startup.log" ||
    fail "the installed program does not find its puzzle in $data"
fi
"${in_root[@]}" -r piecewrangler >"$work/dpkg_remove.log" 2>&1 || fail "dpkg -r failed"
left=$(find "$root/usr" 2>/dev/null)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"
echo "package: ok ($(basename "$deb"))"
