#!/usr/bin/env bash
# Runs a fuzz target for a while from its seed corpus. New inputs go to a scratch corpus in the
# work directory, never into the seed corpus; a crashing input is saved there too.
# Usage: run_fuzzer.sh FUZZER SEED_CORPUS WORK_DIR SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$work/" \
    -print_final_stats=1 "$work/corpus" "$seeds"
