# Shared by run, test and bench: install what is missing, then configure and build.
# shellcheck shell=bash
set -euo pipefail

PAVELIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PAVELIN_BUILD="${PAVELIN_BUILD:-$PAVELIN_ROOT/build}"
# Debug (assertions on) with -Werror, under AddressSanitizer and UndefinedBehaviorSanitizer (scripts/test).
PAVELIN_BUILD_ASAN="${PAVELIN_BUILD_ASAN:-$PAVELIN_ROOT/build-asan}"
# clang 14, the same sanitizers and the fuzz targets (scripts/fuzz).
PAVELIN_BUILD_FUZZ="${PAVELIN_BUILD_FUZZ:-$PAVELIN_ROOT/build-fuzz}"
PAVELIN_JOBS="${PAVELIN_JOBS:-$(nproc)}"

PAVELIN_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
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

# build_tree DIR CMAKE_OPTIONS...: configures and builds one build tree, kept from run to run.
build_tree() {
  local dossier="$1"
  shift
  cmake -S "$PAVELIN_ROOT" -B "$dossier" -G Ninja "$@" >/dev/null
  cmake --build "$dossier" --parallel "$PAVELIN_JOBS"
}

build_pavelin() {
  install_packages "${PAVELIN_PACKAGES[@]}"
  build_tree "$PAVELIN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

build_asan() {
  install_packages "${PAVELIN_PACKAGES[@]}"
  build_tree "$PAVELIN_BUILD_ASAN" -DCMAKE_BUILD_TYPE=Debug -DPAVELIN_SANITIZE=ON -DPAVELIN_WERROR=ON
}

# Debug keeps the assertions; -O1 keeps the fuzzing quick.
build_fuzz() {
  install_packages "${PAVELIN_PACKAGES[@]}" clang-14 libclang-rt-14-dev llvm-14
  build_tree "$PAVELIN_BUILD_FUZZ" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_COMPILER=clang++-14 -DPAVELIN_FUZZ=ON -DPAVELIN_WERROR=ON
}

# start_sound_server: a private PulseAudio of this user (root in CI) with one null sink, for the test that
# plays a sound through the real player and listens to the sink's monitor. Its socket is handed to the tests
# by PULSE_SERVER, as they run with a home and runtime folder of their own; it ends with this shell.
start_sound_server() {
  install_packages pulseaudio pulseaudio-utils gstreamer1.0-pulseaudio
  PAVELIN_SOUND_DIR="$(mktemp -d)"
  local socket="$PAVELIN_SOUND_DIR/native"
  HOME="$PAVELIN_SOUND_DIR" XDG_RUNTIME_DIR="$PAVELIN_SOUND_DIR" XDG_CONFIG_HOME="$PAVELIN_SOUND_DIR" \
    pulseaudio -n --daemonize=no --system=false --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
      --realtime=no --high-priority=no --log-target=file:"$PAVELIN_SOUND_DIR/journal" \
      -L "module-null-sink sink_name=pavelin_tests" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" &
  PAVELIN_SOUND_PID=$!
  trap 'stop_sound_server' EXIT
  export PULSE_SERVER="unix:$socket"
  local essai
  for essai in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Le serveur de son des tests ne démarre pas :" >&2
  cat "$PAVELIN_SOUND_DIR/journal" >&2
  return 1
}

stop_sound_server() {
  [ -n "${PAVELIN_SOUND_PID:-}" ] && kill "$PAVELIN_SOUND_PID" 2>/dev/null && wait "$PAVELIN_SOUND_PID" 2>/dev/null
  [ -n "${PAVELIN_SOUND_DIR:-}" ] && rm -rf "$PAVELIN_SOUND_DIR"
  PAVELIN_SOUND_PID=
  PAVELIN_SOUND_DIR=
}
