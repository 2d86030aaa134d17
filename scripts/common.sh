# What the scripts share. Sourced, not run. Progress goes to standard error, so that a script's
# standard output is only that of the program it starts.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$root/build/bin

# packages_of GROUP: the packages of that group of packages.txt and of the groups above it.
packages_of() {
  awk -v last="[$1]" '/^\[/ { if (reached) exit; reached = ($0 == last); next } /^[a-z]/' \
    "$root/scripts/packages.txt"
}

# install_packages GROUP: installs those that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install your system's equivalents of scripts/packages.txt." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(packages_of "$1"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build GROUP [TARGET...]: the release build. The group "play" leaves the tests and tools out,
# unless the build tree has them already.
build() {
  local group=$1 developer=ON
  shift
  install_packages "$group"
  [[ $group == play ]] && developer=OFF
  if [[ ! -f $root/build/build.ninja ]] ||
    { [[ $developer == ON ]] && grep -q '^PELL_DEVELOPER:BOOL=OFF' "$root/build/CMakeCache.txt"; }; then
    cmake -S "$root" --preset release -DPELL_DEVELOPER=$developer >&2
  fi
  cmake --build "$root/build" ${1:+--target "$@"} >&2
}

# build_sanitized [TARGET...]: the build under the sanitizers, on the release build's baked data.
build_sanitized() {
  cmake -S "$root" --preset sanitize -DPELL_DATA_FROM="$root/build/data" >&2
  cmake --build "$root/build/sanitize" ${1:+--target "$@"} >&2
}
