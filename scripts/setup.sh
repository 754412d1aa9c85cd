#!/usr/bin/env bash
# Installs the packages a fresh Debian machine lacks (as root), or prints the
# apt-get line that is needed. Arguments name further packages a step needs.
set -euo pipefail
# ccache keeps the compiled objects, so that a second build of the same
# sources (the test command's two builds after a change) compiles little.
PKGS=(build-essential ccache cmake ninja-build pkg-config libgtest-dev libjpeg62-turbo-dev libxml2-dev
      qt6-base-dev "$@")
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run as root:  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi
