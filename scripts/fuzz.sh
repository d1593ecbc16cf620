#!/usr/bin/env bash
# Builds the fuzz targets of the program's two file readers (the data table and the
# presets file) with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs both at once for the given number of seconds, each from its seeds in
# tests/fuzz/seeds-<target>. Exits 77 (a skip to ctest) when clang or its fuzzer
# runtime is not installed; any finding fails with the input kept in OUT.
#   scripts/fuzz.sh [SECONDS] [OUT]
set -euo pipefail
RUN_SECONDS=${1:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${2:-$ROOT/build/fuzz}
CXX=${FUZZ_CXX:-clang++}
FLAGS=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer -I"$ROOT/src")

if ! command -v "$CXX" >/dev/null 2>&1; then
  echo "fuzz: skipped, $CXX is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
mkdir -p "$OUT"
probe="$OUT/probe.cpp"
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n' >"$probe"
if ! "$CXX" "${FLAGS[@]}" "$probe" -o "$OUT/probe" >/dev/null 2>&1; then
  echo "fuzz: skipped, clang's fuzzer runtime is missing (libclang-rt-dev)"
  exit 77
fi

# build TARGET SOURCES...: tests/fuzz/fuzz_TARGET.cpp with the core sources it reads.
build() {
  local target=$1
  shift
  "$CXX" "${FLAGS[@]}" -Wall -Wextra -Wpedantic "$ROOT/tests/fuzz/fuzz_$target.cpp" "${@/#/$ROOT/}" \
    -o "$OUT/fuzz_$target"
}
build datatable src/core/tableformat.cpp src/core/numbertext.cpp
build presets src/core/presets.cpp

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# New finds go into OUT/corpus-TARGET; the seeds in the repository are only read.
run() {
  local target=$1
  mkdir -p "$OUT/corpus-$target"
  "$OUT/fuzz_$target" -max_total_time="$RUN_SECONDS" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$OUT/$target-" \
    "$OUT/corpus-$target" "$ROOT/tests/fuzz/seeds-$target" >"$OUT/fuzz_$target.log" 2>&1
}

status=0
run datatable &
datatable=$!
run presets &
presets=$!
wait "$datatable" || status=1
wait "$presets" || status=1
for target in datatable presets; do
  echo "== fuzz_$target"
  if [ "$status" -ne 0 ]; then cat "$OUT/fuzz_$target.log"; else grep -E '^(stat::|Done)' "$OUT/fuzz_$target.log" || true; fi
done
exit "$status"
