#!/usr/bin/env bash
# Fails when a commit subject is longer than 72 characters. History from before this check is
# left as it landed: only the commit that brought this script and those after it are read.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=72
since=$(git log --diff-filter=A --format=%H -- scripts/check-commit-subjects.sh | tail -n 1)
if [ -z "$since" ]; then exit 0; fi  # not committed yet
if ! git cat-file -e "$since^" 2>/dev/null; then
  echo "check-commit-subjects: history before $since is missing (shallow clone?); nothing checked" >&2
  exit 0
fi
too_long=$(git log --format='%h %s' "$since^..HEAD" | awk -v limit="$limit" '
  { subject = substr($0, index($0, " ") + 1) }
  length(subject) > limit { print "  " $0 " (" length(subject) ")" }')
if [ -n "$too_long" ]; then
  echo "commit subjects longer than $limit characters:" >&2
  echo "$too_long" >&2
  exit 1
fi
