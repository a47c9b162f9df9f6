#!/usr/bin/env bash
# Installs what is missing, builds everything with clang and the sanitizers (address,
# undefined behaviour, float-to-int overflow, integer checks), runs every test, then lets the
# bot play every level on an optimised build. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# One build serves the tests and the fuzz targets (.ci/run fuzzes with it): the sanitizers
# and libFuzzer's coverage together cost the tests little, a second build much.
cmake -S . -B build-test-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DRAMPAGE_SANITIZE=ON -DRAMPAGE_FUZZ=ON -DRAMPAGE_BENCH=ON >/dev/null
cmake --build build-test-clang -j "$jobs"
# Reports exit with their own codes (3 memory, 4 undefined behaviour; docs/automation.md).
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test-clang --output-on-failure -j "$jobs"

# The bot plays every level with each dinosaur: minutes under the sanitizers, seconds on an
# optimised build of the bot and the game it plays.
cmake -S . -B build-autoplay -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAMPAGE_BENCH=OFF -DRAMPAGE_RENDER=OFF >/dev/null
cmake --build build-autoplay -j "$jobs" --target game_autoplay_tests
ctest --test-dir build-autoplay --output-on-failure -j "$jobs" -L autoplay
