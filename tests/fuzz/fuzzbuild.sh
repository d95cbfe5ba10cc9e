#!/bin/sh
# Builds the libFuzzer targets as this folder's CMakeLists.txt documents: the
# tree configured with clang, its libraries instrumented, in a temporary build
# folder of its own, and only the fuzz targets and the libraries they use.
#   tests/fuzz/fuzzbuild.sh SOURCE_FOLDER [COMPILER_LAUNCHER]
# Exits 77 (skipped) when clang++ is not installed.
set -eu
src=$1
launcher=${2:-}
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is not installed: the fuzz targets cannot be built"
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/bqfuzzbuild.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
# the compiler cache keys on the build folder's paths relative to it, so that
# a run in a new temporary folder finds what the last one compiled
export CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=true
cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
    -DBQ_BUILD_FUZZERS=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
targets="fuzz_returnfile fuzz_tddrequest fuzz_replies"
# shellcheck disable=SC2086
cmake --build "$work" --target $targets -- -j "${BQ_FUZZ_BUILD_JOBS:-4}"
# each target starts and runs a few inputs, with the temporary folder as its home
mkdir "$work/home"
for t in $targets; do
    mkdir "$work/corpus-$t"
    HOME="$work/home" XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" \
        "$work/bin/$t" -runs=16 -seed=1 "$work/corpus-$t" >"$work/$t.out" 2>&1 \
        || { cat "$work/$t.out"; echo "$t did not run"; exit 1; }
done
echo "built and ran: $targets"
