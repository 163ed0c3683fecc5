#!/usr/bin/env bash
# Installs what the build needs (when missing), builds, then plays or tests.
#   ./setup.sh play [game options]   build and start the game
#   ./setup.sh test                  build and run every test
#   ./setup.sh test --sanitize       the same in a separate AddressSanitizer/UBSan build
#   ./setup.sh build                 build only
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev nettle-dev libcurl4-openssl-dev libsqlite3-dev libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core fonts-droid-fallback fonts-nanum fonts-lohit-deva fonts-wqy-microhei xvfb xauth
  librsvg2-dev libfreetype-dev kdegames-card-data-kf5 fonts-noto-color-emoji)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "Missing packages. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

mode="${1:-build}"
shift || true
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then sanitize=1; shift; fi

build_dir=build
cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ $sanitize -eq 1 ]; then
  build_dir=build-asan
  cmake_args+=(-DQB_SANITIZE=ON -DQB_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi

install_missing
cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

case "$mode" in
  play) exec "$build_dir/app/quillarbo" "$@" ;;
  test)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@" ;;
  build) ;;
  *) echo "usage: $0 play|test|build [--sanitize]"; exit 2 ;;
esac
