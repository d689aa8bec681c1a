#!/usr/bin/env bash
# One-off: moves the game's folders so that their nesting follows the build's layers, then rewrites
# every reference to a moved path (#include lines, CMake lists, docs). Re-runnable: a move already
# made is skipped, and the rewrites only touch paths that still name the old place, so it can be run
# again on a tree that has changed meanwhile. Nothing in the build needs this file.
#   scripts/move-folders.sh          (from anywhere inside the repository; commit what it leaves)
#
#   game/shell/{feedback,navigation,pool}  -> game/services/...   below play and match
#   game/play/Match{Host,Rig}.*            -> game/host/          above play and the pages
#   game/shell/app: the shared shell core  -> game/shell/core/    below popups, title and app
# The tests' mirrored folders move with their folders.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

FOLDER_MOVES=(
  "game/shell/feedback game/services/feedback"
  "game/shell/navigation game/services/navigation"
  "game/shell/pool game/services/pool"
  "tests/game/shell/feedback tests/game/services/feedback"
  "tests/game/shell/navigation tests/game/services/navigation"
  "tests/game/shell/pool tests/game/services/pool"
)
# Single files: "old-folder new-folder base-names...", every .h and .cpp of each name.
FILE_MOVES=(
  "game/play game/host MatchHost MatchRig"
  "game/shell/app game/shell/core AppHelper InjectionExt ResourcesLoadHelper IInjectable ShellServices"
)
# Library blocks that follow their files: "target old-CMakeLists new-CMakeLists".
BLOCK_MOVES=(
  "bingo_match_host game/play/CMakeLists.txt game/host/CMakeLists.txt"
  "bingo_shell_core game/shell/app/CMakeLists.txt game/shell/core/CMakeLists.txt"
)

say() { printf 'move-folders: %s\n' "$*"; }

move_folder() {
  local from=$1 to=$2
  if [ ! -e "$from" ]; then
    if [ -e "$to" ]; then say "already moved: $from"; else say "missing, skipped: $from"; fi
    return
  fi
  if [ -e "$to" ]; then
    say "both $from and $to exist: merge by hand" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$to")"
  git mv "$from" "$to"
  say "moved $from -> $to"
}

move_files() {
  local from=$1 to=$2
  shift 2
  local name ext
  mkdir -p "$to"
  for name in "$@"; do
    for ext in h cpp; do
      if [ -e "$from/$name.$ext" ]; then
        git mv "$from/$name.$ext" "$to/$name.$ext"
        say "moved $from/$name.$ext -> $to/"
      fi
    done
  done
}

# Prints the block of `bingo_library(<target>` in a CMakeLists.txt, with the comment lines just
# above it, from its first line to the line that closes its parenthesis.
block_lines() {
  awk -v target="$1" '
    function depth_of(s,   t) { t = s; o = gsub(/\(/, "", t); t = s; c = gsub(/\)/, "", t); return o - c }
    !inside && /^#/ { comment = comment NR " "; next }
    !inside && $0 ~ "^bingo_library\\(" target "([ \t]|$)" {
      inside = 1; depth = 0; n = split(comment, lines, " ")
      for (i = 1; i <= n; i++) if (lines[i] != "") print lines[i]
    }
    inside { print NR; depth += depth_of($0); if (depth <= 0) exit; next }
    { comment = "" }
  ' "$2"
}

move_block() {
  local target=$1 from=$2 to=$3
  if [ ! -f "$from" ] || ! grep -Eq "^bingo_library\\($target([[:space:]]|$)" "$from"; then
    if grep -Eqs "^bingo_library\\($target([[:space:]]|$)" "$to"; then
      say "already moved: $target"
    else
      say "not found, skipped: $target in $from"
    fi
    return
  fi
  local lines first last
  lines=$(block_lines "$target" "$from")
  first=$(head -n1 <<<"$lines")
  last=$(tail -n1 <<<"$lines")
  mkdir -p "$(dirname "$to")"
  if [ -s "$to" ]; then printf '\n' >>"$to"; fi
  sed -n "${first},${last}p" "$from" >>"$to"
  sed -i "${first},${last}d" "$from"
  # No blank line left at the top or bottom of the old list.
  sed -i -e '/./,$!d' "$from"
  sed -i -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$from"
  git add "$to" "$from"
  say "moved the block $target: $from -> $to"
}

# shellcheck disable=SC2086 # each entry is a list of words
for m in "${FOLDER_MOVES[@]}"; do move_folder $m; done
# shellcheck disable=SC2086
for m in "${FILE_MOVES[@]}"; do move_files $m; done
# shellcheck disable=SC2086
for m in "${BLOCK_MOVES[@]}"; do move_block $m; done

# Rewrites: every tracked text file but this script and the recorded data.
mapfile -t texts < <(git ls-files -- ':!:scripts/move-folders.sh' ':!:tests/data/**' ':!:assets/**' ':!:fuzz/corpus/**' |
  grep -E '\.(h|hpp|cpp|cmake|md|txt|json|sh)$|(^|/)CMakeLists\.txt$|^scripts/|^\.ci/' || true)
rewrite() {
  # $1: sed -E expression; applied only to the files that hold the old text ($2, a fixed string).
  local files
  files=$(printf '%s\n' "${texts[@]}" | while read -r f; do if [ -f "$f" ]; then grep -lF -- "$2" "$f" || true; fi; done)
  [ -z "$files" ] && return
  # shellcheck disable=SC2086
  sed -i -E "$1" $files
}
for m in "${FOLDER_MOVES[@]}"; do
  read -r from to <<<"$m"
  # A folder's path also stands inside its tests' mirror (tests/<path>), which moves alike.
  rewrite "s#(^|[^A-Za-z0-9_.-])${from//./\\.}/#\\1${to}/#g; s#(^|[^A-Za-z0-9_./-])${from//./\\.}([^A-Za-z0-9_/-]|$)#\\1${to}\\2#g" "$from"
done
for m in "${FILE_MOVES[@]}"; do
  read -r from to names <<<"$m"
  for name in $names; do
    # Only the file itself, with or without its ending: not its test (tests/<from>/<name>Test.cpp
    # stays where it is) nor a longer name.
    rewrite "s#(^|[^A-Za-z0-9_./-])${from//./\\.}/${name}(\\.h|\\.cpp)?([^A-Za-z0-9_]|$)#\\1${to}/${name}\\2\\3#g" "$from/$name"
  done
done

# The match core's include check also keeps out the folders that moved below and above play.
core_check=tests/game/core/check-core-layer.cmake
if [ -f "$core_check" ] && ! grep -q '"game/services/"' "$core_check"; then
  sed -i -E 's#"game/shell/"#"game/shell/" "game/services/" "game/host/"#' "$core_check"
  say "the core's include check now keeps out game/services and game/host"
fi

# New folders need a CMakeLists.txt only if a block moved there; the tests of moved folders keep
# theirs. Folders left empty by the moves are removed.
for m in "${FOLDER_MOVES[@]}" "${FILE_MOVES[@]}"; do
  read -r d _ <<<"$m"
  while [ "$d" != "." ]; do
    if [ -d "$d" ]; then
      [ -z "$(ls -A "$d")" ] || break
      rmdir "$d"
    fi
    d=$(dirname "$d")
  done
done
# Renamed includes sort differently: the tree's format puts them in order again.
git add -A -- game tests app bench fuzz docs README.md CMakeLists.txt cmake scripts ':!:scripts/move-folders.sh'
if command -v clang-format >/dev/null; then
  git diff --cached --name-only --diff-filter=AMR -- '*.h' '*.hpp' '*.cpp' | xargs -r clang-format -i
  git add -A -- game tests app bench fuzz
else
  say "no clang-format: run scripts/check-format --fix before committing" >&2
fi
say "done; review with git status, build, then commit"
