#!/usr/bin/env bash
# The desktop entry and the document type as the build installs them, checked with the desktop's
# own tools in private XDG folders: the entry is valid, a ".H5E" file has the editor's type, and
# that type opens in the program.
# Usage: check_document_kind.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
type=application/x-koral-rack-qx-editor

cmake --install "$build" --prefix "$work/root" --component desktop >/dev/null
share=$work/root/share
desktop-file-validate "$share/applications/rack_qx_standalone.desktop"
grep -q "^Exec=.*/bin/rack_qx_standalone %f$" "$share/applications/rack_qx_standalone.desktop"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

export HOME=$work/home XDG_DATA_HOME=$share XDG_DATA_DIRS=$share XDG_CONFIG_HOME=$work/config
export XDG_CURRENT_DESKTOP=X-Generic
unset DE KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
fails=0
expect() { # what, wanted, got
    if [ "$2" != "$3" ]; then
        echo "$1: wanted '$2', got '$3'" >&2
        fails=1
    fi
}
for name in "Voices.H5E" "lower case.h5e" "no-extension"; do
    printf 'data' >"$work/$name"
done
expect "type of Voices.H5E" "$type" "$(xdg-mime query filetype "$work/Voices.H5E")"
expect "type of lower case.h5e" "$type" "$(xdg-mime query filetype "$work/lower case.h5e")"
expect "type of a file without the extension" "text/plain" \
    "$(xdg-mime query filetype "$work/no-extension")"
expect "program for the type" "rack_qx_standalone.desktop" "$(xdg-mime query default "$type")"
expect "type's name" "KORAL-RACK QX Editor Files" \
    "$(sed -n 's:.*<comment>\(.*\)</comment>.*:\1:p' "$share/mime/$type.xml" | head -1)"
exit $fails
