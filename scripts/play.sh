#!/usr/bin/env bash
# Sets up and builds the game alone (with its images, sounds and data files;
# no tests or benchmarks), then starts it in a real window in its runtime
# folder, build/game.
set -euo pipefail
cd "$(dirname "$0")/.."
LUMBARA_PLAY=1 scripts/setup.sh
cd build/game
exec ./lumbara
