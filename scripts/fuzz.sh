#!/usr/bin/env bash
# Runs every fuzz target (tests/fuzz) for SECONDS each (default 60) on a temporary copy of its
# seeds, after building them in build-sanitize/ when needed (they need clang). Exits 1 naming
# the target and the input that crashed it, kept in build-sanitize/fuzz-crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/deps.sh
source scripts/sanitize-env.sh
if ! command -v clang++ >/dev/null; then
    echo "Fuzz targets need clang." >&2
    exit 1
fi
targets=()
for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
BUILD_TARGETS="${targets[*]}" scripts/build.sh build-sanitize "${sanitize_cmake_options[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes=$PWD/build-sanitize/fuzz-crashes
mkdir -p "$crashes"
failed=0
for target in "${targets[@]}"; do
    corpus=$work/$target
    artifacts=$work/$target-crashes
    mkdir -p "$corpus" "$artifacts"
    cp tests/fuzz/seeds/"$target"/* "$corpus"/
    echo "== $target: ${seconds} s"
    # A single input that runs longer than 30 s counts as a fault (a hang) too; one input
    # takes about a second at most, under load a few.
    if ! build-sanitize/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=30 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" \
        >"$work/$target.log" 2>&1; then
        tail -n 60 "$work/$target.log" >&2
        for file in "$artifacts"/*; do
            [ -e "$file" ] || continue
            cp "$file" "$crashes/$target-$(basename "$file")"
            echo "FEL: $target kraschade på $crashes/$target-$(basename "$file")" >&2
        done
        echo "FEL: $target hittade ett fel (logg ovan)" >&2
        failed=1
    else
        grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$work/$target.log" | tail -n 1
    fi
done
exit "$failed"
