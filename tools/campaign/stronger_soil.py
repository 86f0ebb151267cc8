#!/usr/bin/env python3
"""Usage: stronger_soil.py [-P N] SOLVE_FILE DIR [OUT.json]
Stronger soil never needs a longer cantilever: for every cantilever design in DIR (input
files *.dat, such as those of generate_problems), each soil layer's friction angle is
raised by 2 degrees in turn (where it stays at 45 or below), and the design tip of each
variant is compared with the wall's own, by the fixed surface (--wedge F) and the sweep
(--wedge S). Prints the pairs, the variants that design deeper by more than 0.1 ft (the
largest first) and the walls that design whose stronger variant does not, with its box.
OUT.json keeps every tip for comparing two builds. N solves run at a time (default 3);
files go to QUELDAR_CAMPAIGN_DIR (default /tmp/queldar-stronger-soil).

It also sets the wedge forces behind each run's soil pressures (solve_file --wedge-forces)
beside the wall's own, on the sides the raised layer belongs to, at every tip down to 10 ft
below the wall's design tip: an active force above 0 that rises, or a passive force that
falls, by more than 1 % + 10, is a force against the stronger soil. Such variants are
counted by the raised layer (cohesive; without cohesion on a side with some; on a side
without any), the last kind listed, and each deeper variant is marked where its forces
moved against the soil: elsewhere the deeper tip comes from how the pressures are built
from forces that all moved the right way."""
import json, os, re, shutil, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no cache folder left beside the tools
import campaign_runs as cr  # noqa: E402

args = sys.argv[1:]
JOBS = 3
if len(args) >= 2 and args[0] == "-P":
    JOBS = int(args[1])
    args = args[2:]
if args[:1] in (["-h"], ["--help"]):
    sys.exit(print(__doc__))
if len(args) < 2:
    sys.exit(__doc__)
SF, DIR = cr.solve_file_of(args[0], "stronger_soil"), args[1]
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


def solve(text, wedge):
    """The design tip (None where there is none), the run's last box, and the wedge forces
    {side: {elevation: (active above, active below, passive above, passive below)}}."""
    d = tempfile.mkdtemp(dir=TMP)
    p, o, w = os.path.join(d, "p.dat"), os.path.join(d, "p.out"), os.path.join(d, "p.forces")
    with open(p, "w") as f:
        f.write(text)
    r = cr.solve(SF, p, o, ["--answer-no", "--wedge", wedge, "--wedge-forces", w], temp=d)
    if r.status == cr.TIMED_OUT:
        stdout, rep, rows = "=== TIMEOUT [", "", []
    else:
        stdout, rep = r.out, r.report
        rows = open(w).read().split("\n")[1:] if os.path.exists(w) else []
    shutil.rmtree(d, ignore_errors=True)
    m = re.search(r"WALL BOTTOM ELEV\. \(FT\)\s*:\s*([-0-9.]+)", rep)
    box = re.findall(r"=== (.*?) \[", stdout)
    forces = {}
    for row in rows:
        f = row.split()
        if len(f) == 6:
            forces.setdefault(f[0], {})[float(f[1])] = tuple(float(x) for x in f[2:])
    return (float(m.group(1)) if r.status == 0 and m else None), (box[-1] if box else ""), forces


def against(own, stronger, sides, bottom):
    """The tips (side, elevation, which, own force, stronger force) whose force moved
    against the stronger soil."""
    out = []
    for side in sides:
        a, b = own.get(side, {}), stronger.get(side, {})
        for z in sorted(set(a) & set(b), reverse=True):
            if z < bottom - 10:
                continue
            for k, which in enumerate(("active", "active below", "passive", "passive below")):
                fa, fb = a[z][k], b[z][k]
                tol = 0.01 * abs(fa) + 10
                if (k < 2 and fb > 0 and fb > fa + tol) or (k >= 2 and fa > 0 and fb < fa - tol):
                    out.append((side, z, which, fa, fb))
    return out


def layer_kind(text, label):
    """cohesive, side with cohesion, or cohesionless: the raised layer and its side."""
    side, n = label.split()
    lines, kinds = text.split("\n"), []
    for i, l in enumerate(lines):
        m = re.match(r"SOIL (\w+) STRENGTHS (\d+)", l)
        if m and m.group(1) == side:
            rows = [lines[i + 1 + k].split() for k in range(int(m.group(2)))]
            cohesive = [len(r) >= 6 and (float(r[3]) > 0 or float(r[5]) > 0) for r in rows]
            if cohesive[int(n[1:]) - 1]:
                return "cohesive"
            return "side with cohesion" if any(cohesive) else "cohesionless"
    return "cohesionless"


def job(a):
    name, wedge = a
    text = open(os.path.join(DIR, name)).read()
    t0, box0, f0 = solve(text, wedge)
    tips, moved = [("own", t0, box0)], []
    for lab, v in variants(text):
        t, box, f = solve(v, wedge)
        tips.append((lab, t, box))
        if t0 is not None:
            side = lab.split()[0]
            sides = [side] if side != "BOTH" else ["RIGHTSIDE", "LEFTSIDE"]
            bad = against(f0, f, sides, t0)
            if bad:
                moved.append((lab, layer_kind(text, lab), bad))
    return {"name": name, "w": wedge, "tips": tips, "against": moved}


if __name__ == "__main__":
    os.makedirs(TMP, exist_ok=True)
    names = [f for f in sorted(os.listdir(DIR))
             if f.endswith(".dat") and "CANTILEVER DESIGN" in open(os.path.join(DIR, f), errors="replace").read()]
    rs = cr.parallel_map(job, [(n, w) for n in names for w in "FS"], JOBS)
    if OUT:
        json.dump([{k: r[k] for k in ("name", "w", "tips")} for r in rs], open(OUT, "w"))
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
    marked = {(r["name"], r["w"], lab) for r in rs for lab, _, _ in r["against"]}
    print("pairs %d, deeper by more than 0.1 ft: %d (F %d, S %d), designs whose stronger variant does not: %d"
          % (pairs, len(deeper), sum(1 for d in deeper if d[2] == "F"), sum(1 for d in deeper if d[2] == "S"),
             len(refused)))
    for d in deeper:
        print("   %.2f ft  %s %s %s: %.2f -> %.2f" % d + ("  (forces against)" if d[1:4] in marked else ""))
    for x in refused:
        print("   no design  %s %s %s (own tip %.2f): %s" % x)
    kinds = {}
    for r in rs:
        for lab, kind, bad in r["against"]:
            kinds.setdefault(kind, []).append((r["name"], r["w"], lab, bad))
    print("wedge forces against the stronger soil: %d variants (%s)"
          % (sum(len(v) for v in kinds.values()), ", ".join("%s %d" % (k, len(v)) for k, v in sorted(kinds.items()))))
    for name, w, lab, bad in kinds.get("cohesionless", []):
        side, z, which, fa, fb = max(bad, key=lambda b: abs(b[4] - b[3]) / max(abs(b[3]), 1))
        print("   %s %s %s: %d tips, the most at %s %.2f %s %.0f -> %.0f" % (name, w, lab, len(bad), side, z, which, fa, fb))
