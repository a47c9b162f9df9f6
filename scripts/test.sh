#!/usr/bin/env bash
# Installs what is missing, builds everything with the address and undefined-behaviour
# sanitizers, and runs every test. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAMPAGE_SANITIZE=ON -DRAMPAGE_BENCH=ON >/dev/null
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$jobs"

# The bot plays every level with each dinosaur: minutes under the sanitizers, seconds on an
# optimised build of the bot and the game it plays.
cmake -S . -B build-autoplay -G Ninja -DCMAKE_BUILD_TYPE=Release -DRAMPAGE_BENCH=OFF -DRAMPAGE_RENDER=OFF >/dev/null
cmake --build build-autoplay -j "$jobs" --target game_autoplay_tests
ctest --test-dir build-autoplay --output-on-failure -j "$jobs" -L autoplay
