# shellcheck shell=bash
# Sourced by the tests written in bash: check WHAT EXPECTED ACTUAL says ok, or FAILED with both
# values, fail WHAT says FAILED, and both count the failures in $failures for checks_verdict,
# which ends the test.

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
# Ends the test with its verdict: all checks passed, or how many failed after the last lines of
# each LOG given, and exit code 1.
checks_verdict() { # checks_verdict NAME [LOG...]
  local name=$1 log
  shift
  if ((failures == 0)); then
    echo "$name: all checks passed"
    exit 0
  fi
  for log in "$@"; do
    echo "--- $(basename "$log")"
    tail -n 200 "$log" || true
  done
  echo "$name: $failures check(s) failed"
  exit 1
}
