#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Extra arguments go to the game
# (for example --headless, --scene GamePlay, --script FILE; see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAMPAGE_TESTS=OFF -DRAMPAGE_BENCH=OFF >/dev/null
cmake --build build --target dinorampage
exec build/app/dinorampage "$@"
