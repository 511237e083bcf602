#!/usr/bin/env python3
"""Every case and every output of tests/case_command against
docs/case.schema.json: the documentation says what the command reads and
writes. The two inputs made to break the format (not JSON, a misspelt
entry) are left out."""
import json
import pathlib
import sys

try:
    import jsonschema
except ImportError:
    # Exit status 77 is CTest's skip; the reason shows with ctest -V.
    print("skipped: the python3 module jsonschema is missing (Debian: python3-jsonschema)")
    sys.exit(77)

schema_path, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
schema = json.loads(schema_path.read_text())
validator = jsonschema.Draft202012Validator(schema)
failures = 0
checked = 0
for path in sorted(folder.iterdir()):
    if path.suffix not in (".json", ".jsonl", ".out") or path.name in ("not_json.json", "misspelt_entry.json"):
        continue
    for number, line in enumerate(path.read_text().splitlines() if path.suffix != ".json" else [path.read_text()], 1):
        try:
            value = json.loads(line)
        except json.JSONDecodeError:
            continue  # the lines made to be refused as not JSON
        checked += 1
        for error in validator.iter_errors(value):
            print(f"{path.name}:{number}: {error.message}")
            failures += 1
print(f"{checked} documents checked")
sys.exit(1 if failures or not checked else 0)
