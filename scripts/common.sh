# Shared by the scripts in this folder; leaves the shell at the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages play|test
install_packages() {
  local wanted missing=() package sudo=()
  if [ "$1" = play ]; then
    wanted=$(sed '/^# Only/,$d; /^#/d' scripts/packages.txt)
  else
    wanted=$(sed '/^#/d' scripts/packages.txt)
  fi
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    [ -e build/release/build.ninja ] || echo "This is not Debian. Install your system's equivalents of:" $wanted >&2
    return
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -e "build/$preset/build.ninja" ] || cmake --preset "$preset"
  ninja -C "build/$preset" -j "$(nproc)" "$@"
}
