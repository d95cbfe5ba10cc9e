#!/usr/bin/env bash
# The program installed as a Debian package lays it out (cmake --install --prefix /usr into a
# DESTDIR of its own): its files in place, its binaries finding their libraries in the
# program's folder only, the installed program started through its link in usr/bin
# calculating a return of every province with its plug-ins in batch mode as the built
# program does, and the report engine found from the program's folder (bqprintprobe,
# installed beside it, prints a return).
#   installcheck.sh CMAKE BUILD_DIR "ProvAB ProvBC ..."   (the plug-ins by province number)
set -euo pipefail
cmake=$1 build=$2 plugins=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr --component printprobe >>"$work/install.log"

prog=$root/usr/lib/brackenquill/bin
share=$root/usr/share

# ---- the layout
[ -x "$prog/brackenquill" ] || fail "the program is not in usr/lib/brackenquill/bin"
[ -L "$root/usr/bin/brackenquill" ] && [ "$(readlink -e "$root/usr/bin/brackenquill")" = "$(readlink -e "$prog/brackenquill")" ] \
  || fail "usr/bin/brackenquill is not a link to the program"
for p in $plugins; do
  [ -f "$prog/lib$p.so" ] || fail "the plug-in lib$p.so is not beside the program"
done
# the engine's class path: itext13.jar and mr.jar in the program's folder
[ "$(readlink -e "$prog/mr.jar")" = "$(readlink -e "$share/brackenquill/java/mr.jar")" ] \
  || fail "mr.jar beside the program is not the one of usr/share/brackenquill/java"
[ -f "$(readlink -e "$prog/itext13.jar")" ] || fail "itext13.jar beside the program does not lead to iText"
# the help pages where the return window looks for them: the program's folder/../help
[ -f "$prog/../help/bkqx_start.html" ] || fail "the help pages are not found from the program's folder"
[ "$(readlink -e "$prog/../help")" = "$(readlink -e "$share/brackenquill/help")" ] \
  || fail "the help pages are not those of usr/share/brackenquill/help"
grep -qx 'Exec="brackenquill" %u' "$share/applications/brackenquill2024.desktop" \
  || fail "the desktop entry does not run brackenquill"
grep -q 'MimeType=application/x-brackenquill2024;' "$share/applications/brackenquill2024.desktop" \
  || fail "the desktop entry does not open return files"
grep -q '<glob pattern="\*.r24"' "$share/mime/packages/brackenquill2024.xml" \
  || fail "the return-file type does not name *.r24"
for kind in apps mimetypes; do
  [ -f "$share/icons/hicolor/48x48/$kind/application-x-brackenquill2024.png" ] || fail "no $kind icon"
done
# nothing of the tests, the benchmarks or the build outside the package's folders
extra=$(cd "$root" && find . ! -type d | grep -v -e '^\./usr/lib/brackenquill/' -e '^\./usr/share/brackenquill/' \
  -e '^\./usr/bin/brackenquill$' -e '^\./usr/share/applications/' -e '^\./usr/share/mime/packages/' \
  -e '^\./usr/share/icons/hicolor/' || true)
[ -z "$extra" ] || fail "files outside the package's folders: $extra"
tests=$(cd "$prog" && ls | grep -e '^tst_' -e '^bench_' || true)
[ -z "$tests" ] || fail "tests or benchmarks installed: $tests"
# every binary finds its libraries in its own folder only
for f in "$prog"/*; do
  [ ! -L "$f" ] && readelf -h "$f" >/dev/null 2>&1 || continue
  runpath=$(readelf -d "$f" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
  [ "$runpath" = '$ORIGIN' ] || fail "$(basename "$f") has the library path '$runpath', not \$ORIGIN"
done

# ---- the installed program, started through its link, in a home of its own
home=$work/home
mkdir -p "$home/.runtime"
chmod 700 "$home/.runtime"
run() {
  env -u LD_LIBRARY_PATH HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/.runtime" \
    QT_QPA_PLATFORM=offscreen "$@"
}
# a single person of each province (its number: the plug-in's place in the list) with a T4
returns=$work/returns
mkdir -p "$returns"
number=1
for p in $plugins; do
  cat >"$work/p.json" <<EOF
{"persons": [{"firstName": "Ann", "lastName": "Lee", "sin": "046454286", "birthDate": "1980-05-17",
  "province": $number, "maritalStatus": 5,
  "slips": [{"type": 1, "fields": {"Province": $number, "Box14": 50000, "Box22": 6000}}]}]}
EOF
  run "$build/bin/bqreturntool" build "$work/p.json" "$returns/$p.r24" >/dev/null
  echo "$p.r24" >>"$returns/list.txt"
  number=$((number + 1))
done
mkdir -p "$work/installed" "$work/built"
(cd "$work/installed" && run "$root/usr/bin/brackenquill" printresult "$returns/" "$returns/list.txt") \
  || fail "the installed program's batch calculation ended with status $?"
(cd "$work/built" && run "$build/bin/brackenquill" printresult "$returns/" "$returns/list.txt")
for p in $plugins; do
  grep -A1 -x "$p.r24" "$work/installed/taxresult.txt" | grep -q '^\[Total Income\]=50000.00 ' \
    || fail "the installed program did not calculate the return of $p"
done
cmp -s "$work/installed/taxresult.txt" "$work/built/taxresult.txt" \
  || fail "the installed program's results differ from the built program's: $(diff "$work/installed/taxresult.txt" "$work/built/taxresult.txt")"

# ---- the report engine, found from the installed program's folder
mkdir -p "$work/pdf"
first=${plugins%% *}
probe=$(run "$prog/bqprintprobe" --kind 1 --out "$work/pdf" "$returns/$first.r24") \
  || fail "bqprintprobe beside the installed program made no PDF: $probe"
grep -q '^load 0$' <<<"$probe" || fail "the installed report engine did not load: $probe"
pdf=$(sed -n 's/^job 0 //p' <<<"$probe")
[ -n "$pdf" ] && [ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "no PDF printed by the installed report engine: $probe"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures; the install:"
  cat "$work/install.log"
  exit 1
fi
echo "installed, laid out and run: $(grep -c . "$work/install.log") install lines, $(wc -l <"$returns/list.txt") returns"
