#!/usr/bin/env bash
# Installs the Debian packages Motra needs to build, run and test; does nothing
# when they are all there already.
set -euo pipefail
PACKAGES=(cmake g++ make pkg-config libgtest-dev qt6-base-dev libqt6opengl6-dev
  qt6-multimedia-dev libqcustomplot-dev libavformat-dev libavcodec-dev libswscale-dev
  libavutil-dev libxcb1-dev libjpeg62-turbo-dev libxlsxwriter-dev xvfb xauth fonts-dejavu-core
  xdotool x11-utils imagemagick qt6-translations-l10n libx11-dev libxtst-dev libxfixes-dev openbox
  clang libclang-rt-dev zlib1g-dev xdg-utils)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
