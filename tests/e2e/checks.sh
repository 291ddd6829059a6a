# shellcheck shell=bash
# Sourced by the tests written in bash: check WHAT EXPECTED ACTUAL says ok, or FAILED with both
# values, fail WHAT says FAILED, and both count the failures in $failures for the verdict at
# the end.

failures=0
check() { # check WHAT EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    echo "  expected: $(printf '%q' "$2")"
    echo "  actual:   $(printf '%q' "$3")"
    failures=$((failures + 1))
  fi
}
fail() { # fail WHAT
  echo "FAILED: $1"
  failures=$((failures + 1))
}
