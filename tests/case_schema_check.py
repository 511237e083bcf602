#!/usr/bin/env python3
"""The documented JSON format (docs/case.schema.json) against karvo-case.

Every output in tests/case_command is an outcome or an error the schema
describes. Every input there, every case of the shared corpus
(tests/case_schema_corpus.jsonl) and every mutation of the corpus's computed
cases (an entry made a float, null, out of range, of the wrong kind, missing,
or one entry too many) is judged by both: a strict JSON reader with the
schema, and the command. They must agree, with one allowance: a case whose
every entry is as the schema says may still break a rule between entries
(a stoppage before the one before, team2Overs beyond team-1's innings, an
entry needed or not taking effect at a stoppage), which only the command
can check, naming the entry.

    case_schema_check.py SCHEMA CASE_COMMAND_FOLDER CORPUS KARVO_CASE
"""
import copy
import json
import math
import pathlib
import re
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    # Exit status 77 is CTest's skip; the reason shows with ctest -V.
    print("skipped: the python3 module jsonschema is missing (Debian: python3-jsonschema)")
    sys.exit(77)

schema_path, folder, corpus_path, command = (pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]),
                                             pathlib.Path(sys.argv[3]), sys.argv[4])
schema = json.loads(schema_path.read_text())


def validator_for(*parts):
    focused = dict(schema)
    focused["oneOf"] = [{"$ref": f"#/$defs/{part}"} for part in parts]
    return jsonschema.Draft202012Validator(focused)


case_validator = validator_for("case")
output_validator = validator_for("outcome", "error")

# Refusals of the JSON reader: an entry missing, of the wrong kind, out of
# range or unknown. The schema says all of these.
SHAPE_REASONS = ("must be", "is missing", "is not an entry", "is outside the range", "is too large",
                 "is given twice", "is a number beyond", "the case is not JSON", "the case is larger")
# Entries whose rules relate them to other entries.
BETWEEN_ENTRIES = re.compile(r"^(team[12]Stoppages\[\d+\](\.(at|wickets|cutTo|penaltyRuns))?|team2Overs|team2Score|case)$")


class NotJson(ValueError):
    pass


def strict_json(text):
    """The value of text read as strictly as the command reads it, or NotJson."""
    def no_duplicates(pairs):
        keys = [key for key, _ in pairs]
        if len(keys) != len(set(keys)):
            raise NotJson("a key given twice")
        return dict(pairs)

    def finite(number):
        value = float(number)
        if math.isinf(value):
            raise NotJson("a number beyond a double's range")
        return value

    def constant(name):
        raise NotJson(name)

    try:
        text.encode("utf-8")  # bytes that are not UTF-8 were read as lone surrogates
    except UnicodeEncodeError as error:
        raise NotJson("bytes that are not UTF-8") from error

    try:
        return json.loads(text, object_pairs_hook=no_duplicates, parse_float=finite, parse_constant=constant)
    except json.JSONDecodeError as error:
        raise NotJson(str(error)) from error


def schema_accepts(text):
    try:
        value = strict_json(text)
    except NotJson:
        return False, "not JSON to a strict reader"
    errors = list(case_validator.iter_errors(value))
    return not errors, "; ".join(error.message for error in errors[:1])


failures = []
counts = {"outputs": 0, "agreed": 0, "between": 0}


def judge(where, text, output):
    """Compares the schema's verdict on a case's text with the command's."""
    accepted, why = schema_accepts(text)
    error = output.get("error")
    if accepted and error is None:
        counts["agreed"] += 1
    elif not accepted and error is not None:
        counts["agreed"] += 1
    elif error is None:
        failures.append(f"{where}: the command computes a case the schema refuses ({why}): {text[:200]}")
    elif BETWEEN_ENTRIES.match(error["entry"]) and not error["reason"].startswith(SHAPE_REASONS):
        counts["between"] += 1
    else:
        failures.append(f"{where}: the schema accepts a case the command refuses ({error}): {text[:200]}")


def check_output(where, value):
    counts["outputs"] += 1
    for error in output_validator.iter_errors(value):
        failures.append(f"{where}: output not as the schema says: {error.message[:200]}")


def run_command(texts, check_outputs):
    """Each text (one line each) through karvo-case --lines --no-par-tables,
    and, to check the outputs, the same with par tables."""
    outputs = []
    for options in (["--no-par-tables"], []) if check_outputs else (["--no-par-tables"],):
        done = subprocess.run([command, "--lines", *options], input="\n".join(texts) + "\n", capture_output=True,
                              text=True, check=False)
        if done.returncode not in (0, 1):
            sys.exit(f"karvo-case --lines ended with status {done.returncode}: {done.stderr}")
        lines = done.stdout.splitlines()
        if len(lines) != len(texts):
            sys.exit(f"karvo-case --lines wrote {len(lines)} lines for {len(texts)} cases")
        outputs.append([json.loads(line) for line in lines])
    for number, output in enumerate(outputs[-1], 1):
        check_output(f"corpus output {number}", output)
    return outputs[0]


def read(path):
    """A test's input as text, any bytes that are not UTF-8 kept apart."""
    return path.read_bytes().decode("utf-8", errors="surrogateescape")


# The command's own tests: each input against its expected output.
for path in sorted(folder.iterdir()):
    if path.suffix == ".out":
        for number, line in enumerate(path.read_text().splitlines(), 1):
            check_output(f"{path.name}:{number}", json.loads(line))
    elif path.with_suffix(".args").exists() and any(
            not arg.startswith("-") for arg in path.with_suffix(".args").read_text().split()):
        continue  # the input is not read from standard input
    elif path.suffix == ".json":
        judge(path.name, read(path), json.loads(path.with_suffix(".out").read_text()))
    elif path.suffix == ".jsonl":
        outputs = iter(json.loads(line) for line in path.with_suffix(".out").read_text().splitlines())
        for number, line in enumerate(read(path).splitlines(), 1):
            if line.strip():
                judge(f"{path.name}:{number}", line, next(outputs))

# The corpus: each line's case as a value ("case") or as its text ("text"),
# with what both must make of it.
corpus = [json.loads(line) for line in corpus_path.read_text().splitlines() if line.strip()]
texts = [entry["text"] if "text" in entry else json.dumps(entry["case"]) for entry in corpus]
for number, (entry, text, output) in enumerate(zip(corpus, texts, run_command(texts, True)), 1):
    expected = entry["expect"]
    verdict = ("computed" if "error" not in output else
               "between" if schema_accepts(text)[0] else "refused")
    if verdict != expected:
        failures.append(f"corpus line {number}: expected {expected}, got {verdict}: {output} for {text[:200]}")
    judge(f"corpus line {number}", text, output)


def leaves(value, path=()):
    """Every place in a case's value: the path to it and the value there."""
    yield path, value
    if isinstance(value, dict):
        for key, item in value.items():
            yield from leaves(item, path + (key,))
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from leaves(item, path + (index,))


def changed(value, path, change):
    copied = copy.deepcopy(value)
    holder = copied
    for step in path[:-1]:
        holder = holder[step]
    change(holder, path[-1])
    return copied


def mutations(case):
    """The case with one entry spoilt in each of the ways an integrator might."""
    for path, value in leaves(case):
        if not path:
            yield {**case, "extra": 1}
            continue
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            for new in (float(value), None, -1, 0, 9, 10, 21, 51, 2 ** 31, -2 ** 31 - 1, value + 0.5, str(value)):
                yield changed(case, path, lambda holder, key, new=new: holder.__setitem__(key, new))
        elif isinstance(value, list):
            yield changed(case, path, lambda holder, key: holder.__setitem__(key, value * 40))
            yield changed(case, path, lambda holder, key: holder.__setitem__(key, {}))
        elif isinstance(value, dict):
            yield changed(case, path, lambda holder, key: holder[key].__setitem__("extra", 1))
            yield changed(case, path, lambda holder, key: holder.__setitem__(key, None))
        if isinstance(path[-1], str):
            yield changed(case, path, lambda holder, key: holder.pop(key))


spoilt = [json.dumps(m) for entry in corpus if entry["expect"] == "computed" and "case" in entry
          for m in mutations(entry["case"])]
for number, (text, output) in enumerate(zip(spoilt, run_command(spoilt, False)), 1):
    judge(f"mutation {number}", text, output)

for failure in failures[:40]:
    print(failure)
print(f"{counts['outputs']} outputs checked; {counts['agreed']} cases judged alike by the schema and the command, "
      f"{counts['between']} valid to the schema and refused on a rule between entries; "
      f"{len(failures)} disagreements")
sys.exit(1 if failures or not counts["agreed"] else 0)
