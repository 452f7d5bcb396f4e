#!/usr/bin/env bash
# The module's dynamic symbol table holds the three exports and nothing else
# that the project defines.
set -euo pipefail
defined=$(nm -D --defined-only "$1" | awk '$2 ~ /^[TDBRVW]$/ {print $3}' | grep -v -E '^(_init|_fini|_edata|_end|__bss_start)$' | sort)
expected=$(printf '%s\n' DBSync Ex_F_ProgramacaoOrdemProducao LibExit)
if [ "$defined" != "$expected" ]; then
  echo "unexpected exported symbols:"; echo "$defined"; exit 1
fi
echo "exports: $(echo $defined)"
