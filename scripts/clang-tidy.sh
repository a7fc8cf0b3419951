#!/usr/bin/env bash
# Runs clang-tidy, with the checks that .clang-tidy chooses (and says why), over the source files under
# src/, with the flags of a configured and built folder. Any finding fails: the findings are printed
# and the exit status is 1.
# Usage: scripts/clang-tidy.sh [build-folder] [file...]
#   Without files: every .cpp under src/ but those that .clang-tidy-pending still lists (files whose
#   findings are not fixed yet; a file leaves the list once it is clean, and a new file is never on it).
# The build folder must hold compile_commands.json (the project exports it) and the generated forms and
# meta-object code, so run it after a build. It costs about 5 s of processor time per file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "missing $database: configure and build first"; exit 1; }

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files 'src/*.cpp' | grep -vxF -f <(grep -v '^#' .clang-tidy-pending) || true)
fi
echo "clang-tidy ($("$tidy" --version | sed -n 's/.*version \([0-9.]*\).*/\1/p')) on ${#files[@]} files"

report=$(mktemp)
trap 'rm -f "$report"' EXIT
started=$(date +%s)
status=0
# One file per run, as many runs as cores: the files differ a lot in cost, so small portions balance best.
printf '%s\n' "${files[@]}" | xargs -r -P "$(nproc)" -n 1 "$tidy" -p "$build" --quiet >"$report" 2>&1 || status=$?
echo "clang-tidy took $(($(date +%s) - started)) s"

# A header's finding comes once for every file that includes the header: count each once.
findings=$(grep -E '^[^ ].*: (warning|error): ' "$report" | sort -u || true)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    cat "$report"
    echo
    echo "clang-tidy: $(grep -c . <<<"$findings") finding(s)"
    exit 1
fi
echo "clang-tidy: no findings"
