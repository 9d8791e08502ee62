#!/usr/bin/env bash
# Configures and builds into ./build, or $VELMORA_BUILD_DIR (ccache keeps rebuilds short).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_BASEDIR="$PWD"
build_dir="${VELMORA_BUILD_DIR:-build}"
# VELMORA_SANITIZE=ON: AddressSanitizer and UndefinedBehaviorSanitizer (kept by the folder once set).
cmake -S . -B "$build_dir" -G Ninja -DVELMORA_BUILD_TESTS="${VELMORA_BUILD_TESTS:-ON}" \
  ${VELMORA_SANITIZE:+-DVELMORA_SANITIZE="$VELMORA_SANITIZE"} >/dev/null
# VELMORA_BUILD_TARGETS: a blank-separated list of targets to build instead of all.
targets=()
for target in ${VELMORA_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
# VELMORA_JOBS: how many compilers run at once (default: one per core).
cmake --build "$build_dir" -j "${VELMORA_JOBS:-$(nproc)}" "${targets[@]}"
