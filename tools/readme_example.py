#!/usr/bin/env python3
"""The README's example session, made by the program itself.

karvo50 is run on the example's answers with the calibration file the build
ships beside it, once for each answer typed so far: each run ends where the
next answer is read, which is where the session shows it typed. The session
is laid out as the README shows it (blanks at line ends left out, runs of
empty lines shown as one), followed by the head of PAROVER.

    readme_example.py --check  README.md BIN_DIR SCRATCH   # the test
    readme_example.py --update README.md BIN_DIR SCRATCH   # after a refit

The README's block is the ```text block that starts with "$ ./karvo50".
"""

import os
import shutil
import subprocess
import sys

# A 50-over match: team-1 makes 240 in its 50 overs; rain stops team-2's
# chase at 30 overs with 3 wickets down, and the innings is cut to 40 overs.
ANSWERS = ["", "50", "n", "240", "n", "y", "30,0", "3", "40,0", "0", "n", "n"]
BLOCK_START = "```text\n$ ./karvo50\n"
BLOCK_END = "\n```\n"


def run(program, scratch, answers):
    """The program's standard output on these answers; the input then ends."""
    typed = "".join(answer + "\n" for answer in answers)
    done = subprocess.run([program], input=typed.encode("latin-1"), cwd=scratch,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    return done.stdout.decode("latin-1"), done.returncode


def session(bin_dir, scratch):
    program = os.path.join(os.path.abspath(bin_dir), "karvo50")
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    typed = ""
    shown = ""
    for count in range(len(ANSWERS) + 1):
        output, status = run(program, scratch, ANSWERS[:count])
        if not output.startswith(shown):
            sys.exit("readme_example: the program's output changed between runs")
        typed += output[len(shown):]
        shown = output
        if count < len(ANSWERS):
            typed += ANSWERS[count] + "\n"
    if status != 0:
        sys.exit(f"readme_example: karvo50 ended with status {status} on the example's answers")
    with open(os.path.join(scratch, "PAROVER"), encoding="latin-1") as parover:
        head = [next(parover) for _ in range(4)]

    lines = []
    for line in typed.split("\n"):
        line = line.rstrip(" ")
        if line == "" and lines and lines[-1] == "":
            continue
        lines.append(line)
    while lines and lines[-1] == "":
        lines.pop()
    lines.append("$ head -4 PAROVER")
    lines += [line.rstrip("\n").rstrip(" ") for line in head]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("--check", "--update"):
        sys.exit(__doc__)
    mode, readme_path, bin_dir, scratch = sys.argv[1:]
    with open(readme_path, encoding="utf-8") as readme:
        text = readme.read()
    start = text.find(BLOCK_START)
    end = text.find(BLOCK_END, start)
    if start < 0 or end < 0:
        sys.exit(f"readme_example: no block starting {BLOCK_START!r} in {readme_path}")
    start += len(BLOCK_START)
    made = session(bin_dir, scratch)
    if mode == "--update":
        with open(readme_path, "w", encoding="utf-8") as readme:
            readme.write(text[:start] + made + text[end:])
        return
    if text[start:end] != made:
        shown = text[start:end].split("\n")
        for number, (old, new) in enumerate(zip(shown, made.split("\n"))):
            if old != new:
                print(f"first difference, line {number + 1} of the block:\n  README:  {old!r}\n  program: {new!r}")
                break
        sys.exit("readme_example: the README's example session is not what karvo50 shows; make it again with\n"
                 f"  python3 tools/readme_example.py --update README.md {bin_dir} {scratch}")


if __name__ == "__main__":
    main()
