# Shared by run, test and bench: install what is missing, then configure and build.
# shellcheck shell=bash
set -euo pipefail

PAVELIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PAVELIN_BUILD="${PAVELIN_BUILD:-$PAVELIN_ROOT/build}"

PAVELIN_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n
  libgtest-dev libgmock-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-liberation
)

# install_packages PKG...: apt-get installs those not yet installed (as root or through sudo).
install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installation de : ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Il manque ${missing[*]} : installez-les en root (apt-get install)." >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_pavelin() {
  install_packages "${PAVELIN_PACKAGES[@]}"
  cmake -S "$PAVELIN_ROOT" -B "$PAVELIN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$PAVELIN_BUILD" --parallel "$(nproc)"
}
