#!/bin/sh
# Installs what is missing, builds the program and starts it.
set -e
cd "$(dirname "$0")"
./tools/deps.sh
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUELDAR_TESTS=OFF >/dev/null
# Only the program and its headless driver: the tests and benchmarks are test.sh's.
cmake --build build -j "$JOBS" --target queldar solve_file
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec build/bin/queldar "$@"
fi
# No desktop: the windows cannot be shown. Solve the example problem headless instead.
echo "QUELDAR is a desktop program and needs a display (DISPLAY or WAYLAND_DISPLAY is not set)."
EXAMPLE=examples/cantilever-sand.dat
[ -f "$EXAMPLE" ] || EXAMPLE=$(ls examples/*.dat 2>/dev/null | head -n 1)
if [ -z "$EXAMPLE" ]; then
  echo "No example problem found in examples/."
  exit 1
fi
REPORT="${TMPDIR:-/tmp}/queldar-example-report.txt"
echo "Solving $EXAMPLE headless with build/bin/solve_file:"
STATUS=0
build/bin/solve_file --summary "$EXAMPLE" "$REPORT" || STATUS=$?
echo
if [ "$STATUS" -eq 0 ]; then
  echo "Full report: $REPORT"
else
  echo "The solution stopped (status $STATUS); the messages above say why."
  [ -f "$REPORT" ] && echo "Report so far: $REPORT"
fi
