#!/usr/bin/env bash
# Sets up, builds the game alone (with its images, sounds and data files; no
# tests or benchmarks) and starts it in a real window.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TARGET=lumbara scripts/setup.sh
cd build/game
exec ./lumbara
