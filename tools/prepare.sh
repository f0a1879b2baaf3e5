#!/usr/bin/env bash
# Installs the Debian packages that are missing and configures the build. Arguments are further packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build ccache pkg-config default-jdk-headless fonts-lxgw-wenkai
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libtheora-dev libogg-dev libvorbis-dev
    nlohmann-json3-dev librsvg2-dev libcairo2-dev libpugixml-dev libwebp-dev libgtest-dev libgmock-dev
    python3 python3-numpy sox "$@")

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f build/build.ninja ]] || cmake --preset default
