#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every one of them for a bounded time, all at once, from a copy of its
# seeds. A crash or a failed property fails the run and prints the input.
# Usage: tests/fuzz/run.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
build=${2:-build-fuzz}
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DPEMBELIAN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=()
for src in tests/fuzz/fuzz_*.cpp; do
  t=$(basename "$src" .cpp)
  targets+=("$t")
  mkdir -p "$work/$t/corpus" "$work/$t/found"
  cp tests/fuzz/corpus/"$t"/* "$work/$t/corpus/"
  opts=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$work/$t/found/")
  [ -f "tests/fuzz/$t.dict" ] && opts+=(-dict="tests/fuzz/$t.dict")
  ( set +e; "$build/tests/fuzz/$t" "${opts[@]}" "$work/$t/corpus" >"$work/$t/log" 2>&1
    echo $? >"$work/$t/rc" ) &
done
wait

failed=0
bad=0
for t in "${targets[@]}"; do
  rc=$(cat "$work/$t/rc")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log" | tail -1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$t/log" | tail -1)
  if [ "$rc" = 0 ]; then
    echo "$t: ${runs:-?} runs in ${secs:-?} s ($(( ${runs:-0} / ${secs:-1} )) exec/s), no failure"
    continue
  fi
  failed=1
  bad=$((bad + 1))
  echo "$t: FAILED (exit $rc)"
  grep -E -A40 'PROPERTY FAILED|ERROR: |runtime error' "$work/$t/log" | head -80 || tail -40 "$work/$t/log"
  for f in "$work/$t/found"/*; do
    [ -f "$f" ] || continue
    echo "input $(basename "$f") ($(stat -c %s "$f") bytes), base64:"
    base64 -w0 "$f"; echo
    echo "replay: $build/tests/fuzz/$t <file holding that input>"
  done
done
echo "fuzz: $(( ${#targets[@]} - bad )) passed, $bad failed"
exit $failed
