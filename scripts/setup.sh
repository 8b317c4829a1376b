# shellcheck shell=bash disable=SC2034 # the variables are for the scripts that source this
# Shared by ./run and ./test (sourced): the Debian packages, the build trees and their flags.

parvell_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What ./run, ./test and ./test --all each add to the Debian packages before them.
run_packages=$parvell_root/scripts/packages/run
test_packages=$parvell_root/scripts/packages/test
all_packages=$parvell_root/scripts/packages/all

# build_folder PATH: PATH itself where it is absolute, else PATH inside the checkout.
build_folder() {
  (cd "$parvell_root" && realpath -m "$1")
}

# PARVELL_BUILD_DIR, PARVELL_ASAN_BUILD_DIR, PARVELL_SOFT_BUILD_DIR and PARVELL_ARM_BUILD_DIR let a
# developer keep private build trees in a shared checkout or outside it.
build_dir=$(build_folder "${PARVELL_BUILD_DIR:-build}")
asan_build_dir=$(build_folder "${PARVELL_ASAN_BUILD_DIR:-build-asan}")
soft_build_dir=$(build_folder "${PARVELL_SOFT_BUILD_DIR:-build-soft}")
arm_build_dir=$(build_folder "${PARVELL_ARM_BUILD_DIR:-build-arm64}")

# The Windows build (packaging/windows/build) and the static Qt for Windows it builds once and
# keeps outside the tree; deleting the cache folder makes the next Windows build start afresh.
windows_build_dir=$(build_folder "${PARVELL_WINDOWS_BUILD_DIR:-build-windows}")
windows_cache_dir=${PARVELL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/parvell}
# The folder's name carries a hash of Qt's configuration (its options and the scripts that build
# it, comments aside), so a changed configuration builds a new Qt instead of reusing the old one.
windows_qt_config_hash=$(cd "$parvell_root/packaging/windows" &&
  sed 's/#.*//' qt-features build-qt mingw-w64.cmake | sha256sum | cut -c1-10)
windows_qt_prefix=$windows_cache_dir/qt-6.4.2-mingw-static-$windows_qt_config_hash
# Written last, so that an interrupted Qt build is never taken for a finished one.
windows_qt_stamp=$windows_qt_prefix/parvell-qt-complete

# lld links the thirty-odd test programs four times as fast as the default linker.
lld_flag=-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
# Optimised, with assertions kept; the benchmarks only where asked for (./test --all), also in a
# tree that had them. Compiled in batches of sources (a unity build), which parse and instantiate
# the headers they share once a batch; the sanitized and Windows builds compile each source alone,
# so that each is still seen to include what it uses.
ordinary_flags=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DPARVELL_BENCHMARKS=OFF
  -DBUILD_TESTING=ON -DCMAKE_UNITY_BUILD=ON "$lld_flag")
# -O1 keeps the sanitized tests quick while the stack traces stay readable.
asan_flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DPARVELL_SANITIZE=ON
  "$lld_flag")
# The calculators' intermediates from SoftExtended, as on platforms without the x87 unit: the
# number rules, the calculators and their tests, which are all that it changes.
soft_flags=("${ordinary_flags[@]}" -DPARVELL_SOFTWARE_EXTENDED=ON -DPARVELL_GUI=OFF)
# 64-bit ARM, where long double has no 64-bit significand: the number rules, the calculators and
# their tests, with the GoogleTest that build_arm_googletest makes; linked by the cross linker,
# as the cross compiler does not find lld.
arm_googletest=$arm_build_dir/googletest
arm_flags=("${ordinary_flags[@]}" -DPARVELL_GUI=OFF -DCMAKE_EXE_LINKER_FLAGS=
  "-DCMAKE_TOOLCHAIN_FILE=$parvell_root/cmake/aarch64-linux-gnu.cmake"
  "-DGTest_DIR=$arm_googletest/install/lib/cmake/GTest")

die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# missing_packages LIST...: prints the lines of the LISTs (name and why) whose package is not
# installed.
missing_packages() {
  local line name
  cat "$@" | while IFS= read -r line; do
    name=${line%%#*}
    name=${name//[[:space:]]/}
    [[ -n $name ]] || continue
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null) != installed ]]; then
      echo "$line"
    fi
  done
}

# install_missing_packages LIST...: installs the packages of the LISTs that are missing.
install_missing_packages() {
  command -v dpkg-query >/dev/null || die "cannot check the packages this needs: dpkg-query is missing (is this Debian?)."
  local missing
  missing=$(missing_packages "$@")
  [[ -n $missing ]] || return 0

  local sudo=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      die "cannot install the missing Debian packages: not root and sudo is not available."
    sudo=(sudo)
  fi
  local names
  names=$(cut -d'#' -f1 <<<"$missing" | xargs)
  echo "Installing the missing Debian packages (name, why):"
  printf '  %s\n' "$missing"
  # shellcheck disable=SC2086 # one word per package
  if ! "${sudo[@]}" apt-get update -q ||
    ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -q --no-install-recommends $names; then
    die "cannot install the Debian packages: $names."
  fi
}

# GoogleTest for the ARM build, from Debian's sources with the cross compiler; built once and kept
# in the ARM build tree.
build_arm_googletest() {
  [[ -f $arm_googletest/install/lib/cmake/GTest/GTestConfig.cmake ]] && return 0
  cmake -S /usr/src/googletest -B "$arm_googletest/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$parvell_root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$arm_googletest/install" &&
    cmake --build "$arm_googletest/build" --parallel "$(nproc)" &&
    cmake --install "$arm_googletest/build" >/dev/null
}

# configure_tree DIR CMAKE_ARGS...: configures DIR (Ninja for a new tree).
configure_tree() {
  local dir=$1
  shift
  local generator=()
  [[ -f $dir/CMakeCache.txt ]] || generator=(-G Ninja)
  cmake -S "$parvell_root" -B "$dir" "${generator[@]}" "$@"
}

# build_tree DIR CMAKE_ARGS...: configures DIR and builds all of it.
build_tree() {
  configure_tree "$@" && cmake --build "$1" --parallel "$(nproc)"
}
