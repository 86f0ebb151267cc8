#!/usr/bin/env python3
"""Input files as text editors save them, over a folder of problems.

  text_encodings.py SOLVE_FILE PROBLEMDIR [--before BASE_SOLVE_FILE] [-j N]

Every .dat of PROBLEMDIR (generate_problems --all writes them) is saved again with CR LF,
CR alone, mixed line ends (CR LF, LF CR, CR in turn: blank lines between some), UTF-16 LE
and UTF-16 BE with their byte-order marks. Each is solved (timeout 60, --answer-no, TEMP a
scratch folder of the run's own) and set beside its CR LF twin: the exit status, the boxes
and the report without its date lines must be the same. With --before, the CR LF twin is
also solved by that build, and its status, boxes and report must not have changed.
Prints the counts; exits 1 when any file differs.
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no cache folder left beside the tools
import campaign_runs as cr  # noqa: E402


def variants(text):
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    crlf = "".join(l + "\r\n" for l in lines)
    mixed = "".join(l + ("\r\n", "\n\r", "\r")[i % 3] for i, l in enumerate(lines))
    latin = lambda s: s.encode("latin-1")
    return {
        "crlf": latin(crlf),
        "cr": latin("".join(l + "\r" for l in lines)),
        "mixed": latin(mixed),
        "utf16le": b"\xff\xfe" + crlf.encode("utf-16-le"),
        "utf16be": b"\xfe\xff" + crlf.encode("utf-16-be"),
    }


def solve(solve_file, path, folder):
    report = path + ".out"
    temp = os.path.join(folder, "temp")
    os.makedirs(temp, exist_ok=True)
    run = cr.solve(solve_file, path, report, ["--answer-no"], temp=temp, encoding="latin-1", newline="",
                   out_encoding="latin-1")
    status, out = (run.status, run.out) if run.status != cr.TIMED_OUT else ("timeout", "")
    body = "".join(l for l in run.report.splitlines(True) if "DATE: " not in l)
    if os.path.exists(report):
        os.remove(report)
    # The boxes name the input file: name it the same in every variant.
    return status, out.replace(path, "INPUT"), body


def one(args, name):
    with open(os.path.join(args.problems, name), "rb") as f:
        text = f.read().decode("latin-1")
    with tempfile.TemporaryDirectory(prefix="queldar-enc-") as folder:
        results = {}
        for kind, data in variants(text).items():
            path = os.path.join(folder, "input.dat")
            with open(path, "wb") as f:
                f.write(data)
            results[kind] = solve(args.solve_file, path, folder)
        before = None
        if args.before:
            path = os.path.join(folder, "input.dat")
            with open(path, "wb") as f:
                f.write(variants(text)["crlf"])
            before = solve(args.before, path, folder)
    return name, results, before


def main():
    p = argparse.ArgumentParser()
    p.add_argument("solve_file")
    p.add_argument("problems")
    p.add_argument("--before")
    p.add_argument("-j", type=int, default=3)
    args = p.parse_args()
    args.solve_file = cr.solve_file_of(args.solve_file, "text_encodings")
    if args.before:
        args.before = cr.solve_file_of(args.before, "text_encodings")
    names = sorted(n for n in os.listdir(args.problems) if n.endswith(".dat"))
    runs = cr.parallel_map(lambda n: one(args, n), names, args.j)
    same = {}
    differ = []
    statuses = {}
    for name, results, before in runs:
        twin = results["crlf"]
        statuses[twin[0]] = statuses.get(twin[0], 0) + 1
        for kind, r in results.items():
            if kind == "crlf":
                continue
            if r == twin:
                same[kind] = same.get(kind, 0) + 1
            else:
                differ.append((name, kind))
        if before is not None:
            if before == twin:
                same["crlf before"] = same.get("crlf before", 0) + 1
            else:
                differ.append((name, "crlf before"))
    print(f"{len(runs)} problems; CR LF twins by status: {dict(sorted(statuses.items(), key=str))}")
    for kind, n in same.items():
        print(f"  {kind}: {n} the same as the CR LF twin")
    for name, kind in differ:
        print(f"  DIFFERS: {name} {kind}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
