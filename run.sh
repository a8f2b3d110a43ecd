#!/usr/bin/env bash
# Installs what is needed, builds Quillora with its dictionary and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
quillora_install
quillora_build
exec "$QUILLORA_BUILD/bin/quillora"
