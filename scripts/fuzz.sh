#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ for a given time each, on a fresh seed corpus made from
# content/ (scenes, prefabs, settings) and tests/scripts (scripts).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 60); TARGET among scene_loader_fuzz, script_fuzz, settings_fuzz
# (default all). FUZZ_BUILD_DIR names the build tree (default build-fuzz; configured with
# clang and RAMPAGE_FUZZ=ON when new). FUZZ_CORPUS_DIR keeps each target's corpus there from
# run to run, for soaks (default: a fresh one under the build tree). A finding (crash, leak,
# sanitizer report, an input slower than 10 s or using more than 2 GB) stops the target; its
# input is saved under BUILD/fuzz-findings/TARGET/ and the script exits 1. Each target's last
# status line (executions, coverage) is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scene_loader_fuzz script_fuzz settings_fuzz)
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=$(nproc)

if [ ! -f "$build/CMakeCache.txt" ]; then
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAMPAGE_FUZZ=ON \
    -DRAMPAGE_TESTS=OFF -DRAMPAGE_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Seeds: what the game's own files and scripts look like.
seed() {
  local target=$1 dir=$2
  rm -rf "$dir" && mkdir -p "$dir"
  case $target in
    scene_loader_fuzz)
      for f in content/scenes/*.json; do cp "$f" "$dir/scene-$(basename "$f")"; done
      # A prefab input: a scene placing "fuzz", a NUL byte, then the prefab.
      find content/prefabs -name '*.json' | while read -r f; do
        { printf '{"objects": [{"prefab": "fuzz"}]}\0'; cat "$f"; } >"$dir/prefab-$(echo "$f" | tr / _)"
      done ;;
    script_fuzz) find tests/scripts -name '*.script' | while read -r f; do cp "$f" "$dir/$(echo "$f" | tr / _)"; done ;;
    settings_fuzz) cp content/settings.json "$dir/settings.json" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  corpus=${FUZZ_CORPUS_DIR:+$FUZZ_CORPUS_DIR/$target}
  if [ -z "$corpus" ]; then
    corpus="$build/fuzz-corpus/$target"
    seed "$target" "$corpus"
  elif [ ! -d "$corpus" ]; then
    seed "$target" "$corpus"
  fi
  findings="$build/fuzz-findings/$target"
  mkdir -p "$findings"
  log="$build/fuzz-$target.log"
  echo "== $target: ${seconds}s on $(find "$corpus" -type f | wc -l) inputs"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/$target" "$corpus" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$log" 2>&1; then
    echo "$target: FINDING (input in $findings/, log in $log)"
    grep -E "ERROR|runtime error|SUMMARY" "$log" | head -5 || true
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" | tr '\n' ' ' || true
  grep -E "^#[0-9]+" "$log" | tail -1 || true
done
exit $status
