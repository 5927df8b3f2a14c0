#!/usr/bin/env bash
# What the dial's window costs live (velmira --dial: the shadow redrawn once
# a second over the dial painted once) beside the main window's live
# display: bench/live_cost.sh with the dial's window against velmira.
# Usage: bench/dial_cost.sh [SECONDS [ROUNDS]]    (builds the release preset first)
exec "$(dirname "$0")/live_cost.sh" --dial "$@"
