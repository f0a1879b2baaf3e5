#!/usr/bin/env bash
# Builds the game and opens it.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
cmake --build build --target yeguiren
exec build/yeguiren
