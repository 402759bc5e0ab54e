#!/usr/bin/env bash
# Prints again, after a ctest run in the given build directory failed, why each failed test
# failed: its test framework's failure messages and its last lines. A CI summary may keep only
# the end of a long log, where ctest names the failed tests but no longer shows their output.
set -uo pipefail
build=$1
log="$build/Testing/Temporary/LastTest.log"
failed="$build/Testing/Temporary/LastTestsFailed.log"
[ -f "$log" ] && [ -f "$failed" ] || exit 0
cut -d: -f2- "$failed" | while IFS= read -r name; do
    echo "---- why $name failed"
    awk -v name="$name" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " && substr($0, index($0, ": ") + 2) == name { inside = 1; next }
        inside && /^<end of output>$/ { exit }
        inside && started { print }
        inside && /^Output:$/ { getline; started = 1 }
    ' "$log" >"$build/Testing/Temporary/failed-output.txt"
    # Each failure message with the lines after it (its expression, values and traces), at most
    # 60 lines of them, then the test's last 12 lines.
    awk '/(: Failure|Sanitizer|runtime error:|[Aa]borted|Segmentation)/ { left = 9 } left > 0 { print; left-- }' \
        "$build/Testing/Temporary/failed-output.txt" | head -n 60
    echo "-- its last lines"
    tail -n 12 "$build/Testing/Temporary/failed-output.txt"
done
