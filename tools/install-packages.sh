#!/bin/sh
# install-packages.sh play|test|tidy: installs the Debian 12 packages that playing, testing or tidy.sh needs and lacks.
set -eu

building="g++ cmake ninja-build pkgconf"
libraries="libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev libbullet-dev libglm-dev
  libphysfs-dev libpugixml-dev libfmt-dev libcurl4-openssl-dev libasio-dev libsqlite3-dev zlib1g-dev"
running="libgl1 libegl1 libgl1-mesa-dri libcurl4 fonts-league-spartan fonts-open-sans"
testing="clang-format libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool
  clang-16 libclang-rt-16-dev desktop-file-utils appstream x11-utils"

case "${1:-}" in
  play) wanted="$building $libraries $running" ;;
  test) wanted="$building $libraries $running $testing" ;;
  tidy) wanted="$building $libraries $running $testing clang-tidy-16" ;;
  *) echo "usage: $0 play|test|tidy" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "This is no Debian system; make sure that you have the equivalents of:" $wanted >&2
  exit 0
fi

missing=""
for package in $wanted; do
  dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
    missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=""
[ "$(id -u)" -eq 0 ] || as_root=sudo
$as_root apt-get update -qq
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
