#!/usr/bin/env bash
# The program installed as a Debian package lays it out (cmake --install --prefix /usr into a
# DESTDIR of its own): its files in place, its binaries finding their libraries in the
# program's folder only, the installed program started through its link in usr/bin
# calculating a return of every province with its plug-ins in batch mode as the built
# program does, and the report engine found from the program's folder (bqprintprobe,
# installed beside it, prints a return). Installed under umask 077, its folders are
# 0755, its files 0644 and its programs 0755. The installed program writes no desktop
# entry of the user's beside the install's own, and, its prefix made read-only, keeps
# the client letter it downloads (from the stand-in e-signature service) in the user's
# data folder and prints it from there, the install unchanged.
#   installcheck.sh CMAKE BUILD_DIR "ProvAB ProvBC ..."   (the plug-ins by province number)
set -euo pipefail
cmake=$1 build=$2 plugins=$3

work=$(mktemp -d)
fakes=
cleanup() {
  if [ -n "$fakes" ]; then
    kill "$fakes" 2>/dev/null || true
    wait "$fakes" 2>/dev/null || true
  fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
root=$work/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# a user's umask that lets no one else read: the install sets its modes itself (the
# staging folder, DESTDIR, is the packager's)
mkdir -m 755 "$root"
(umask 077
 DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log"
 DESTDIR=$root "$cmake" --install "$build" --prefix /usr --component printprobe >>"$work/install.log")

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

# ---- the modes: folders 0755, files 0644 (shared libraries and plug-ins too), programs 0755
while IFS= read -r -d '' f; do
  if [ -d "$f" ]; then want=755
  elif [[ $f != *.so ]] && readelf -h "$f" >/dev/null 2>&1; then want=755
  else want=644; fi
  mode=$(stat -c %a "$f")
  [ "$mode" = "$want" ] || fail "${f#"$root"} has the mode $mode under umask 077, not $want"
done < <(find "$root" -mindepth 1 ! -type l -print0)

# ---- the installed program, started through its link, in a home of its own
home=$work/home
mkdir -p "$home/.runtime"
chmod 700 "$home/.runtime"
# runs a program with HOME and the XDG folders in the home given
run_in() {
  local h=$1
  shift
  env -u LD_LIBRARY_PATH HOME="$h" XDG_CONFIG_HOME="$h/.config" XDG_DATA_HOME="$h/.local/share" \
    XDG_CACHE_HOME="$h/.cache" XDG_STATE_HOME="$h/.local/state" XDG_RUNTIME_DIR="$h/.runtime" \
    QT_QPA_PLATFORM=offscreen "$@"
}
run() { run_in "$home" "$@"; }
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
# the install's own desktop entry serves it: none of the user's to hide it or outlive it
userentries=$(cd "$home" && find . \( -path '*/applications/*' -o -path '*/mime/packages/*' -o -path '*/icons/*' \) -type f)
[ -z "$userentries" ] || fail "the installed program wrote the user's desktop files beside the install's own: $userentries"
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

# ---- the client letter, fetched and printed by the installed program from a prefix its user
# cannot write: read-only, and, when the test runs as root (whom file modes do not bind), the
# fetch and the print run as the user nobody
chmod -R a-w "$root"
snapshot() { (cd "$root" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort); }
snapshot >"$work/install.before"
mkfifo "$work/fakes.fifo"
"$build/bin/bqfakeservers" >"$work/fakes.fifo" 2>"$work/fakes.log" &
fakes=$!
# its lines, up to the last one it prints once every server listens
while IFS= read -r line; do
  echo "$line" >>"$work/fakes.ini"
  case $line in '# a listener'*) break ;; esac
done <"$work/fakes.fifo"
grep -q '^VantrelServer=' "$work/fakes.ini" || { echo "FAIL: the stand-in services did not start: $(cat "$work/fakes.log")"; exit 1; }
letterhome=$work/letterhome
data=$letterhome/.local/share/Brackenquill/brackenquill2024
mkdir -p "$data/run" "$letterhome/.runtime" "$work/letterpdf"
chmod 700 "$letterhome/.runtime"
cp "$(sed -n 's/^TestCAFile=//p' "$work/fakes.ini")" "$letterhome/ca.pem"
{ echo "MODEDEBUG=1"; echo "TestCAFile=$letterhome/ca.pem"; grep '^VantrelServer=' "$work/fakes.ini"; } \
  >"$data/run/gr_path.ini"
cp "$returns/$first.r24" "$letterhome/letter.r24"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 "$letterhome" "$work/letterpdf"
  chmod 711 "$work"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
letter=$(run_in "$letterhome" env JAVA_TOOL_OPTIONS=-XX:-UsePerfData "${as_user[@]}" "$prog/bqprintprobe" \
  --client-letter --user VantrelEmail=preparer@example.com --user VantrelPswd=s3cret --mask 0x24 \
  --out "$work/letterpdf" "$letterhome/letter.r24" 2>&1) || fail "the installed program's fetch and print failed: $letter"
grep -q '^letter 100$' <<<"$letter" || fail "the installed program did not download the client letter: $letter"
for f in pdf/t1_clientletter_own.pdf xml/t1_clientletter_own.xml; do
  [ -f "$data/$f" ] || fail "the downloaded $f is not in the user's data folder: $(cd "$letterhome" && find . -type f)"
done
pdf=$(sed -n 's/^job 0 //p' <<<"$letter")
printed=$([ -n "$pdf" ] && pdftotext "$pdf" - 2>&1 || true)
grep -q 'Client letter of the preparer' <<<"$printed" \
  || fail "the installed program did not print the downloaded client letter: $letter"
snapshot | cmp -s - "$work/install.before" \
  || fail "the install changed: $(snapshot | diff "$work/install.before" - | head -20)"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures; the install:"
  cat "$work/install.log"
  exit 1
fi
echo "installed, laid out and run: $(grep -c . "$work/install.log") install lines, $(wc -l <"$returns/list.txt") returns"
