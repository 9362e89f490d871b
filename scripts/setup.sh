#!/usr/bin/env bash
# Installs what building, running and testing the editor need, on a bare
# Debian 12. Sourced by ./run, ./test and scripts/check-install; does nothing
# when all is there.
set -euo pipefail

KX_PACKAGES=(
  build-essential cmake pkg-config ccache
  qtbase5-dev libqt5sql5-sqlite libqt5serialport5-dev libqt5svg5-dev
  qttools5-dev-tools qttools5-dev qttranslations5-l10n qt5-qmake
  sqlite3 fonts-liberation2 fonts-dejavu-core fontconfig
  xvfb xauth imagemagick
  libgeographiclib-dev
  clang-14 libclang-rt-14-dev llvm-14
  desktop-file-utils appstream shared-mime-info libxml2-utils groff-base man-db dpkg-dev file
)

kx_missing_packages() {
  local p missing=()
  for p in "${KX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

kx_install_packages() {
  local missing
  missing=$(kx_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing: $missing" >&2
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq --no-install-recommends $missing
}

# kx_build DIR [extra cmake args...]
kx_build() {
  local dir=$1; shift
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$KX_ROOT"
  fi
  cmake -S "$KX_ROOT" -B "$KX_ROOT/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
  cmake --build "$KX_ROOT/$dir" -j "$(nproc)"
}
