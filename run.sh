#!/usr/bin/env bash
# Installs what is needed, builds Quillora with its dictionary and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
quillora_install
quillora_configure
# The program and its dictionary only; ./test.sh builds the tests.
cmake --build "$QUILLORA_BUILD" -j "$(nproc)" --target quillora dictionary
exec "$QUILLORA_BUILD/bin/quillora"
