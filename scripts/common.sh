# Shared by run.sh and test.sh: installs what the build needs, then builds.
# Sourced, not run.

QUILLORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLORA_BUILD=${QUILLORA_BUILD:-$QUILLORA_ROOT/build}

# Debian packages: compiler and build tools, Qt 6 Widgets (and its xcb
# platform plugin to show windows, with libxcb for the window hints that Qt
# has no call for), GoogleTest, Google Benchmark, Node.js for the
# dictionary, and Times New Roman's metric twin.
QUILLORA_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nodejs npm
  fonts-liberation
)
# The tests also build everything with clang's sanitizers and fuzz the
# lookup with libFuzzer, whose runtimes are in libclang-rt-dev, and show the
# windows on a virtual X server under each common window manager, pressing
# keys through XTEST (xfwm4 reads its settings from xfconf over D-Bus).
QUILLORA_TEST_PACKAGES=(
  clang libclang-rt-dev
  xvfb libxcb-xtest0-dev openbox metacity xfwm4 xfconf dbus-daemon fluxbox icewm
)

# quillora_install [EXTRA_PACKAGE...]
quillora_install() {
  local missing=()
  local pkg
  for pkg in "${QUILLORA_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  # A machine that has Node.js from elsewhere needs no Debian one.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    local kept=()
    for pkg in "${missing[@]}"; do [[ $pkg == nodejs || $pkg == npm ]] || kept+=("$pkg"); done
    missing=("${kept[@]}")
  fi
  [[ ${#missing[@]} -eq 0 ]] && return 0

  echo "Installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# quillora_configure [BUILD_DIR [CMAKE_OPTION...]]
quillora_configure() {
  local dir=${1:-$QUILLORA_BUILD}
  local generator=()
  command -v ninja >/dev/null && [[ ! -f $dir/CMakeCache.txt ]] && generator=(-G Ninja)
  cmake -S "$QUILLORA_ROOT" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}"
}

# quillora_build [BUILD_DIR [CMAKE_OPTION...]]: everything, tests included.
quillora_build() {
  quillora_configure "$@"
  cmake --build "${1:-$QUILLORA_BUILD}" -j "$(nproc)"
}
