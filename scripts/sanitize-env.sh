# Sourced by scripts/test.sh --sanitize and scripts/fuzz.sh: the sanitizer build's configure
# options and the run-time options that make every sanitizer report fatal.
sanitize_cmake_options=(-DVEXAMAT_SANITIZE=ON -DVEXAMAT_BENCHMARKS=OFF)
if command -v clang++ >/dev/null; then
    sanitize_cmake_options+=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)
fi
sanitize_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$sanitize_root/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
