#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Extra arguments go to the game
# (for example --headless, --scene GamePlay, --script FILE; see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAMPAGE_TESTS=OFF -DRAMPAGE_BENCH=OFF >/dev/null
scripts/quiet-build.sh build/build.log cmake --build build --target dinorampage
# Where there is no display to open the window on, the bot plays City level 1 headless, so
# the game shows what it does on any machine.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: the autoplay bot plays City level 1 headless instead."
  exec build/app/dinorampage --headless --autoplay --scene GamePlay
fi
exec build/app/dinorampage "$@"
