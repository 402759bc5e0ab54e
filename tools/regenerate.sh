#!/usr/bin/env bash
# Runs every table generator of this folder, in the order they read each other's output, on the
# repository that holds this script. scripts/test.sh runs it on a copy and compares.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
python=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
"$python" tools/gen_sysex_constants.py "$root"
"$python" tools/gen_voice_updater_tables.py "$root"
"$python" tools/gen_multi_updater_tables.py "$root"
"$python" tools/gen_value_name_strings.py
"$python" tools/gen_effect_tables.py
"$python" tools/gen_bulk_block_rows.py "$root"
"$python" tools/gen_eq_shape_tables.py --rows tools/eq_shape_rows.txt
