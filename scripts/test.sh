#!/usr/bin/env bash
# Sets up the machine, checks that the generated tables match their generators, builds everything
# and runs every test, each benchmark once briefly, each fuzz target for a few seconds on its
# corpus, and the formatting check. Under CI the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer and warnings are errors, and the optimised build without them that
# musicians run is built and tested too, under glibc's heap checks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --tests

# The tests run inside a D-Bus session bus, as the program does on a musician's desktop. Without
# one, Qt's X11 support asking the session bus for a global menu bar makes libdbus start a bus for
# the display from a fork of the test program, and that child, which allocates before it runs the
# launcher, deadlocks on an allocator lock another thread held at the fork under glibc's heap
# checks (their allocator has no handlers for fork).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "$root/scripts/test.sh" "$@"
fi

echo "== generated tables"
# The generators run on a copy of the source tree; a committed table that they would write
# differently (edited by hand, or left behind by a changed generator) fails the check.
copy=$(mktemp -d)
trap 'for p in "${release_pid:-}" "${tsan_pid:-}"; do if [ -n "$p" ]; then kill -- -"$p" 2>/dev/null || true; fi; done; rm -rf "$copy"' EXIT
cd "$root"
sources=$(git ls-files 2>/dev/null || find . -path ./build\* -prune -o -path ./.git -prune -o -type f -print)
echo "$sources" | xargs cp --parents -t "$copy"
"$copy/tools/regenerate.sh" >/dev/null
stale=$(cd "$copy" && find . -type f | sed 's|^\./||' | while read -r f; do
    cmp -s "$f" "$root/$f" || echo "$f"
done)
if [ -n "$stale" ]; then
    echo "generated files differ from their generators (run tools/regenerate.sh):"
    echo "$stale"
    exit 1
fi

echo "== packager's build (GCC)"
# The build without tests and benchmarks that scripts/start.sh and packagers make, built with
# GCC as Debian's packagers build it: it catches code that only Clang accepts, and a test-only
# function or target that the libraries' CMake lists come to rely on. Without optimisation or
# debug information, which change no compiler's verdict and would double the time it takes. The
# benchmarks below start the program it made.
packager="$copy/packager-build"
CC=gcc CXX=g++ "$root/scripts/build.sh" "$packager" -DCMAKE_BUILD_TYPE= -DKRQX_TESTS=OFF \
    -DKRQX_BENCH=OFF -DKRQX_SANITIZE=OFF -DKRQX_WERROR=OFF \
    >"$copy/packager-build.log" 2>&1 || { tail -n 200 "$copy/packager-build.log"; exit 1; }
echo "builds with $(g++ --version | head -n 1)"

if [ -n "${CI:-}" ]; then
    build=${KRQX_BUILD_DIR:-$root/build-ci}
    sanitize=ON
else
    build=${KRQX_BUILD_DIR:-$root/build-test}
    sanitize=${KRQX_SANITIZE:-OFF}
fi
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DKRQX_SANITIZE=$sanitize \
    -DKRQX_WERROR=$sanitize

# A test whose memory keeps growing fails once it holds 8 GB, with the stack of an allocation
# made past the limit, instead of taking the machine's memory until the kernel kills it with
# no trace (soft_rss_limit_mb; the tests need well under 1 GB each).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:soft_rss_limit_mb=8192}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

echo "== tests"
ctest --test-dir "$build" --output-on-failure -j "${KRQX_JOBS:-$(nproc)}" --timeout 600 ||
    { "$root/scripts/failed-output.sh" "$build"; exit 1; }
if [ -d "$build/artwork-sheets" ]; then
    echo "contact sheets of the editor's images (one per kind): $build/artwork-sheets"
fi
if [ -d "$build/widget-pictures" ]; then
    echo "every control in each state (Xvfb and offscreen): $build/widget-pictures"
fi
if [ -d "$build/host-pictures" ]; then echo "the editor host's view and windows (Xvfb, scale 1 and 2): $build/host-pictures"; fi
if [ -d "$build/effect-pictures" ]; then echo "the effect editors' toolkit controls in their looks (Xvfb and offscreen): $build/effect-pictures"; fi
if [ -d "$build/main-editor-pictures" ]; then echo "the effect page's output and insertion blocks and compare overlays (Xvfb): $build/main-editor-pictures"; fi
if [ -d "$build/font-pictures" ]; then echo "every character of each pixel font, magnified: $build/font-pictures"; fi

# The build a musician runs, tested in CI: optimised and without sanitizers, as scripts/start.sh
# builds it, with the tests. AddressSanitizer keeps freed memory out of use for a while, so a
# write into freed memory made inside Qt's own (uninstrumented) code corrupts nothing in the
# sanitizer build and goes unseen there; glibc's heap checks fill what is freed with a pattern
# and check the heap on every call, so such a write faults where it happens. The whole suite runs
# under them but the tests that start Ardour's own programs, which crash under MALLOC_PERTURB_
# with no plug-in loaded: they run in this build without the checks (Ardour cannot host a
# sanitizer build's bridge either: the sanitizer runtime deadlocks when preloaded into Ardour).
# The stage builds and tests in the background while the fuzz targets, which keep one core busy
# each, run below (the benchmarks run before it, alone, so that their figures stay the machine's);
# its output is shown when it ends.
release_stage() {
    local release="$build-rel"
    local jobs="${KRQX_JOBS:-$(nproc)}"
    local ardour='^(PluginSessionTest\.|ArdourSessionTest\.|ArdourScannerTest\.|ArdourPresetListTest\.|PluginScanTest\.|vst_plugin_ardour_(window|release)_xvfb$)'
    local started=$SECONDS
    "$root/scripts/build.sh" "$release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRQX_SANITIZE=OFF \
        -DKRQX_WERROR=ON -DKRQX_BENCH=OFF || return 1
    echo "built in $((SECONDS - started)) s"
    started=$SECONDS
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/libc_malloc_debug.so.0 MALLOC_CHECK_=3 \
        MALLOC_PERTURB_=165 ctest --test-dir "$release" --output-on-failure -j "$jobs" \
        --timeout 600 -E "$ardour" || { "$root/scripts/failed-output.sh" "$release"; return 1; }
    echo "-- the tests that start Ardour, without the heap checks"
    ctest --test-dir "$release" --output-on-failure -j "$jobs" --timeout 600 -R "$ardour" \
        --no-tests=error || { "$root/scripts/failed-output.sh" "$release"; return 1; }
    echo "tested in $((SECONDS - started)) s"
}

# Runs one fuzz target for KRQX_FUZZ_SECONDS on its corpus and prints its figures; fails with
# the target's output when it fails.
run_fuzz_target() {
    local f=$1 name work started ended units seeds inited
    name=$(basename "$f")
    name=${name#fuzz_}
    work=$(mktemp -d)
    echo "-- $name"
    started=$(date +%s.%N)
    "$f" -max_total_time="${KRQX_FUZZ_SECONDS:-5}" -entropic_scale_per_exec_time=1 \
        -entropic_feature_frequency_threshold=16 -print_final_stats=1 "$work" \
        "$root/fuzz/corpus/$name" 2>&1 >/dev/null | while IFS= read -r line; do
        case $line in
        *INITED*) echo "${line%%[[:space:]]*} $(date +%s.%N)" >"$work.inited" ;;
        esac
        printf '%s\n' "$line"
    done >"$work.log" || { cat "$work.log"; rm -rf "$work" "$work.log" "$work.inited"; return 1; }
    ended=$(date +%s.%N)
    grep -E '^#[0-9]+.*(DONE|pulse)' "$work.log" | tail -n 1 || true
    units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work.log")
    read -r seeds inited 2>/dev/null <"$work.inited" || { seeds="#0"; inited=$started; }
    awk -v n="${units:-0}" -v s="${seeds#\#}" -v a="$started" -v i="$inited" -v b="$ended" -v t="$name" \
        'BEGIN { printf "%s: %d inputs in %.1f s, %.0f inputs a second; after %.1f s of start-up, %.0f inputs a second\n",
                 t, n, b - a, n / (b - a), i - a, (b > i ? (n - s) / (b - i) : 0) }'
    rm -rf "$work" "$work.log" "$work.inited"
}

# The tests that run the editor's threads (MIDI in and out, over the virtual link and over a real
# jackd, active sense, the bulk sender, total recall, the host's state, the plug-in host) and the
# fuzz targets of the host's state and stream, built with ThreadSanitizer in <build>-tsan/ (only
# these programs): the first data race, lock-order inversion or thread left running fails the test
# that made it. Qt and the JACK library from Debian are not built with it; what it is told of Qt's
# own locking and of the JACK library's threads is in testsupport/ThreadSanitizerDefaults.cpp and
# ThreadSanitizerJack.cpp. The stage builds and runs on half the cores beside the release stage
# while the fuzz targets run.
tsan_programs='console_tests|transport_tests|midi_tests|genericeditor_tests|vstserver_tests|vstserver_headless_tests|vst_plugin_bridge_tests|console_jack_tests|transport_jack_tests|midi_jack_tests'
tsan_stage() {
    local jobs=$(( ${KRQX_JOBS:-$(nproc)} / 2 > 0 ? ${KRQX_JOBS:-$(nproc)} / 2 : 1 ))
    local started=$SECONDS
    "$root/scripts/build.sh" --configure-only "$build-tsan" -DCMAKE_BUILD_TYPE=Debug \
        -DKRQX_SANITIZE=thread -DKRQX_WERROR=ON -DKRQX_BENCH=OFF >/dev/null || return 1
    cmake --build "$build-tsan" -j "$jobs" --target fuzz_host_state fuzz_host_stream \
        $(echo "$tsan_programs" | tr '|' ' ') || return 1
    echo "built in $((SECONDS - started)) s"
    started=$SECONDS
    # The backend probe opens a JACK client and closes it at once, and so does the test server's
    # check that a running server survives the reclaiming of a killed one; libjack cancels the
    # client's notification thread wherever it stands then, and inside a call the runtime
    # intercepts from the uninstrumented library that ends the thread with ignores TSan never sees
    # end. The routing test's client is late on purpose, and at the sanitizer's pace the server
    # may drop it, whose thread libjack ends the same way. All three run in every other stage.
    # ThreadSanitizer runs the programs several times slower than the other stages: the tests'
    # deadline, there to name a test whose threads never answer, is three times as long here.
    KRQX_TEST_DEADLINE_SECONDS=360 ctest --test-dir "$build-tsan" --output-on-failure -j "$jobs" --timeout 600 \
        -L "^($tsan_programs)\$" -E '^(BackendChoiceTest\.TheDefaultTakesARunningJackServerFirst|JackTestServer\.APlaceLeftByAKilledTestServerIsFreedAndNoOtherIs|JackClientConnectionTest\.APacketSentWhileTheNewConnectionIsNotRoutedYetArrivesLater)$' \
        --no-tests=error || { "$root/scripts/failed-output.sh" "$build-tsan"; return 1; }
    for f in "$build-tsan"/bin/fuzz_host_state "$build-tsan"/bin/fuzz_host_stream; do
        run_fuzz_target "$f" || return 1
    done
    echo "tested in $((SECONDS - started)) s"
}

echo "== benchmarks"
shopt -s nullglob
for b in "$build"/bin/bench_*; do
    echo "-- $(basename "$b")"
    # A benchmark that cannot measure reports an error but exits 0: the check fails on it.
    "$b" --benchmark_min_time=0.01 2>&1 | tee "$copy/bench.log"
    if grep -q "ERROR OCCURRED" "$copy/bench.log"; then
        echo "$(basename "$b") could not measure"
        exit 1
    fi
done

# The packager's build of the standalone program, started and closed as a musician does (the
# benchmark fails when it does not end with exit code 0), and its figures beside this build's.
echo "-- bench_standalone_startup (the packager's GCC build)"
KRQX_STANDALONE_PROGRAM="$packager/bin/rack_qx_standalone" KRQX_STANDALONE_ROOT="$packager" \
    "$build/bin/bench_standalone_startup" 2>&1 | tee "$copy/bench.log"
if grep -q "ERROR OCCURRED" "$copy/bench.log"; then
    echo "the packager's build of the standalone program could not be measured"
    exit 1
fi

release_status=0
if [ "$sanitize" = ON ]; then
    release_log="$copy/release-stage.log"
    # A process group of its own, so that a run that fails elsewhere ends the stage with it.
    set -m
    release_stage >"$release_log" 2>&1 &
    release_pid=$!
    tsan_log="$copy/tsan-stage.log"
    tsan_stage >"$tsan_log" 2>&1 &
    tsan_pid=$!
    set +m
fi

echo "== fuzz targets"
# Each target's rate is its executed inputs over the wall time of its run, start-up included, and
# over the time after its start-up (from the moment libFuzzer reports the seed corpus run, the
# line with INITED), which is what a longer campaign runs at. libFuzzer weighs each input it picks
# to mutate by its running time as well (-entropic_scale_per_exec_time=1): an input several times
# slower than the average is picked less often, never left out. It counts as rare the features
# reached fewer than 16 times (-entropic_feature_frequency_threshold=16, 255 by default): libFuzzer
# looks up every feature an input reaches in its list of rare ones, which at 255 grows to
# thousands of entries and took up to a third of the model-heavy targets' time.
for f in "$build"/bin/fuzz_*; do
    run_fuzz_target "$f" || exit 1
done

if [ -n "${release_pid:-}" ]; then
    echo "== the musician's build (optimised, no sanitizers), its tests under glibc's heap checks"
    wait "$release_pid" || release_status=$?
    release_pid=
    cat "$release_log"
    if [ "$release_status" != 0 ]; then
        echo "the optimised build or its tests failed"
        exit 1
    fi
fi

if [ -n "${tsan_pid:-}" ]; then
    echo "== the tests of the editor's threads under ThreadSanitizer"
    tsan_status=0
    wait "$tsan_pid" || tsan_status=$?
    tsan_pid=
    cat "$tsan_log"
    if [ "$tsan_status" != 0 ]; then
        echo "the ThreadSanitizer build or its tests failed"
        exit 1
    fi
fi

echo "== formatting"
cd "$root"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ -n "$files" ]; then
    echo "$files" | xargs clang-format --dry-run --Werror
fi
echo "all checks passed"
