#!/usr/bin/env bash
# Builds the data-table fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for the given number of seconds from the
# seed tables in tests/fuzz/seeds. Exits 77 (a skip to ctest) when clang or its
# fuzzer runtime is not installed; any finding fails with the input kept in OUT.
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
mkdir -p "$OUT/corpus"
probe="$OUT/probe.cpp"
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n' >"$probe"
if ! "$CXX" "${FLAGS[@]}" "$probe" -o "$OUT/probe" >/dev/null 2>&1; then
  echo "fuzz: skipped, clang's fuzzer runtime is missing (libclang-rt-dev)"
  exit 77
fi

"$CXX" "${FLAGS[@]}" -Wall -Wextra -Wpedantic \
  "$ROOT/tests/fuzz/fuzz_datatable.cpp" "$ROOT/src/core/tableformat.cpp" "$ROOT/src/core/numbertext.cpp" \
  -o "$OUT/fuzz_datatable"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# New finds go into OUT/corpus; the seeds in the repository are only read.
exec "$OUT/fuzz_datatable" -max_total_time="$RUN_SECONDS" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$OUT/" \
  "$OUT/corpus" "$ROOT/tests/fuzz/seeds"
