#!/bin/sh
# Instructions per headless match with the perfect bot, from callgrind: the difference between a
# run of 3N matches and one of N, divided by 2N, so that start-up and process exit cancel out.
# bingo-sim --matches plays the perfect bot on the match core alone; add --on app for the whole
# application; BOT=idle (or human, monkey) plays another bot.
#   [BOT=idle] bench/app/callgrind-per-match.sh [build/release/app/bingo-sim/bingo-sim] [N] [bingo-sim options...]
set -eu
sim=${1:-build/release/app/bingo-sim/bingo-sim}
n=${2:-5}
bot=${BOT:-perfect}
[ $# -ge 2 ] && shift 2 || shift $#
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {
    m=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$m" "$sim" --matches "$m" --threads 1 --bot "$bot" "$@" \
        >/dev/null 2>"$out/log.$m"
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$out/log.$m"
}
small=$(count "$n" "$@")
large=$(count "$((3 * n))" "$@")
echo "N=$n: $small instructions; 3N: $large instructions"
echo "per match: $(( (large - small) / (2 * n) ))"
