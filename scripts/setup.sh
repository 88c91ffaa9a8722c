#!/usr/bin/env bash
# Installs the missing Debian packages, configures and builds into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$root/scripts/packages.txt"

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build="${MORVANE_BUILD_DIR:-$root/build}"
# The CI builds with AddressSanitizer and UBSan and fails on a warning; a developer's
# build is plain and only shows warnings.
ci=OFF
[[ -n "${CI:-}" ]] && ci=ON
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DMORVANE_WERROR=$ci -DMORVANE_SANITIZE=$ci >/dev/null
cmake --build "$build"
