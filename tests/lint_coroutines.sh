#!/usr/bin/env bash
# GCC 12 miscompiles two forms inside a co_await expression: a lambda (its
# captures are destroyed twice) and a braced initializer list. Both must be
# bound to a named local first. This check finds the lambda form.
set -u
root=${1:-$(dirname "$0")/..}
hits=$(grep -rnE 'co_await[^;]*\[[^]]*\]\s*(\([^)]*\))?\s*(mutable\s*)?(->[^{]*)?\{' \
  "$root/src" "$root/tests" "$root/bench" --include='*.cpp' --include='*.h' | grep -v 'lint_coroutines' || true)
if [ -n "$hits" ]; then
  echo "lambda written inside a co_await expression (bind it to a local first):"
  echo "$hits"
  exit 1
fi
echo "no lambda inside a co_await expression"
