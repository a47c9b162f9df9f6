#!/usr/bin/env bash
# Runs a build command quietly: instead of a line per file, one line of progress that
# rewrites itself on a terminal (nothing when the output goes elsewhere); when the build
# fails, the compiler's messages without the progress lines, and where the whole output is.
#   scripts/quiet-build.sh LOG_FILE COMMAND [ARGUMENTS...]
set -uo pipefail
log=$1
shift
mkdir -p "$(dirname "$log")"

"$@" 2>&1 | tee "$log" | while IFS= read -r line; do
  if [ -t 2 ] && [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
    printf '\rBuilding: %s of %s steps' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
  fi
done
status=${PIPESTATUS[0]}
if [ -t 2 ]; then printf '\r\033[K' >&2; fi

if [ "$status" -ne 0 ]; then
  grep -v -E '^\[[0-9]+/[0-9]+\] ' "$log" >&2
  echo "The build failed; its whole output is in $log" >&2
fi
exit "$status"
