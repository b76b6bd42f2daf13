# Shared by the scripts of this folder, which source it. Everything it prints goes to standard error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of packages.txt that are missing.
install_packages() {
  local wanted installed missing sudo=()
  wanted=$(grep -v -e '^#' -e '^$' "$root/scripts/packages.txt" | sort)
  if ! command -v dpkg-query >/dev/null; then
    command -v cmake >/dev/null && command -v ninja >/dev/null && return
    echo "Please install what matches these Debian packages:" $wanted >&2
    exit 2
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  if ! command -v apt-get >/dev/null || ! command -v "${sudo[0]:-apt-get}" >/dev/null; then
    echo "Please install these packages:" $missing >&2
    exit 2
  fi
  echo "Installing" $missing >&2
  "${sudo[@]}" apt-get update -qq </dev/null >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing </dev/null >&2
}

# configure PRESET: sets up build/PRESET unless it is there. Warnings are errors in CI.
configure() {
  install_packages
  [ -f "$root/build/$1/build.ninja" ] && [ -z "${CI:-}" ] && return
  (cd "$root" && cmake --preset "$1" --log-level=WARNING ${CI:+-DQUELT_WARNINGS_AS_ERRORS=ON}) </dev/null >&2
}

# build PRESET [TARGET...]: brings the targets up to date, silently if they are.
build() {
  local preset=$1
  shift
  configure "$preset"
  ninja -C "$root/build/$preset" "$@" </dev/null 2>&1 |
    sed -u -e '/^ninja: Entering directory/d' -e '/^ninja: no work to do/d' -e '/Re-checking globbed directories/d' >&2
}

# Every C++ file of the project, named from the repository root.
cpp_files() {
  (cd "$root" && find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' | sort)
}
