#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/, runs the seed corpus of each as
# a regression, then fuzzes each for a bounded time. Any finding (crash, sanitizer report, leak,
# timeout) fails the script; the input is left in build-fuzz/findings/ to become a corpus file
# and a test row.
#   scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/install-packages.sh

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C build-fuzz

findings=build-fuzz/findings
mkdir -p "$findings"
for target in number_text ini_model settings_chain kept_and_lesson lesson_map; do
  binary="build-fuzz/fuzz_${target}"
  seeds="fuzz/corpus/${target}"
  work="build-fuzz/corpus/${target}"
  mkdir -p "$work"
  echo "== ${target}: seed corpus"
  "$binary" -runs=0 "$seeds"
  echo "== ${target}: fuzzing for ${seconds} s"
  # A new corpus folder first, so the seeds in the repository stay as they are.
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
    -artifact_prefix="$findings/${target}-" -print_final_stats=1 "$work" "$seeds"
done
echo "No findings."
