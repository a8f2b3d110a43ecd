#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
quillora_install
quillora_build
cd "$QUILLORA_BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
