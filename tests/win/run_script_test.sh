#!/usr/bin/env bash
# run_script_test.sh ROOT: ./run filters a file through a real DLL, and each way of failing says so in one line.
set -euo pipefail
run=$1/run
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# One float pixel of 4, 4, 4, which Toprava brings to 1, 1, 1.
printf 'PF\n1 1\n-1.0\n\0\0\200\100\0\0\200\100\0\0\200\100' >"grey é.pfm"
printf 'PF\n1 1\n-1.0\n\0\0\200\77\0\0\200\77\0\0\200\77' >white.pfm
echo old >out.pfm
"$run" Toprava "grey é.pfm" out.pfm --ok
cmp out.pfm white.pfm

DISPLAY='' "$run" Exponential white.pfm out.png
[[ $(head -c 4 out.png | tail -c 3) == PNG ]]

refuses() {
  local said
  if said=$("$run" "$2" "$3" out.pfm --ok 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    echo "expected a failure with one line about '$1', got: $said"
    exit 1
  fi
  cmp out.pfm white.pfm
}
refuses "no plug-in Nothing" Nothing white.pfm
refuses "cannot read missing.png" Ratora missing.png
refuses "Sorvaly takes no 32-bit images" Sorvaly white.pfm
