#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR [CMAKE [CPACK]]
# Installs BUILD_DIR into a temporary DESTDIR with the prefix /usr, validates the desktop entry,
# the AppStream metainfo and the manual page there, then builds the Debian package and checks
# its contents, its dependencies, its hardening and what lintian says of it.
set -uo pipefail

build=$1
cmake=${2:-cmake}
cpack=${3:-cpack}
id=io.github.stempuhr.stempuhr

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs a checker and fails when it exits non-zero or prints anything.
quiet() {
    local out
    if ! out=$("$@" 2>&1) || [ -n "$out" ]; then
        fail "$* reported:"
        printf '%s\n' "$out" >&2
    fi
}

for tool in desktop-file-validate appstreamcli man dpkg-deb file lintian readelf; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/bootstrap.sh installs it)" >&2; exit 1; }
done

if ! DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi

desktop=usr/share/applications/$id.desktop
metainfo=usr/share/metainfo/$id.metainfo.xml
manpage=usr/share/man/man1/stempuhr.1.gz
svg=usr/share/icons/hicolor/scalable/apps/$id.svg
copyright=usr/share/doc/stempuhr/copyright
changelog=usr/share/doc/stempuhr/changelog.gz

[ -x "$root/usr/bin/stempuhr" ] || fail "usr/bin/stempuhr is missing or not executable"
# The modules (window, pages, month view), where the program looks for them: a directory relative to its own.
modules=()
for name in stempuhr-window.so stempuhr-pages.so stempuhr-month.so; do
    module=$(cd "$root" && find usr/lib -path "*/stempuhr/$name" | head -n 1)
    if [ -z "$module" ]; then
        fail "no usr/lib/.../stempuhr/$name"
    else
        modules+=("$module")
    fi
done
if [ ${#modules[@]} -gt 0 ]; then
    moduleDir=$(realpath --relative-to="$root/usr/bin" "$root/$(dirname "${modules[0]}")")
    grep -qaF "$moduleDir" "$root/usr/bin/stempuhr" || fail "usr/bin/stempuhr does not look for its modules in $moduleDir"
fi
for f in "$desktop" "$metainfo" "$manpage" "$svg" "$copyright" "$changelog"; do
    [ -s "$root/$f" ] || fail "$f is missing or empty"
done
for size in 16 22 24 32 48 64 128 256; do
    png=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$root/$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
        fail "$png is not a $size x $size PNG"
done

# The menu finds the program through these keys.
for line in "Type=Application" "Exec=stempuhr" "Icon=$id" "Terminal=false"; do
    grep -qxF "$line" "$root/$desktop" || fail "$desktop lacks the line $line"
done
for key in "Name" "Comment" "Comment[de]" "GenericName[de]" "Categories"; do
    awk -F= -v key="$key" '$1 == key && $2 != "" { found = 1 } END { exit !found }' "$root/$desktop" ||
        fail "$desktop lacks $key"
done
grep -q '<launchable type="desktop-id">'"$id"'.desktop</launchable>' "$root/$metainfo" ||
    fail "$metainfo does not launch $id.desktop"
for tag in summary p; do
    grep -q "<$tag xml:lang=\"de\">" "$root/$metainfo" || fail "$metainfo has no German <$tag>"
done

quiet desktop-file-validate "$root/$desktop"
# validate-tree also checks that the metainfo finds its desktop entry in the tree.
appstreamcli validate --no-net "$root/$metainfo" >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
# Software centres expect a lower-case component id; only the pedantic check says so.
if appstreamcli validate --pedantic --no-net "$root/$metainfo" 2>&1 | grep -q 'cid-contains-uppercase-letter'; then
    fail "$metainfo has a component id with capitals"
fi
appstreamcli validate-tree --no-net "$root" >"$work/astree.log" 2>&1 || { cat "$work/astree.log" >&2; fail "appstreamcli validate-tree"; }

# The machine-readable Debian copyright format, naming the licence the metainfo states.
head -n 1 "$root/$copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "$copyright is not in the machine-readable format"
grep -qx "License: GPL-3+" "$root/$copyright" || fail "$copyright does not name the licence GPL-3+"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$root/$metainfo" ||
    fail "$metainfo and $copyright name different licences"

if ! MANWIDTH=80 man --warnings -l "$root/$manpage" >"$work/man.txt" 2>"$work/man.err" || [ -s "$work/man.err" ]; then
    cat "$work/man.err" >&2
    fail "man -l $manpage did not render cleanly"
fi
for text in "CONFIGURATION FILE" "LOG FILE FORMAT" "FILES" ".stempuhr.conf" ".stempuhr.lock" "times.csv" \
    "Schwer gearbeitet..." "dd.MM.yyyy (ddd)"; do
    grep -qF -- "$text" "$work/man.txt" || fail "the manual page does not mention $text"
done

if ! (cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -B "$work/pkg") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack"
fi
debs=("$work"/pkg/stempuhr_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single stempuhr_*.deb (found: ${debs[*]##*/})"
else
    deb=${debs[0]}
    dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
    for f in usr/bin/stempuhr "${modules[@]}" "$desktop" "$metainfo" "$manpage" "$svg" "$copyright" \
        "usr/share/icons/hicolor/48x48/apps/$id.png"; do
        grep -qxF "./$f" "$work/contents" || fail "the package lacks /$f"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = stempuhr ] || fail "the package is not named stempuhr"
    depends=$(dpkg-deb -f "$deb" Depends)
    case "$depends" in
    *libqt6*) ;;
    *) fail "the package's Depends ('$depends') names no Qt 6 library" ;;
    esac
    # The month view's module brings the chart library.
    case "$depends" in
    *libqt6charts6*) ;;
    *) fail "the package's Depends ('$depends') lacks the month view's libqt6charts6" ;;
    esac
    # Qt's German texts for the standard dialogs are loaded at run time when they are there, and
    # native Wayland needs Qt's plugin: the program starts without either.
    case "$depends" in
    *qt6-translations-l10n* | *qt6-wayland*) fail "the package's Depends ('$depends') holds what is only recommended" ;;
    esac
    recommends=$(dpkg-deb -f "$deb" Recommends)
    for package in qt6-translations-l10n qt6-wayland; do
        case "$recommends" in
        *"$package"*) ;;
        *) fail "the package's Recommends ('$recommends') lacks $package" ;;
        esac
    done
    # Without maintainer scripts nothing stays behind in state "rc" after a remove.
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|postrm|preinst|prerm')
    [ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
    # The changelog's newest entry is the package's version.
    top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$changelog" | gzip -dc | head -n 1)
    [[ "$top" == "stempuhr ($(dpkg-deb -f "$deb" Version))"* ]] ||
        fail "the changelog's newest entry ('$top') is not the package's version"

    # Debian's hardening: position-independent, bound at start with a read-only relocation table,
    # the stack protector and the checked string functions, in the program and each of its modules.
    dpkg-deb -x "$deb" "$work/unpacked"
    readelf -dlW --dyn-syms "$work/unpacked/usr/bin/stempuhr" >"$work/elf.txt"
    grep -q 'Flags: .*NOW.*PIE\|Flags: .*PIE.*NOW' "$work/elf.txt" || fail "usr/bin/stempuhr is not PIE"
    checked=
    for f in usr/bin/stempuhr "${modules[@]}"; do
        readelf -dlW --dyn-syms "$work/unpacked/$f" >"$work/elf.txt"
        grep -q 'Flags: .*NOW' "$work/elf.txt" || fail "$f is not bound now"
        grep -q GNU_RELRO "$work/elf.txt" || fail "$f has no read-only relocations"
        grep -q __stack_chk_fail "$work/elf.txt" || fail "$f has no stack protector"
        grep -q '__[a-z]*_chk@' "$work/elf.txt" && checked=yes
    done
    # Only code that calls a checkable function gets its checked form: the queries' executable has none.
    [ -n "$checked" ] || fail "neither usr/bin/stempuhr nor its modules use checked functions"

    # Errors and warnings only; the informational tags take German words for typos.
    lintian --pedantic "$deb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian.log"
    if grep -q '^[EW]: ' "$work/lintian.log"; then
        cat "$work/lintian.log" >&2
        fail "lintian found errors or warnings"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures packaging check(s) failed" >&2
    exit 1
fi
echo "packaging checks passed"
