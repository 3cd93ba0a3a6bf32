#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# skipping what is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    clang libclang-rt-14-dev
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libgcab-dev gcab libgsf-1-dev
    libjpeg62-turbo-dev libtiff-dev libtiff-tools
    fonts-ipafont-gothic fonts-ipafont-mincho
    python3-ezdxf python3-olefile cabextract
    xvfb xauth imagemagick xdotool poppler-utils
    xdg-utils shared-mime-info desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
