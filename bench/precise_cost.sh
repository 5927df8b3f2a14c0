#!/usr/bin/env bash
# What the window on the precise model costs beside the table model's:
# bench/live_cost.sh with velmira --model ephemeris against velmira.
# Usage: bench/precise_cost.sh [SECONDS [ROUNDS]]    (builds the release preset first)
exec "$(dirname "$0")/live_cost.sh" --precise "$@"
