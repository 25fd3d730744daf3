#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (the repo's .clang-format) makes
# of it, and names each such file.
#   scripts/check-format.sh [source root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
format="${CLANG_FORMAT:-clang-format}"
command -v "$format" >/dev/null || { echo "check-format: $format not found (scripts/install-deps.sh format)"; exit 2; }

status=0
while IFS= read -r -d '' file; do
  if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "$file: not formatted (run: $format -i $file)"
    status=1
  fi
done < <(git ls-files -z -- '*.h' '*.cpp')

if [[ $status -eq 0 ]]; then echo "format: every C++ file is as clang-format writes it"; fi
exit $status
