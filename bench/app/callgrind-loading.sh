#!/bin/sh
# What loading costs a one-match bingo-sim process, before and after, from one run: for
# bingo-sim-eager (every library mapped at start) and bingo-sim, the libraries the loader
# initialises (LD_DEBUG=libs) and, from callgrind, the instructions outside main (the loader,
# library and static constructors, exit) and the dynamic loader's relocation at start (_dl_start).
#   bench/app/callgrind-loading.sh [build/release] [bingo-sim options...]
set -eu
build=${1:-build/release}
[ $# -ge 1 ] && shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ $# -eq 0 ] && set -- --seed 1
printf '%-16s %10s %18s %18s %18s\n' program libraries "whole process" "outside main" "_dl_start"
for sim in "$build/bench/bingo-sim-eager" "$build/app/bingo-sim/bingo-sim"; do
    name=$(basename "$sim")
    libs=$(LD_DEBUG=libs "$sim" "$@" 2>&1 >/dev/null | grep -c 'calling init:')
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$name" "$sim" "$@" >/dev/null 2>"$out/log.$name"
    callgrind_annotate --inclusive=yes "$out/cg.$name" >"$out/annotate.$name" 2>/dev/null
    total=$(sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' "$out/annotate.$name" | tr -d ,)
    main=$(sed -n 's/^ *\([0-9,]*\) .*:main \[.*/\1/p' "$out/annotate.$name" | head -1 | tr -d ,)
    start=$(sed -n 's/^ *\([0-9,]*\) .*rtld.c:_dl_start \[.*/\1/p' "$out/annotate.$name" | head -1 | tr -d ,)
    printf '%-16s %10s %18s %18s %18s\n' "$name" "$libs" "$total" "$((total - main))" "$start"
done
