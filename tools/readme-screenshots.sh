#!/usr/bin/env bash
# Makes the README's screenshots under docs/ (needs xvfb-run and a built game in build/).
#   tools/readme-screenshots.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build}/app/quillarbo"
shot() {
  local name=$1; shift
  xvfb-run -a -s "-screen 0 540x960x24" "$game" --data-dir "$(mktemp -d)" --seed 7 "$@" \
    --screenshot "docs/$name.png" >/dev/null 2>&1
}
mkdir -p docs
shot title --frames 150
shot board-level60 --level 60 --frames 260
shot level-screen --no-title --frames 120
shot coin-shop --no-title --open-panel GoldShop --frames 120
shot settings --no-title --open-panel UISetting --frames 120
ls -l docs/*.png
