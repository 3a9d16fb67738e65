# Sourced by scripts/test and scripts/demo: installs the Debian packages the
# build needs (only those missing) and configures and builds into $BUILD_DIR.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the missing packages of a list (default scripts/packages.txt).
install_packages() {
  local list=${1:-$ROOT/scripts/packages.txt}
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$list"
  if ((${#missing[@]})); then
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
      if ! command -v sudo >/dev/null 2>&1; then
        cat >&2 <<TEXT
These Debian packages are missing: ${missing[*]}
Installing them needs root, and sudo is not installed. As root, run
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
(or install sudo), then run this command again.
TEXT
        exit 1
      fi
      sudo=(sudo)
    fi
    echo "installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    # Without a sync per unpacked file: on a fresh machine's disk that halves
    # the install (only a crash in the middle could leave a file short).
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
      -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
  fi
}

build() {
  local build_dir=$1
  shift
  cmake -S "$ROOT" -B "$build_dir" -G Ninja "$@" >/dev/null
  cmake --build "$build_dir" -j "$(nproc)"
}
