#!/usr/bin/env bash
# Unpacks the .deb that CPack built into a fresh root, checks what it holds and
# what it depends on, and starts the program from that root under a private
# Xvfb until its window shows and its Markings window opens with Ctrl+M (the
# Qt runtime itself comes from this machine).
#   package_installs_and_starts.sh PACKAGE_DIR APP_ID "ICON_SIZES" XVFB_SCRIPT
set -euo pipefail
package_dir=$1 app_id=$2 icon_sizes=$3 xvfb_script=$4

shopt -s nullglob
packages=("$package_dir"/*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one .deb in $package_dir, found ${#packages[@]}"; exit 1; }
package=${packages[0]}
echo "package: $(basename "$package"), $(stat -c %s "$package") bytes"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for runtime in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Eq "(^|, )$runtime( |,|$)" <<<"$depends" || { echo "Depends lacks $runtime"; exit 1; }
done
if grep -Eq -- '-dev( |,|$)' <<<"$depends"; then echo "Depends names a -dev package"; exit 1; fi
# The face the window's layout was measured with, from either package.
grep -Eq '(^|, )fonts-liberation2 \| fonts-liberation(,|$)' <<<"$depends" ||
  { echo "Depends lacks fonts-liberation2 | fonts-liberation"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root"

expected=(
  usr/bin/mivera
  usr/bin/mivera-cli
  usr/share/man/man1/mivera-cli.1.gz
  usr/share/bash-completion/completions/mivera-cli
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/doc/mivera/copyright
  usr/share/doc/mivera/changelog.gz
  usr/share/man/man1/mivera.1.gz
)
for size in $icon_sizes; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || { echo "the package lacks /$file"; exit 1; }
done
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || { echo "the package holds files nobody asked for:"; echo "$unexpected"; exit 1; }
[ -x "$root/usr/bin/mivera" ] || { echo "/usr/bin/mivera is not executable"; exit 1; }
# Across the installed tree: the metainfo names a desktop file that is there.
appstreamcli validate-tree --no-net --no-color "$root"

"$xvfb_script" "$root/usr/bin/mivera" --markings
