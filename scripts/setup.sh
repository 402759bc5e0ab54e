#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the program needs to build and run, and
# with --tests also those the tests, benchmarks and checks use.
# Usage: setup.sh [--tests]
set -euo pipefail

# The build: compilers and CMake, Qt, the MIDI systems' libraries, and what the build-time
# generators use (Python with its font modules, the misc-fixed bitmap fonts).
program_packages=(
    cmake ninja-build g++ clang pkg-config
    qt6-base-dev
    libasound2-dev libjack-jackd2-dev
    python3 python3-fonttools python3-freetype xfonts-base
    # At run time, the network storage calls Samba's client tools and mounts shares with cifs.
    smbclient samba-common-bin cifs-utils
)

# The tests: GoogleTest and Google Benchmark, the sanitizers' and libFuzzer's runtime, the
# formatting check, and the real parts the tests start (a JACK server and its clients, a PipeWire
# daemon, sox for sample files, a Samba server, Xvfb for pictures of the controls, Ardour).
test_packages=(
    git clang-format libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    sox libsox-fmt-all sndfile-programs python3-mido
    # The effect toolkit's filter designs are checked against scipy.signal's.
    python3-scipy
    qt6-qpa-plugins xvfb xauth
    # The tests run in a D-Bus session of their own, as the program runs in a desktop's.
    dbus-daemon
    # XTest clicks and types into the plug-in's editor inside a host's X window; a real window
    # manager stacks and focuses the host's windows and the editor's dialogs.
    libxcb-xtest0-dev openbox
    # The plug-in's tests also run the editor from a GLib main loop, as a GTK host does.
    libglib2.0-dev
    # The desktop entry and the document type are checked with the desktop's own tools.
    desktop-file-utils xdg-utils libfile-mimeinfo-perl
    # The pixel fonts' glyphs are compared with an outline font's.
    fonts-dejavu-core
    jackd2 python3-jack-client
    # PipeWire, as most desktops run it, with its JACK library: a private daemon of the tests'.
    pipewire pipewire-jack
    samba
    # Ardour's VST 3 scanner and its headless session check plug-ins against a real host.
    ardour
)

packages=("${program_packages[@]}")
case "${1:-}" in
"") ;;
--tests) packages+=("${test_packages[@]}") ;;
*)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# jackd2 asks whether to raise realtime limits; the tests run JACK without them.
echo "jackd2 jackd/tweak_rt_limits boolean false" | "${sudo[@]}" debconf-set-selections
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
