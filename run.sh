#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh
VELMORA_BUILD_TESTS=OFF ./scripts/build.sh
exec ./build/velmora/velmora "$@"
