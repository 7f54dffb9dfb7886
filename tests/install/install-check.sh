#!/bin/sh
# install-check.sh STEP BUILD_DIR STAGE_DIR SOURCE_DIR VERSION: one step of the install check.
# "install" installs the build into STAGE_DIR (as DESTDIR, prefix /usr); the other steps check
# what was installed there with the desktop's own validators (every desktop entry, metainfo file
# and manual page installed, whichever program it belongs to) and by running the game;
# "uninstall" installs the build once more beside STAGE_DIR, removes it again and finds nothing
# left, so that it checks the same however often it runs; then STAGE_DIR goes too.
set -eu
step=$1 build=$2 stage=$3 source=$4 version=$5
id=org.lexigrid.Lexigrid
share=$stage/usr/share
program=$stage/usr/bin/lexigrid

fail() { echo "FAIL: $*" >&2; exit 1; }

# The value of KEY in the desktop entry's main group.
desktop_key() { sed -n "s/^$1=//p" "$share/applications/$id.desktop" | head -n 1; }

case $step in
install)
    rm -rf "$stage"
    DESTDIR=$stage cmake --install "$build" --prefix /usr
    ;;
files)
    for file in "$program" "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml" \
                "$share/man/man6/lexigrid.6" "$share/icons/hicolor/scalable/apps/$id.svg"; do
        [ -f "$file" ] || fail "$file was not installed"
    done
    for size in 16 24 32 48 64 128 256; do
        icon=$share/icons/hicolor/${size}x$size/apps/$id.png
        [ -f "$icon" ] || fail "$icon was not installed"
        file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a $size px PNG"
    done
    ;;
desktop-entry)
    # Hints and warnings count too: a clean entry draws no message at all.
    for entry in "$share"/applications/*.desktop; do
        messages=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $messages"
        [ -z "$messages" ] || fail "desktop-file-validate: $messages"
    done
    [ "$(desktop_key Icon)" = "$id" ] || fail "Icon= does not name the installed icons"
    [ "$(desktop_key Exec)" = "lexigrid" ] || fail "Exec= is not the installed program"
    [ "$(desktop_key StartupWMClass)" = "Lexigrid" ] || fail "StartupWMClass= is not the window class"
    ;;
metainfo)
    for metainfo in "$share"/metainfo/*.xml; do
        appstreamcli validate --no-net --strict --explain "$metainfo" || fail "appstreamcli validate $metainfo"
    done
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
        || fail "the metainfo does not launch the installed desktop entry"
    grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" \
        || fail "the metainfo has no release $version"
    ;;
man-page)
    for page in "$share"/man/man*/*; do
        mandoc -Tlint -Wstyle "$page" || fail "mandoc -Tlint $page"
    done
    page=$(MANWIDTH=80 man -l "$share/man/man6/lexigrid.6" 2>&1) || fail "man -l could not render the page"
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "SEE ALSO"; do
        printf '%s\n' "$page" | grep -q "^$heading" || fail "the page has no $heading"
    done
    ;;
command-line)
    # No display at all: help and version must not need one, and an error must not either.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help) \
        || fail "--help exited with $?"
    printf '%s\n' "$out" | head -n 1 | grep -qx "Usage: lexigrid \[options\]" || fail "--help printed: $out"
    printf '%s\n' "$out" | grep -q -- "--version" || fail "--help does not list --version"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version) \
        || fail "--version exited with $?"
    [ "$out" = "Lexigrid $version" ] || fail "--version printed: $out"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --no-such-option \
        >"$stage.out" 2>"$stage.err" || status=$?
    [ "$status" -eq 2 ] || fail "an unknown option exited with $status"
    [ ! -s "$stage.out" ] || fail "an unknown option printed on the standard output"
    head -n 1 "$stage.err" | grep -qx "lexigrid: Unknown option 'no-such-option'." \
        || fail "an unknown option printed: $(cat "$stage.err")"
    grep -q "^Usage: lexigrid" "$stage.err" || fail "an unknown option does not show the usage"
    rm -f "$stage.out" "$stage.err"
    ;;
no-display)
    # Without a display the game says so in one line and ends with 1, whether no display is named
    # or the one named cannot be reached. Its files are its own: the steps run side by side.
    out=$stage.no-display.out err=$stage.no-display.err
    for display in "" ":424242"; do
        if [ -z "$display" ]; then
            said="lexigrid: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
        else
            said="lexigrid: cannot open a window on the display $display"
        fi
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY ${display:+DISPLAY=$display} QT_QPA_PLATFORM=xcb "$program" \
            >"$out" 2>"$err" || status=$?
        [ "$status" -eq 1 ] || fail "with DISPLAY=$display the game exited with $status"
        [ ! -s "$out" ] || fail "with DISPLAY=$display the game printed on the standard output"
        [ "$(cat "$err")" = "$said" ] || fail "with DISPLAY=$display the game printed: $(cat "$err")"
    done
    rm -f "$out" "$err"
    ;;
package-version)
    changelog=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
    [ "$changelog" = "$version" ] || fail "debian/changelog is at $changelog, the project at $version"
    ;;
uninstall)
    again=$stage-uninstall
    rm -rf "$again"
    DESTDIR=$again cmake --install "$build" --prefix /usr >/dev/null
    [ -f "$again/usr/bin/lexigrid" ] || fail "nothing was installed to uninstall"
    DESTDIR=$again cmake -DMANIFEST="$build/install_manifest.txt" -P "$source/cmake/Uninstall.cmake"
    left=$(find "$again" ! -type d)
    [ -z "$left" ] || fail "left after uninstall: $left"
    rm -rf "$again" "$stage"
    ;;
*)
    fail "no step $step"
    ;;
esac
