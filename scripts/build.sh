#!/usr/bin/env bash
# Configures and builds Vexamat (programs, default data folder, tests, benchmarks).
# Usage: scripts/build.sh [BUILD_DIR [CMAKE_OPTION...]]; BUILD_DIR defaults to build/, the
# options go to the configure step (scripts/test.sh --sanitize builds build-sanitize/ so).
# BUILD_TARGETS, when set, names the only targets to build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
launcher=()
if command -v ccache >/dev/null; then
    # Paths taken relative to the project, so that another clone of it reuses what this one
    # compiled.
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
targets=()
for t in ${BUILD_TARGETS:-}; do
    targets+=(--target "$t")
done
cmake --build "$build_dir" "${targets[@]}"
