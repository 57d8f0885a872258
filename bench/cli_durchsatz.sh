#!/usr/bin/env bash
# Throughput of `cgplan-cli calc --json` over 10,000 generated files.
# Usage: bench/cli_durchsatz.sh [BUILDDIR]   (a Release build with cgplan-cli, e.g. build-release/ from scripts/run)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build}/app/cgplan-cli"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for i in $(seq 0 9999); do
    cp "$root/examples/$( [ $((i % 2)) -eq 0 ] && echo Dreifach-Doppel || echo Beispiel-Trapez ).GEO" "$tmp/m$i.GEO"
done
start=$(date +%s.%N)
"$cli" calc --json "$tmp"/*.GEO > "$tmp/out.jsonl"
ende=$(date +%s.%N)
zeilen=$(wc -l < "$tmp/out.jsonl")
echo "$zeilen files in $(echo "$ende - $start" | bc -l | cut -c1-5) s"
