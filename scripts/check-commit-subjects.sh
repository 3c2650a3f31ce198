#!/usr/bin/env bash
# Fails when a commit subject is longer than 72 characters. History from before this check is
# left as it landed: only commits made since the one that brought this script are read, on
# whichever branch they were made.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=72
since=$(git log --diff-filter=A --format=%H -- scripts/check-commit-subjects.sh | tail -n 1)
if [ -z "$since" ]; then exit 0; fi  # not committed yet
too_long=$(git log --since="$(git log -1 --format=%cI "$since")" --format='%h %s' HEAD | awk -v limit="$limit" '
  { subject = substr($0, index($0, " ") + 1) }
  length(subject) > limit { print "  " $0 " (" length(subject) ")" }')
if [ -n "$too_long" ]; then
  echo "commit subjects longer than $limit characters:" >&2
  echo "$too_long" >&2
  exit 1
fi
