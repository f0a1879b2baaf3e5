#!/usr/bin/env bash
# Builds everything and runs every test: plainly, and again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh clang-format xvfb xauth xdotool libgl1-mesa-dri python3

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure

cmake --preset sanitize
cmake --build build-sanitize --target unit_tests assets
# The virtual machine and the picture libraries keep memory to the end, and the slow tests and the audio lint
# add nothing here.
ctest --test-dir build-sanitize --parallel "$(nproc)" --output-on-failure --exclude-regex 'Java|Cooker|Window|QuitAnywhere|LostHintProgress|AudioLint'
