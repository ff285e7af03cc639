#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go on to ctest.
# With --sanitize first: builds build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang when installed, so that the fuzz targets build there too;
# no benchmarks) and runs every test there; any sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ "${1:-}" = "--sanitize" ]; then
    shift
    source scripts/sanitize-env.sh
    scripts/build.sh build-sanitize "${sanitize_cmake_options[@]}"
    cd build-sanitize
    # Two at a time: the instrumented tests are slow, and this machine has the memory for two.
    set -- -j2 "$@"
else
    scripts/build.sh
    cd build
fi
ctest --output-on-failure --timeout 600 "$@"
