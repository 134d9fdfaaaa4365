#!/usr/bin/env bash
# The program carries Debian's usual hardening, as lintian checks it: a position-independent
# executable, read-only relocations bound at start (full RELRO), a stack protector and fortified C
# library calls.
#   hardening.sh PROGRAM
set -euo pipefail
program=$1
fail() { echo "FAILED: $program: $*" >&2; exit 1; }
readelf -h "$program" | grep -Eq 'Type: +DYN' || fail "not position-independent (PIE)"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "no RELRO segment"
readelf -dW "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "not bound now (-z now)"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -Eq '__[a-z_]+_chk(@|$| )' <<<"$symbols" || fail "no fortified functions"
echo "hardened: PIE, full RELRO, stack protector, fortified functions"
