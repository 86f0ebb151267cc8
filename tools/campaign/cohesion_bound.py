#!/usr/bin/env python3
"""Cohesion and adhesion only help a wall: each wall against its cohesionless twin.

  cohesion_bound.py run SOLVE_FILE DIR OUT.json [-j N]
  cohesion_bound.py check RUN.json [--worst N]
  cohesion_bound.py compare BEFORE.json AFTER.json

The walls come from generate_problems --kind pinch: p<seed>.dat, whose cohesive layers
pinch out against the ground, c<seed>.dat, whose do not, and each one's twin
<name>-noc.dat, the same wall with every cohesion 0.01 and no adhesion.

run: solves every .dat of DIR with --wedge F and --wedge S (--answer-no, a scratch
TEMP/TMPDIR of the worker's own, timeout 60 s) and records the exit status, the message
boxes, the side methods, the design tips and penetrations or the analysis factors, and
the first soil pressure table of the report.

check: every wall against its twin, same wedge choice.
  (a) per side, the force of the printed active pressures above each elevation (the
      side's ACTIVE column integrated from the top row down) is never more than the
      twin's, allowing 3 % of the twin's force and a small absolute figure;
  (b) the passive resistance likewise never less than the twin's;
  (c) a design's tip never deeper than the twin's by more than 0.1 ft, and a design is
      never refused (status 1) where its twin designs.
  (c*) an anchored design's tip deeper than the twin's where the wall has less active
      push above the anchor: such push turns the wall back about the anchor, so taking it
      away may rightly deepen the tip; shown apart, no bound.
  (d) an analysis' factors of safety never below the twin's by more than 3 %, and it is
      never refused where its twin solves, unless for a factor no smaller than the twin's.
Refusals because the wall needs no wall and boxes about soil weight or seepage are
counted apart; so are pairs whose sides are not both by the same method.

compare: the walls whose outcome moved (status, boxes, tips, factors), p and c apart, the
counts of check for both files, and whether every control wall's soil pressure table is
the same in both.
"""
import argparse
import os
import re
import sys
import time
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no cache folder left beside the tools
import campaign_runs as cr  # noqa: E402
from analysis_refusals import box_kind, control_words, parse_boxes, values  # noqa: E402
from campaign_runs import load  # noqa: E402
RELATIVE = 0.03     # of the twin's force or factor
ABSOLUTE = 50.0     # lb/ft of force: the printed digits and the wedge search's grid
TIP = 0.1           # ft
FACTOR_ABS = 0.01   # the printed digits of a factor

# The columns of the soil pressure table; an anchored wall has no net passive column.
COLUMNS_CANTILEVER = ["NET WATER", "LEFTSIDE PASSIVE", "LEFTSIDE ACTIVE", "NET ACTIVE", "NET PASSIVE",
                      "RIGHTSIDE ACTIVE", "RIGHTSIDE PASSIVE"]
COLUMNS_ANCHORED = [c for c in COLUMNS_CANTILEVER if c != "NET PASSIVE"]
SIDES = ("RIGHTSIDE", "LEFTSIDE")

# Refusals that say the soil holds itself: cohesion may well do that where its twin needs
# a wall (or an anchor in tension).
NO_WALL = ["IS ABOVE ELEVATION", "NEEDS NO WALL", "ROTATION OF CANTILEVER WALL IS CLOCKWISE",
           "DRIVING FORCE OF RETAINED SOIL", "ANCHOR FORCE IS COMPRESSION"]
SOIL_WEIGHT = ["IMPROPER SOIL WEIGHT", "SEEPAGE"]

# ---------------------------------------------------------------------------------------
# Reading the report. soil_pressure_table.py reads the same table, but it runs its own
# campaign when imported; the reading here follows it (elevation in the first 7
# characters, the +/- mark in the 8th, values after, a "*" marking a value).


def pressure_table(report):
    """The rows (elevation, mark, {column: value}) of the first soil pressure table."""
    at = report.find("SOIL PRESSURES FOR")
    if at < 0:
        return []
    rows, on = [], False
    for line in report[at:].splitlines():
        if not on:
            on = line.startswith("  (FT)")
            continue
        if not line.strip() or line.strip().startswith("*"):
            break
        try:
            elev = float(line[:7])
            vals = [float(v.rstrip("*")) for v in line[8:].split()]
        except ValueError:
            break
        names = COLUMNS_CANTILEVER if len(vals) == 7 else COLUMNS_ANCHORED if len(vals) == 6 else None
        if names is None:
            break
        rows.append([elev, line[7].strip(), dict(zip(names, vals))])
    return rows


def side_methods(report):
    """How each side's pressures were found, from the first statement of each."""
    found = {}
    for side in SIDES:
        m = re.search(side + r" SOIL PRESSURES DETERMINED BY (.*?)(?: WEDGE)? METHOD\.|" + side +
                      r" SOIL PRESSURES DETERMINED BY (COULOMB COEFFICIENTS)", report)
        found[side] = (m.group(1) or m.group(2)) if m else None
    return found


def is_anchored_text(text):
    w = control_words(text)
    return len(w) > 1 and w[1] == "ANCHORED"


def anchor_elevation(text):
    if not is_anchored_text(text):
        return None
    for line in text.splitlines():
        w = line.split()
        if w and w[0] == "WALL" and len(w) > 2:
            return float(w[2])
    return None


def factor_bracket(box):
    """The factors an analysis refusal says its factor lies between, or None."""
    m = re.search(r"between\s+([-+\d.]+)\s+and\s+([-+\d.]+)", box["text"], re.IGNORECASE)
    return (float(m.group(1)), float(m.group(2))) if m else None


# ---------------------------------------------------------------------------------------
# run

def run_one(task):
    name, path, wedge = task
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    words = control_words(text)
    anchored = is_anchored_text(text)
    design = len(words) > 2 and words[2] == "DESIGN"
    cr.clear_scratch()
    p = cr.solve_in_scratch(path, ["--answer-no", "--wedge", wedge])
    report, seconds = p.report, p.seconds
    boxes = [b for b in parse_boxes(p.out) if b["title"] != "INPUT COMPLETE"]
    tip_label = "WALL BOTTOM ELEVATION (FT)" if anchored else "WALL BOTTOM ELEV. (FT)"
    return {
        "file": name, "wedge": wedge, "status": p.status, "design": design, "anchored": anchored,
        "anchor": anchor_elevation(text),
        "boxes": boxes, "methods": side_methods(report),
        "tips": values(report, tip_label) if design else [],
        "penetrations": values(report, "PENETRATION (FT)") if design else [],
        "factors": values(report, "FACTOR OF SAFETY") if not design else [],
        "table": pressure_table(report), "seconds": round(seconds, 3),
    }


def key(name, wedge):
    return "%s %s" % (name, wedge)


def cmd_run(a):
    solve_file = cr.solve_file_of(a.solve_file, "cohesion_bound")
    names = sorted(n for n in os.listdir(a.dir) if n.endswith(".dat"))
    tasks = [(n, os.path.join(os.path.abspath(a.dir), n), w) for n in names for w in "FS"]
    runs, t0 = {}, time.monotonic()
    with cr.worker_pool(a.jobs, "cohesion-bound-", {"solve_file": solve_file}) as pool:
        for r in cr.progress(pool, run_one, tasks, 200, chunksize=2):
            runs[key(r["file"], r["wedge"])] = r
    meta = cr.run_meta(solve_file, a.jobs, t0, dir=os.path.abspath(a.dir), runs=len(runs),
                       columns={"cantilever": COLUMNS_CANTILEVER, "anchored": COLUMNS_ANCHORED})
    cr.write_json(a.out, {"meta": meta, "runs": runs})
    st = Counter(r["status"] for r in runs.values())
    print("%d runs in %.1f s -> %s (%s)" % (len(runs), meta["wall_seconds"], a.out,
                                            ", ".join("status %s: %d" % s for s in sorted(st.items()))))


# ---------------------------------------------------------------------------------------
# Forces from the table


def cumulative(table, column):
    """(elevations, pressures, forces above each row), the rows from the top down; a +/-
    pair is two rows at one elevation, so the interval above takes the + value and the
    one below the - value."""
    es = [r[0] for r in table]
    ps = [r[2][column] for r in table]
    fs = [0.0]
    for i in range(1, len(table)):
        fs.append(fs[-1] + (es[i - 1] - es[i]) * (ps[i - 1] + ps[i]) / 2)
    return es, ps, fs


def force_at(c, z):
    """The force above elevation z, between rows by the straight line of the pressures."""
    es, ps, fs = c
    for i in range(1, len(es)):
        if es[i] <= z <= es[i - 1] and es[i - 1] > es[i]:
            r = (es[i - 1] - z) / (es[i - 1] - es[i])
            p = ps[i - 1] + r * (ps[i] - ps[i - 1])
            return fs[i - 1] + (es[i - 1] - z) * (ps[i - 1] + p) / 2
    if es and abs(z - es[0]) < 1e-9:
        return 0.0
    return None


def compare_forces(wall, twin, column, active):
    """The worst elevation of one side's column: (elevation, wall force, twin force,
    excess beyond the tolerance) with the largest excess, or None when within it."""
    if not wall or not twin:
        return None
    cw, ct = cumulative(wall, column), cumulative(twin, column)
    if abs(cw[0][0] - ct[0][0]) > 1e-6:
        return None  # tables that do not start at one top say nothing of each other
    low = max(cw[0][-1], ct[0][-1])
    worst = None
    for z in sorted(set(cw[0]) | set(ct[0]), reverse=True):
        if z < low:
            continue
        fw, ft = force_at(cw, z), force_at(ct, z)
        if fw is None or ft is None:
            continue
        excess = (fw - ft * (1 + RELATIVE) - ABSOLUTE) if active else (ft * (1 - RELATIVE) - ABSOLUTE - fw)
        if excess > 0 and (worst is None or excess > worst[3]):
            worst = (z, fw, ft, excess)
    return worst


# ---------------------------------------------------------------------------------------
# check


def lighter_above_anchor(w, t):
    """The wall's and the twin's active push above the anchor behind the wall, when the
    wall's is the smaller by more than the allowance; else None."""
    if w["anchor"] is None or not w["table"] or not t["table"]:
        return None
    fw = force_at(cumulative(w["table"], "RIGHTSIDE ACTIVE"), w["anchor"])
    ft = force_at(cumulative(t["table"], "RIGHTSIDE ACTIVE"), w["anchor"])
    if fw is None or ft is None or not fw < ft * (1 - RELATIVE) - ABSOLUTE:
        return None
    return [round(fw, 1), round(ft, 1)]


def boxes_with(run, words):
    # The words of a box may break across its lines, in either case.
    return [b for b in run["boxes"] if any(w in " ".join((b["title"] + " " + b["text"]).split()).upper()
                                           for w in words)]


def refusal(run):
    return run["status"] == 1


def kind_of(name):
    return name[0]  # p or c


def check(d):
    """For every wall and its twin at one wedge choice: the bounds each breaks, the
    exceptions and the worst figures."""
    runs = d["runs"]
    out = []
    for k, w in sorted(runs.items()):
        name = w["file"]
        if name.endswith("-noc.dat"):
            continue
        tk = key(name[:-4] + "-noc.dat", w["wedge"])
        if tk not in runs:
            continue
        t = runs[tk]
        res = {"file": name, "wedge": w["wedge"], "kind": kind_of(name), "design": w["design"],
               "status": [w["status"], t["status"]], "breaks": {}, "exceptions": []}
        out.append(res)
        if boxes_with(w, SOIL_WEIGHT) or boxes_with(t, SOIL_WEIGHT):
            res["exceptions"].append("soil weight/seepage box")
        if refusal(w) and boxes_with({"boxes": w["boxes"][-1:]}, NO_WALL):
            res["exceptions"].append("needs no wall")
        if w["status"] not in (0, 1) or t["status"] not in (0, 1):
            res["exceptions"].append("timeout or crash (%d, %d)" % (w["status"], t["status"]))
        if w["status"] == 0 and t["status"] == 0 and w["methods"] != t["methods"]:
            res["exceptions"].append("methods differ: %s / %s" % (w["methods"], t["methods"]))
        if res["exceptions"]:
            continue
        if w["status"] == 0 and t["status"] == 0 and w["table"] and t["table"]:
            for side in SIDES:
                a = compare_forces(w["table"], t["table"], side + " ACTIVE", True)
                if a:
                    res["breaks"].setdefault("a", []).append({"side": side, "elev": a[0], "wall": round(a[1], 1),
                                                              "twin": round(a[2], 1), "excess": round(a[3], 1)})
                p = compare_forces(w["table"], t["table"], side + " PASSIVE", False)
                if p:
                    res["breaks"].setdefault("b", []).append({"side": side, "elev": p[0], "wall": round(p[1], 1),
                                                              "twin": round(p[2], 1), "excess": round(p[3], 1)})
        if w["design"]:
            if w["status"] == 1 and t["status"] == 0:
                last = w["boxes"][-1] if w["boxes"] else {"title": "", "text": ""}
                res["breaks"]["c"] = {"refused": box_kind(last) if w["boxes"] else "no box", "twin_tips": t["tips"]}
            elif w["status"] == 0 and t["status"] == 0 and len(w["tips"]) == len(t["tips"]):
                deeper = [round(t_ - w_, 2) for w_, t_ in zip(w["tips"], t["tips"])]
                if max(deeper, default=0) > TIP:
                    br = {"tips": w["tips"], "twin_tips": t["tips"], "deeper": max(deeper)}
                    # Pressure above the anchor turns an anchored wall back about it: a
                    # cohesion that takes it away may rightly ask for a deeper tip.
                    lighter = lighter_above_anchor(w, t)
                    if lighter is not None:
                        br["lighter_above_anchor"] = lighter
                        res["breaks"]["c*"] = br
                    else:
                        res["breaks"]["c"] = br
        else:
            if w["status"] == 1 and t["status"] == 0:
                last = w["boxes"][-1] if w["boxes"] else {"title": "", "text": ""}
                bracket = factor_bracket(last)
                floor = min(t["factors"], default=0) * (1 - RELATIVE) - FACTOR_ABS
                if "LARGE FACTOR OF SAFETY" in last["title"] or (bracket and bracket[0] >= floor):
                    # Refused for a factor no smaller than the twin's: no break of the bound,
                    # whatever the search's own fault.
                    res["exceptions"].append("analysis refused above the twin's factor")
                    continue
                res["breaks"]["d"] = {"refused": box_kind(last) if w["boxes"] else "no box",
                                      "twin_factors": t["factors"]}
            elif w["status"] == 0 and t["status"] == 0 and len(w["factors"]) == len(t["factors"]):
                low = [f_t * (1 - RELATIVE) - FACTOR_ABS - f_w for f_w, f_t in zip(w["factors"], t["factors"])]
                if max(low, default=0) > 0:
                    res["breaks"]["d"] = {"factors": w["factors"], "twin_factors": t["factors"]}
    return out


BOUNDS = [("a", "active force above the twin's"), ("b", "passive resistance below the twin's"),
          ("c", "design tip deeper than the twin's, or refused where the twin designs"),
          ("c*", "anchored design tip deeper than the twin's, with less push above the anchor (no strict bound)"),
          ("d", "analysis factor below the twin's, or refused where the twin solves")]


def counts(results):
    """{(kind, wedge): Counter} of pairs, breaks of each bound and exceptions."""
    c = defaultdict(Counter)
    for r in results:
        g = c[(r["kind"], r["wedge"])]
        g["pairs"] += 1
        g["designs"] += r["design"]
        g["analyses"] += not r["design"]
        if r["exceptions"]:
            g["excepted"] += 1
        g["solved"] += r["status"] == [0, 0]
        for b in r["breaks"]:
            g[b] += 1
        if set(r["breaks"]) - {"c*"}:
            g["any"] += 1
    return c


def print_counts(results, label=""):
    c = counts(results)
    cols = ["pairs", "designs", "analyses", "solved", "excepted", "a", "b", "c", "c*", "d", "any"]
    print("\nBreaks of each bound%s (pairs: wall and twin at one wedge choice; solved: both status 0)" % label)
    print("  " + "kind wedge".ljust(12) + "".join(x.rjust(9) for x in cols))
    for g in sorted(c):
        print("  " + ("%s    %s" % g).ljust(12) + "".join(str(c[g][x]).rjust(9) for x in cols))
    for b, what in BOUNDS:
        print("  (%s) %s" % (b, what))


def worst_of(results, bound, n):
    rows = []
    for r in results:
        br = r["breaks"].get(bound)
        if br is None:
            continue
        if bound in "ab":
            for s in br:
                rows.append((s["excess"], r, "%s at %.2f: wall %.0f, twin %.0f (lb/ft; %+.0f beyond the allowance)"
                             % (s["side"], s["elev"], s["wall"], s["twin"], s["excess"])))
        elif "refused" in br:
            twin = br.get("twin_tips", br.get("twin_factors"))
            rows.append((1e9, r, "refused (%s); the twin gives %s" % (br["refused"], twin)))
        elif bound in ("c", "c*"):
            above = br.get("lighter_above_anchor")
            rows.append((br["deeper"], r, "tips %s, the twin's %s (%.2f ft deeper)%s"
                         % (br["tips"], br["twin_tips"], br["deeper"],
                            "; push above the anchor %.0f, the twin's %.0f" % tuple(above) if above else "")))
        else:
            rows.append((max(t - w for w, t in zip(br["factors"], br["twin_factors"])), r,
                         "factors %s, the twin's %s" % (br["factors"], br["twin_factors"])))
    rows.sort(key=lambda x: -x[0])
    return rows[:n]


def cmd_check(a):
    d = load(a.run_json)
    results = check(d)
    print("%s: %d runs of %s" % (a.run_json, len(d["runs"]), d["meta"]["solve_file"]))
    print_counts(results)
    ex = Counter()
    for r in results:
        for e in r["exceptions"]:
            ex[(r["kind"], re.sub(r"[:(].*", "", e).strip())] += 1
    print("\nExceptions, counted apart")
    if not ex:
        print("  none")
    for (kind, e), n in sorted(ex.items()):
        print("  %s  %-28s %d" % (kind, e, n))
    for bound, what in BOUNDS:
        print("\nWorst (%s): %s" % (bound, what))
        any_ = False
        for kind in "pc":
            for _, r, text in worst_of([r for r in results if r["kind"] == kind], bound, a.worst):
                print("  %-10s %s  %s" % (r["file"], r["wedge"], text))
                any_ = True
        if not any_:
            print("  none")


# ---------------------------------------------------------------------------------------
# compare


def moved(b, f):
    """What changed between two runs of one file and wedge choice, as words."""
    why = []
    if b["status"] != f["status"]:
        why.append("status %d -> %d" % (b["status"], f["status"]))
    tb, tf = [x["title"] for x in b["boxes"]], [x["title"] for x in f["boxes"]]
    if tb != tf:
        why.append("boxes %s -> %s" % (tb or "none", tf or "none"))
    for what in ("tips", "factors"):
        vb, vf = b[what], f[what]
        if len(vb) != len(vf) or any(abs(x - y) > 0.005 for x, y in zip(vb, vf)):
            why.append("%s %s -> %s" % (what, vb, vf))
    return why


def cmd_compare(a):
    rb, ra, both = cr.compared_runs(a.before, a.after)
    for kind, what in (("p", "pinching walls and their twins"), ("c", "control walls and their twins")):
        keys = [k for k in both if k[0] == kind]
        changed = [(k, moved(rb[k], ra[k])) for k in keys]
        changed = [(k, w) for k, w in changed if w]
        print("\nOutcomes that moved, %s: %d of %d runs" % (what, len(changed), len(keys)))
        for k, w in changed[:a.limit]:
            print("  %-18s %s" % (k, "; ".join(w)))
        if len(changed) > a.limit:
            print("  ... %d more" % (len(changed) - a.limit))
    tables = [k for k in both if k[0] == "c" and rb[k]["table"] != ra[k]["table"]]
    print("\nControl walls (and twins) whose soil pressure table changed: %d of %d runs"
          % (len(tables), sum(1 for k in both if k[0] == "c")))
    for k in tables[:a.limit]:
        print("  %s" % k)
    print("every control wall's table unchanged: %s" % ("yes" if not tables else "NO"))
    print_counts(check(B), ", before")
    print_counts(check(A), ", after")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    r = sub.add_parser("run", help="solve a folder of walls and twins")
    r.add_argument("solve_file")
    r.add_argument("dir")
    r.add_argument("out")
    r.add_argument("-j", "--jobs", type=int, default=4)
    r.set_defaults(func=cmd_run)
    c = sub.add_parser("check", help="each wall against its twin")
    c.add_argument("run_json")
    c.add_argument("--worst", type=int, default=8, help="worst cases shown per bound and kind")
    c.set_defaults(func=cmd_check)
    m = sub.add_parser("compare", help="two run files of the same walls")
    m.add_argument("before")
    m.add_argument("after")
    m.add_argument("--limit", type=int, default=60, help="changed runs listed per kind")
    m.set_defaults(func=cmd_compare)
    a = p.parse_args()
    a.func(a)


if __name__ == "__main__":
    main()
