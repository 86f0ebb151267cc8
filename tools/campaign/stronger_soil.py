#!/usr/bin/env python3
"""Usage: stronger_soil.py [-P N] SOLVE_FILE DIR [OUT.json]
Stronger soil never needs a longer cantilever: for every cantilever design in DIR (input
files *.dat, such as those of generate_problems), each soil layer's friction angle is
raised by 2 degrees in turn (where it stays at 45 or below), and the design tip of each
variant is compared with the wall's own, by the fixed surface (--wedge F) and the sweep
(--wedge S). Prints the pairs, the variants that design deeper by more than 0.1 ft (the
largest first) and the walls that design whose stronger variant does not, with its box.
OUT.json keeps every tip for comparing two builds. N solves run at a time (default 3);
files go to QUELDAR_CAMPAIGN_DIR (default /tmp/queldar-stronger-soil)."""
import json, os, re, subprocess, sys, tempfile
from multiprocessing import Pool

args = sys.argv[1:]
JOBS = 3
if len(args) >= 2 and args[0] == "-P":
    JOBS = int(args[1])
    args = args[2:]
if len(args) < 2:
    sys.exit(__doc__)
SF, DIR = args[0], args[1]
OUT = args[2] if len(args) > 2 else None
TMP = os.environ.get("QUELDAR_CAMPAIGN_DIR", "/tmp/queldar-stronger-soil")


def variants(text):
    """(label, text) for each layer whose friction angle can be raised by 2 degrees."""
    lines = text.split("\n")
    out = []
    i = 0
    while i < len(lines):
        m = re.match(r"SOIL (\w+) STRENGTHS (\d+)", lines[i])
        if m:
            n = int(m.group(2))
            for k in range(n):
                f = lines[i + 1 + k].split()
                if len(f) >= 3 and float(f[2]) + 2 <= 45:
                    g = list(f)
                    g[2] = "%g" % (float(f[2]) + 2)
                    v = list(lines)
                    v[i + 1 + k] = " ".join(g)
                    out.append(("%s L%d" % (m.group(1), k + 1), "\n".join(v)))
            i += n
        i += 1
    return out


def tip(text, wedge):
    d = tempfile.mkdtemp(dir=TMP)
    p, o = os.path.join(d, "p.dat"), os.path.join(d, "p.out")
    with open(p, "w") as f:
        f.write(text)
    env = dict(os.environ, TEMP=d, TMPDIR=d)
    try:
        r = subprocess.run([SF, "--answer-no", "--wedge", wedge, p, o], capture_output=True, text=True,
                           timeout=60, env=env)
        rc, stdout = r.returncode, r.stdout
        rep = open(o, errors="replace").read() if os.path.exists(o) else ""
    except subprocess.TimeoutExpired:
        rc, stdout, rep = -9, "=== TIMEOUT [", ""
    subprocess.run(["rm", "-rf", d])
    m = re.search(r"WALL BOTTOM ELEV\. \(FT\)\s*:\s*([-0-9.]+)", rep)
    box = re.findall(r"=== (.*?) \[", stdout)
    return (float(m.group(1)) if rc == 0 and m else None), (box[-1] if box else "")


def job(a):
    name, wedge = a
    text = open(os.path.join(DIR, name)).read()
    return {"name": name, "w": wedge,
            "tips": [("own",) + tip(text, wedge)] + [(lab,) + tip(v, wedge) for lab, v in variants(text)]}


if __name__ == "__main__":
    os.makedirs(TMP, exist_ok=True)
    names = [f for f in sorted(os.listdir(DIR))
             if f.endswith(".dat") and "CANTILEVER DESIGN" in open(os.path.join(DIR, f), errors="replace").read()]
    with Pool(JOBS) as p:
        rs = p.map(job, [(n, w) for n in names for w in "FS"], chunksize=4)
    if OUT:
        json.dump(rs, open(OUT, "w"))
    deeper, refused, pairs = [], [], 0
    for r in rs:
        t0 = r["tips"][0][1]
        if t0 is None:
            continue
        for lab, t, box in r["tips"][1:]:
            pairs += 1
            if t is None:
                refused.append((r["name"], r["w"], lab, t0, box))
            elif t < t0 - 0.1:
                deeper.append((round(t0 - t, 2), r["name"], r["w"], lab, t0, t))
    deeper.sort(reverse=True)
    print("pairs %d, deeper by more than 0.1 ft: %d (F %d, S %d), designs whose stronger variant does not: %d"
          % (pairs, len(deeper), sum(1 for d in deeper if d[2] == "F"), sum(1 for d in deeper if d[2] == "S"),
             len(refused)))
    for d in deeper:
        print("   %.2f ft  %s %s %s: %.2f -> %.2f" % d)
    for x in refused:
        print("   no design  %s %s %s (own tip %.2f): %s" % x)
