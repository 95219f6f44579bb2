#!/bin/sh
# Checks that the dictionary sources (eng.txt, cas.txt, cat.txt, ...) stay in step.
#
#   check_lang.sh [DIR]       DIR defaults to the folder of this script
#
# Every file must hold the same entries (TIP ID ATM CTX) in the same order, with the
# same printf conversions in each text as eng.txt. Plural entries (context 64) are the one
# exception: "cas" and "cat" build a missing plural from the singular by rule, so they
# carry a plural entry only where the rule gives the wrong word, while every other
# language (English) needs the plural of every label spelled out. Also checked: line syntax and ranges,
# escapes, duplicates, "#t,n" references, Windows-1252 encodability, and that no
# control caption holds a middle dot (the button painter draws it as a blank).
# Exits 1 and names FILE:LINE for every fault found.

dir=${1:-$(dirname "$0")}
# English first: the other files are compared with the first one.
set -- "$dir"/eng.txt
for f in "$dir"/???.txt; do
    [ "$f" = "$dir/eng.txt" ] || set -- "$@" "$f"
done
if [ ! -f "$1" ]; then
    echo "check_lang: $dir/eng.txt not found" >&2
    exit 1
fi

status=0
for f in "$@"; do
    if ! iconv -f UTF-8 -t CP1252 "$f" >/dev/null 2>&1; then
        echo "$f: error: text that Windows-1252 cannot hold (iconv -f UTF-8 -t CP1252 shows where)" >&2
        status=1
    fi
done

awk '
function fail(msg) { printf "%s:%d: error: %s\n", FILENAME, FNR, msg > "/dev/stderr"; bad = 1 }
function int16(s) { return s ~ /^-?[0-9]+$/ && s + 0 >= -32768 && s + 0 <= 32767 }
function lang_of(path,   n, parts) {
    n = split(path, parts, "/")
    return substr(parts[n], 1, 3)
}
function has_plural_rule(lang) { return lang == "cas" || lang == "cat" }
# The printf conversions of a text, in order, e.g. "%s %i".
function conversions(text,   out, rest) {
    gsub(/%%/, "", text)
    out = ""
    while (match(text, /%[-+ #0]*[0-9*]*(\.[0-9*]+)?(hh|h|ll|l|L)?[diouxXeEfgGcspn]/)) {
        out = out " " substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
    }
    if (text ~ /%/) out = out " %?"
    return out
}
function check_escapes(text,   rest) {
    rest = text
    while (match(rest, /\\/)) {
        rest = substr(rest, RSTART + 1)
        if (rest ~ /^[nrt\\]/) { rest = substr(rest, 2); continue }
        if (rest ~ /^x[0-9A-Fa-f][0-9A-Fa-f]/) { rest = substr(rest, 4); continue }
        fail("bad escape \\" substr(rest, 1, 1))
        return
    }
}

FNR == 1 {
    nfiles++
    file[nfiles] = FILENAME
    lang[nfiles] = lang_of(FILENAME)
    if ($0 ~ /^@version[ \t]+[0-9]+[ \t]*$/) next
}
/^[ \t]*$/ || /^[ \t]*;/ { next }
{
    eq = index($0, "=")
    if (eq == 0) { fail("missing \"=\""); next }
    head = substr($0, 1, eq - 1)
    text = substr($0, eq + 1)
    if (substr(text, 1, 1) == " ") text = substr(text, 2)
    gsub(/^[ \t]+|[ \t]+$/, "", head)
    n = split(head, f, /[ \t]+/)
    if (n < 2 || n > 4) { fail("expected TIP ID [ATM [CTX]] before \"=\""); next }
    for (i = 1; i <= n; i++) if (!int16(f[i])) { fail("\"" f[i] "\" is not a 16-bit number"); next }
    if (f[1] < 1 || f[1] > 5) { fail("type " f[1] " is not 1 to 5"); next }
    atm = n >= 3 ? f[3] + 0 : 0
    ctx = n >= 4 ? f[4] + 0 : 0
    addr = (f[1] + 0) " " (f[2] + 0) " " atm " " ctx
    check_escapes(text)

    key = nfiles SUBSEP addr
    if (key in seen) { fail("entry " addr " also on line " seen[key]); next }
    seen[key] = FNR
    where[key] = FILENAME ":" FNR
    conv[key] = conversions(text)
    if (text ~ /^#/) ref[key] = text
    if (f[1] == 4 && ctx == 0 && index(text, "\302\267")) fail("control caption with a middle dot")

    if (ctx == 64) {
        plural[key] = 1
        anyplural[addr] = 1
    } else {
        count[nfiles]++
        order[nfiles, count[nfiles]] = addr
    }
}

END {
    for (k = 1; k <= nfiles; k++) {
        # References must name an entry of the same file.
        for (key in ref) {
            split(key, kp, SUBSEP)
            if (kp[1] != k) continue
            if (ref[key] !~ /^#[1-5],-?[0-9]+$/) {
                print where[key] ": error: malformed reference " ref[key] > "/dev/stderr"; bad = 1
                continue
            }
            split(substr(ref[key], 2), rp, ",")
            target = k SUBSEP (rp[1] + 0) " " (rp[2] + 0) " 0 0"
            if (!(target in seen)) {
                print where[key] ": error: reference " ref[key] " names no entry" > "/dev/stderr"; bad = 1
            }
        }
        # A plural needs its singular; a language without a plural rule needs every plural.
        for (addr in anyplural) {
            split(addr, ap, " ")
            single = ap[1] " " ap[2] " " ap[3] " 0"
            key = k SUBSEP addr
            if ((key in plural) && !((k SUBSEP single) in seen)) {
                print where[key] ": error: plural without singular " single > "/dev/stderr"; bad = 1
            }
        }
        # Without a plural rule every label needs its plural spelled out.
        if (has_plural_rule(lang[k])) continue
        for (key in where) {
            split(key, kp, SUBSEP)
            split(kp[2], ap, " ")
            if (kp[1] != k || ap[1] != 2 || ap[4] != 0) continue
            if (!((k SUBSEP ap[1] " " ap[2] " " ap[3] " 64") in seen)) {
                print where[key] ": error: label without plural (no plural rule for \"" lang[k] "\")" > "/dev/stderr"; bad = 1
            }
        }
    }
    # Same entries in the same order, with the same conversions, as the first file.
    for (k = 2; k <= nfiles; k++) {
        n = count[1] > count[k] ? count[1] : count[k]
        for (i = 1; i <= n; i++) {
            a = order[1, i]; b = order[k, i]
            if (a != b) {
                printf "%s: error: entry %d is \"%s\" (%s), but \"%s\" in %s (%s)\n", file[k], i,
                    b == "" ? "none" : b, b == "" ? "end" : where[k SUBSEP b],
                    a == "" ? "none" : a, file[1], a == "" ? "end" : where[1 SUBSEP a] > "/dev/stderr"
                bad = 1
                break
            }
        }
        for (key in conv) {
            split(key, kp, SUBSEP)
            if (kp[1] != k || !((1 SUBSEP kp[2]) in conv)) continue
            if (conv[key] != conv[1 SUBSEP kp[2]]) {
                printf "%s: error: conversions \"%s\" differ from \"%s\" in %s\n", where[key],
                    conv[key], conv[1 SUBSEP kp[2]], where[1 SUBSEP kp[2]] > "/dev/stderr"
                bad = 1
            }
        }
    }
    if (bad) exit 1
    printf "check_lang: %d files in step, %d entries each (plurals aside)\n", nfiles, count[1]
}
' "$@" || status=1

exit $status
