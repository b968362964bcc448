#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the game needs to build and run, and
# with "test" also those of the tests, benchmarks and asset generators.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libx11-dev libepoxy-dev libgl1-mesa-dri libgl1-mesa-dev
  libpng-dev zlib1g-dev libjpeg-dev
  libfreetype-dev libfontconfig-dev fonts-liberation2 fontconfig
)
if [ "${1:-}" = test ]; then
  PACKAGES+=(
    libcairo2-dev
    googletest libgtest-dev libbenchmark-dev
    clang libclang-rt-dev
    xvfb xauth xdotool
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
