#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play. Quiet and quick when
# everything is already there; asks apt-get only for what is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libglm-dev libfmt-dev nlohmann-json3-dev libsqlite3-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libopenal-dev libasound2-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libgles2 libpng-dev zlib1g-dev
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
