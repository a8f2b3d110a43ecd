#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the suite
# as built for use, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzz run of the lookup.
# QUILLORA_FUZZ_SECONDS sets the length of the fuzz run (default 60).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
quillora_install "${QUILLORA_TEST_PACKAGES[@]}"
jobs=$(nproc)

echo "== The test suite"
quillora_build
# The X server and the window managers were installed above, so an X11 case
# that cannot start them fails rather than skips.
(cd "$QUILLORA_BUILD" && QT_QPA_PLATFORM=offscreen QUILLORA_X11_REQUIRED=1 ctest --output-on-failure -j "$jobs")

echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitized=$QUILLORA_BUILD-sanitize
quillora_build "$sanitized" -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILLORA_SANITIZE=ON -DQUILLORA_FUZZ=ON -DQUILLORA_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1
(cd "$sanitized" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== Fuzzing the lookup for ${QUILLORA_FUZZ_SECONDS:-60} s"
fuzz=$sanitized/fuzz
mkdir -p "$fuzz/corpus" "$fuzz/artifacts"
workers=$(( jobs > 1 ? jobs / 2 : 1 ))
# New inputs go to the build's own corpus; the committed seeds are only read.
if ! "$sanitized/bin/lookup_fuzz" -fork="$workers" -max_total_time="${QUILLORA_FUZZ_SECONDS:-60}" \
    -timeout=5 -max_len=16384 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz/artifacts/" "$fuzz/corpus" "$QUILLORA_ROOT/tests/fuzz/corpus" \
    >"$fuzz/log" 2>&1; then
  tail -n 60 "$fuzz/log"
  echo "The fuzzer found a failing input: $(ls "$fuzz/artifacts")" >&2
  exit 1
fi
grep -E '^#[0-9]+' "$fuzz/log" | tail -n 1
echo "Fuzz run passed; log in $fuzz/log"
