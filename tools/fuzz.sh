#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/) with clang in build-fuzz/ and runs each for a while on
# a copy of its seed corpus (tests/fuzz/corpus/<target>/), then prints, per target, the inputs tried,
# the coverage reached and whether it stayed clean. A crash leaves its input in build-fuzz/findings/.
#   tools/fuzz.sh [seconds per target, default 600] [target ...]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
jobs="${FUZZ_JOBS:-$(( $(nproc) > 2 ? $(nproc) - 1 : 1 ))}"

command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang"; exit 1; }
cmake -S . -B build-fuzz -G Ninja -DQB_FUZZ=ON -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
cmake --build build-fuzz --parallel "$(nproc)" >build-fuzz/build.log 2>&1 || { tail -30 build-fuzz/build.log; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in build-fuzz/tests/fuzz/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f")"); done
fi

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/findings build-fuzz/logs
status=0
printf '%-26s %12s %8s %s\n' target executions coverage result
for t in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/${t#fuzz_}"
  work="build-fuzz/corpus/${t#fuzz_}"
  mkdir -p "$work"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$work"/ 2>/dev/null
  log="build-fuzz/logs/$t.log"
  # Several workers share the corpus folder; the run ends after the given time.
  "build-fuzz/tests/fuzz/$t" "$work" -max_total_time="$seconds" -fork="$jobs" -ignore_crashes=0 \
    -max_len=262144 -rss_limit_mb=2048 -timeout=10 -artifact_prefix="build-fuzz/findings/$t-" >"$log" 2>&1
  rc=$?
  execs=$(grep -oE 'exec/s: [0-9]+|execs: [0-9]+|total execs: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$')
  runs=$(grep -oE '#[0-9]+' "$log" | tail -1 | tr -d '#')
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+')
  if [ $rc -eq 0 ] && ! grep -qE 'ERROR: (AddressSanitizer|libFuzzer)|runtime error:' "$log"; then
    result=clean
  else
    result="FOUND (see $log and build-fuzz/findings/)"; status=1
  fi
  printf '%-26s %12s %8s %s\n' "$t" "${runs:-${execs:-?}}" "${cov:-?}" "$result"
done
exit $status
