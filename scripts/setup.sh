#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format git pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    sox libsox-fmt-all sndfile-programs python3 python3-mido
    python3-fonttools
    python3-freetype
    qt6-base-dev
    qt6-qpa-plugins
    xvfb xauth
    xfonts-base
    libasound2-dev libjack-jackd2-dev jackd2 python3-jack-client
    samba smbclient samba-common-bin cifs-utils
    ardour
)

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
# jackd2 asks whether to raise realtime limits; the editor and its tests run JACK without them.
echo "jackd2 jackd/tweak_rt_limits boolean false" | "${sudo[@]}" debconf-set-selections
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
