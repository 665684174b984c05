#!/usr/bin/env bash
# Sets up, builds and starts the game in a real window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build/game
exec ./lumbara
