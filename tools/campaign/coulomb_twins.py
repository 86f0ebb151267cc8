#!/usr/bin/env python3
"""Level walls with a frictionless wall, each as a wedge side and as its Coulomb twin.

  coulomb_twins.py run SOLVE_FILE OUT.json [-j N] [--pairs N] [--seed0 S]
  coulomb_twins.py check RUN.json [--worst N]
  coulomb_twins.py compare BEFORE.json AFTER.json [--worst N]
  coulomb_twins.py write DIR [--pairs N] [--seed0 S] [--only NAME ...]

Every wall is made here from its seed (seed0 .. seed0 + N - 1, default 1 .. 1200): level
ground and level layers on both sides, no wall friction anywhere, so that Coulomb's
coefficients are Rankine's and the tension crack is the only thing the two methods have to
agree on. The retained side has one to three layers, one of these kinds:

  cover:  a sand of thickness t over a clay (phi 0, or a c-phi soil) of cohesion 200 to
          1500 psf; t spread evenly on a log scale from 0.01 ft to 1.4 times the cover
          that closes the clay's tension zone (2c / (gamma sqrt(Ka)) of the sand's moist
          weight, 2c / gamma for phi 0), so that traces of sand, covers within the zone
          and covers past it all come;
  stiff:  the same with a stiff clay (c 1000 to 1500) under the sand;
  band:   a weak c-phi top soil thick enough to press on the wall at its bottom (1.05 to
          3 times its own crack depth), over a stiffer clay still in tension there: the
          compressed band above a clay's crack;
  cphi:   a c-phi soil over a clay or another c-phi soil, or under a sand cover;
  single: one clay or c-phi soil from the ground down.

Beneath, now and then, a third layer (a sand or a stiffer clay) below the dredge line; a
water level in a quarter of the walls, a uniform surcharge in a sixth. The front is a sand,
a clay or a c-phi soil; a cohesive front of the wedge version has the trace of adhesion too
in half the walls (so that the front is a wedge side as well), none in the rest.
Cantilever and anchored designs, factors 1.00/1.50 mostly, some others.

Each wall comes twice: the wedge version, with an adhesion of 0.01 psf on every cohesive
layer of its retained side (a trace that makes it a wedge side and changes nothing else),
and the Coulomb twin with every adhesion 0.

run: solves the twin once (its sides go by Coulomb's coefficients, so --wedge does not
matter) and the wedge version with --wedge F and --wedge S (--answer-no, a scratch TEMP of
the worker's own, timeout 60 s), and records the exit status, the message boxes, the side
methods and the design tips (cantilever: one; anchored: free earth and fixed earth); then
prints what check prints.

check: the pairs that both design, the refusals of one of a pair only (with their boxes),
and per method the distribution of the depth difference (wedge tip below twin tip, ft:
positive where the wedge version is the deeper). The fixed surface must keep within
0.3 ft of the twin both ways: every tip outside is listed. The sweep search's straight
trial lines cannot bend at layer bottoms, so it may design somewhat shallower than the
twin: its largest shallower difference is that straight-line limit, stated with the worst
few pairs, and its largest deeper difference too; then the pairs past the bounds that
tests/cli/coulomb_twin_test.cpp sets the sweep (shallower by more than 0.3 ft + 30 % of the
twin's penetration, deeper by more than 0.5 ft).

compare: check's figures for two run files of the same walls (before and after), and the
pairs whose fixed-surface difference moved past 0.3 ft either way.

write: the wedge versions and twins as <name>.dat and <name>-twin.dat in DIR, to solve by
hand.
"""
import argparse
import math
import os
import random
import sys
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no cache folder left beside the tools
import campaign_runs as cr  # noqa: E402
from analysis_refusals import box_kind, parse_boxes, values  # noqa: E402
from campaign_runs import load  # noqa: E402
from cohesion_bound import side_methods  # noqa: E402

PAIRS = 1200
FIXED_BOUND = 0.3    # ft, either way
SWEEP_SHALLOW_FT, SWEEP_SHALLOW_SHARE, SWEEP_DEEPER = 0.3, 0.3, 0.5  # the test's bounds on the sweep
TRACE = 0.01         # psf: the adhesion that makes a side a wedge side
COVER_REACH = 1.4    # the thickest sand cover, in closing covers of the clay's tension zone
KINDS = [("cover", 0.36), ("stiff", 0.16), ("band", 0.2), ("cphi", 0.18), ("single", 0.1)]

# ---------------------------------------------------------------------------------------
# The walls


def u(rng, a, b, nd=2):
    return round(rng.uniform(a, b), nd)


def log_spread(rng, a, b):
    return round(math.exp(rng.uniform(math.log(a), math.log(b))), 2)


def ka(phi):
    return math.tan(math.radians(45 - phi / 2)) ** 2


class Soil:
    """A layer: unit weights (pcf), friction angle (deg), cohesion (psf); adhesion is the
    wedge version's trace on a cohesive layer."""

    def __init__(self, moist, phi, c, sat=None):
        self.moist, self.phi, self.c = moist, phi, c
        self.sat = sat if sat is not None else round(moist + 8, 1)

    def line(self, adhesion, bottom=None):
        s = "  %.1f  %.1f  %.1f  %.0f  0.0  %s" % (self.sat, self.moist, self.phi, self.c,
                                                   "%.2f" % adhesion if adhesion else "0")
        if bottom is not None:
            s += "  %.2f  0.000" % bottom
        return s

    def cover_to_press(self):
        """The overburden (psf) at which this soil's Rankine active pressure turns from
        tension to compression: 2c / sqrt(Ka)."""
        return 2 * self.c / math.sqrt(ka(self.phi))


def sand(rng):
    return Soil(u(rng, 105, 125, 1), u(rng, 28, 36, 1), 0.0)


def clay(rng, lo=200, hi=1500, cphi_share=0.3):
    moist = u(rng, 100, 125, 1)
    if rng.random() < cphi_share:
        return Soil(moist, u(rng, 5, 20, 1), u(rng, lo, hi, 0))
    return Soil(moist, 0.0, u(rng, lo, hi, 0))


def cphi_soil(rng):
    return Soil(u(rng, 105, 125, 1), u(rng, 10, 30, 1), u(rng, 100, 600, 0))


def pick(rng, table):
    x = rng.random() * sum(w for _, w in table)
    for k, w in table:
        x -= w
        if x < 0:
            return k
    return table[-1][0]


def retained(rng, kind):
    """(layers [(soil, thickness or None for the last)], height above the dredge line, a
    description)."""
    if kind in ("cover", "stiff"):
        cl = clay(rng, 1000, 1500) if kind == "stiff" else clay(rng)
        top = sand(rng)
        zone = cl.cover_to_press() / top.moist  # ft of sand that close the clay's tension zone
        t = log_spread(rng, 0.01, COVER_REACH * zone)
        # Mostly past the rest of the clay's tension zone, so that the wall has a load.
        rest = max(0.0, (cl.cover_to_press() - top.moist * t) / cl.moist)
        clay_above = round(max(1.0, rest + rng.uniform(-3, 10 if t < 20 else 5)), 2)
        if t > 6 and rng.random() < 0.15:
            clay_above = -u(rng, 0.5, min(4.0, t - 4))  # the clay's top below the dredge line
        layers = [(top, t), (cl, None)]
        what = "%s: sand %.2f ft (%.2f of the zone %.1f ft) over %s c %.0f" % (
            kind, t, t / zone, zone, "clay" if cl.phi == 0 else "c-phi %.1f" % cl.phi, cl.c)
        height = t + clay_above
    elif kind == "band":
        top = Soil(u(rng, 105, 125, 1), u(rng, 20, 32, 1), u(rng, 30, 200, 0))
        crack = top.cover_to_press() / top.moist
        t = round(crack * rng.uniform(1.05, 3.0), 2)
        cl = clay(rng, 400, 1500, cphi_share=0.2)
        # The clay still in tension under the band's weight: its cohesion raised where the
        # band alone would close its zone.
        need = top.moist * t * 1.1 * math.sqrt(ka(cl.phi)) / 2
        if cl.c < need:
            cl.c = float(round(need + rng.uniform(0, 400)))
        layers = [(top, t), (cl, None)]
        rest = max(0.0, (cl.cover_to_press() - top.moist * t) / cl.moist)
        height = t + max(1.0, rest + rng.uniform(-3, 10))
        what = "band: c-phi %.1f/%.0f %.2f ft (its crack %.2f ft) over %s c %.0f" % (
            top.phi, top.c, t, crack, "clay" if cl.phi == 0 else "c-phi %.1f" % cl.phi, cl.c)
    elif kind == "cphi":
        mode = rng.choice(["over clay", "over c-phi", "under sand"])
        if mode == "under sand":
            top, t = sand(rng), u(rng, 0.5, 12)
            below = cphi_soil(rng)
        else:
            top, t = cphi_soil(rng), u(rng, 2, 12)
            below = clay(rng, 300, 1200, cphi_share=0) if mode == "over clay" else cphi_soil(rng)
        layers = [(top, t), (below, None)]
        height = t + u(rng, 1, 10)
        what = "cphi %s: %.1f/%.0f %.2f ft over %.1f/%.0f" % (mode, top.phi, top.c, t, below.phi, below.c)
    else:
        soil = clay(rng, 200, 1200, cphi_share=0.5)
        layers = [(soil, None)]
        height = max(4.0, soil.cover_to_press() / soil.moist + rng.uniform(-2, 10))
        what = "single: %.1f/%.0f" % (soil.phi, soil.c)
    height = round(max(height, 4.0), 2)
    return layers, height, what


def make_pair(seed):
    """(name, info, wedge text, twin text) for one seed."""
    rng = random.Random(seed)
    kind = pick(rng, KINDS)
    anchored = rng.random() < 0.4
    layers, H, what = retained(rng, kind)
    if rng.random() < 0.25:
        # A third layer below the dredge line: a sand or a stiffer clay.
        last, _ = layers[-1]
        last_top = H - sum(t for _, t in layers[:-1])
        bottom_of_last = -u(rng, 2, 12)
        if last_top - bottom_of_last > 0.5:
            third = sand(rng) if rng.random() < 0.5 else \
                Soil(u(rng, 110, 125, 1), 0.0, round(max(last.c, 300) * rng.uniform(1.1, 1.8)))
            layers = layers[:-1] + [(last, round(last_top - bottom_of_last, 2)), (third, None)]
            what += "; over %s at %.2f" % ("sand" if third.c == 0 else "clay c %.0f" % third.c, bottom_of_last)
    water = None
    if rng.random() < 0.25:
        wl = u(rng, -3, 0)
        water = (u(rng, wl, H), wl)
    q = u(rng, 100, 500, 0) if rng.random() < 1 / 6 else 0
    fr = rng.random()
    if fr < 0.45:
        front, front_trace = sand(rng), False
    else:
        front = clay(rng, 400, 1200, cphi_share=0.3)
        front_trace = rng.random() < 0.5
    factors = rng.choice(["1.00  1.50"] * 6 + ["1.00  1.00", "1.00  2.00", "1.25  1.50", "1.50  1.50"])
    anchor = round(H - rng.uniform(1, max(1.5, 0.3 * H)), 2) if anchored else None

    name = "K%04d" % seed
    head = ["'COULOMB TWINS %s: %s" % (name, what.upper()[:70]),
            "CONTROL  %s  DESIGN  %s" % ("ANCHORED" if anchored else "CANTILEVER", factors),
            "WALL  %.2f" % H + ("  %.2f" % anchor if anchored else ""),
            "SURFACE  RIGHTSIDE  1  0.00  %.2f" % H,
            "SURFACE  LEFTSIDE  1  0.00  0.00",
            "SOIL  RIGHTSIDE  STRENGTHS  %d" % len(layers)]

    def text(trace):
        lines, top = [], H
        for soil, t in layers:
            adh = trace if soil.c > 0 else 0
            if t is None:
                lines.append(soil.line(adh))
            else:
                top = round(top - t, 2)
                lines.append(soil.line(adh, top))
        tail = ["SOIL  LEFTSIDE  STRENGTHS  1", front.line(trace if front_trace and front.c > 0 else 0)]
        if water:
            tail.append("WATER  ELEVATIONS  62.4  %.2f  %.2f" % water)
        if q:
            tail.append("VERTICAL  UNIFORM  %.0f  0" % q)
        tail.append("FINISHED")
        return "\n".join(head + lines + tail) + "\n"

    info = {"name": name, "seed": seed, "kind": kind, "what": what, "type": "A" if anchored else "C",
            "height": H, "layers": len(layers), "front": "sand" if front.c == 0 else "cohesive",
            "front_wedge": front_trace, "water": water is not None, "surcharge": q, "factors": factors}
    return name, info, text(TRACE), text(0.0)


def pairs(seed0, n):
    return [make_pair(s) for s in range(seed0, seed0 + n)]


# ---------------------------------------------------------------------------------------
# run


def run_one(task):
    name, which, wedge, text, anchored = task
    cr.clear_scratch()
    path = cr.write_in_scratch(text, "wall")
    p = cr.solve_in_scratch(path, ["--answer-no", "--wedge", wedge])
    boxes = [b for b in parse_boxes(p.out) if b["title"] != "INPUT COMPLETE"]
    label = "WALL BOTTOM ELEVATION (FT)" if anchored else "WALL BOTTOM ELEV. (FT)"
    return {"name": name, "which": which, "wedge": wedge, "status": p.status, "boxes": boxes,
            "methods": side_methods(p.report), "tips": values(p.report, label) if p.status == 0 else [],
            "seconds": round(p.seconds, 3)}


def key(name, which):
    return "%s/%s" % (name, which)


def cmd_run(a):
    solve_file = cr.solve_file_of(a.solve_file, "coulomb_twins.py")
    ps = pairs(a.seed0, a.pairs)
    tasks = []
    for name, info, wedge, twin in ps:
        anchored = info["type"] == "A"
        tasks += [(name, "F", "F", wedge, anchored), (name, "S", "S", wedge, anchored),
                  (name, "twin", "F", twin, anchored)]
    runs, t0 = {}, time.monotonic()
    with cr.worker_pool(a.jobs, "coulomb-twins-", {"solve_file": solve_file}) as pool:
        for r in cr.progress(pool, run_one, tasks, 300, chunksize=3):
            runs[key(r["name"], r["which"])] = r
    meta = cr.run_meta(solve_file, a.jobs, t0, seed0=a.seed0, pairs=a.pairs, runs=len(runs))
    cr.write_json(a.out, {"meta": meta, "pairs": {name: info for name, info, _, _ in ps}, "runs": runs})
    st = Counter(r["status"] for r in runs.values())
    print("%d runs in %.1f s -> %s (%s)" % (len(runs), meta["wall_seconds"], a.out,
                                            ", ".join("status %s: %d" % s for s in sorted(st.items()))))
    report(check(load(a.out)), a.worst)


def cmd_write(a):
    os.makedirs(a.dir, exist_ok=True)
    n = 0
    for name, _, wedge, twin in pairs(a.seed0, a.pairs):
        if a.only and name not in a.only:
            continue
        for stem, text in ((name, wedge), (name + "-twin", twin)):
            with open(os.path.join(a.dir, stem + ".dat"), "w") as f:
                f.write(text)
        n += 1
    print("%d pairs -> %s" % (n, a.dir))


# ---------------------------------------------------------------------------------------
# check


def outcome(run):
    if run["status"] == 0:
        return None
    if run["status"] == cr.TIMED_OUT:
        return "timeout"
    if run["status"] != 1:
        return "status %d" % run["status"]
    return box_kind(run["boxes"][-1]) if run["boxes"] else "no box"


def check(d):
    """Per pair and method: both outcomes, and the depth differences (wedge tip below the
    twin's, ft, per tip: free earth and fixed earth for an anchored wall)."""
    runs, out = d["runs"], []
    for name, info in sorted(d["pairs"].items()):
        t = runs.get(key(name, "twin"))
        for wedge in "FS":
            w = runs.get(key(name, wedge))
            if w is None or t is None:
                continue
            res = {"name": name, "wedge": wedge, "kind": info["kind"], "type": info["type"], "what": info["what"],
                   "wall": outcome(w), "twin": outcome(t), "tips": [w["tips"], t["tips"]], "methods": w["methods"]}
            if w["status"] == 0 and t["status"] == 0 and w["tips"] and len(w["tips"]) == len(t["tips"]):
                res["deeper"] = [round(y - x, 2) for x, y in zip(w["tips"], t["tips"])]
            out.append(res)
    return out


def spread(xs):
    """Quantiles of a list of differences."""
    s = sorted(xs)
    q = lambda f: s[min(len(s) - 1, int(f * (len(s) - 1) + 0.5))]  # noqa: E731
    return ("min %+.2f  1%% %+.2f  10%% %+.2f  median %+.2f  90%% %+.2f  99%% %+.2f  max %+.2f" %
            (s[0], q(0.01), q(0.1), q(0.5), q(0.9), q(0.99), s[-1]))


def histogram(xs):
    edges = [-math.inf, -1.0, -0.5, -0.3, -0.1, -0.01, 0.01, 0.1, 0.3, 0.5, 1.0, math.inf]
    c = Counter()
    for x in xs:
        for lo, hi in zip(edges, edges[1:]):
            if lo <= x < hi:
                c[(lo, hi)] += 1
                break
    return "  ".join("[%s,%s): %d" % ("%g" % lo if lo > -math.inf else "", "%g" % hi if hi < math.inf else "", c[(lo, hi)])
                     for lo, hi in zip(edges, edges[1:]) if c[(lo, hi)])


def figures(results):
    """What compare sets side by side."""
    f = {}
    for wedge in "FS":
        rs = [r for r in results if r["wedge"] == wedge]
        diffs = [x for r in rs if "deeper" in r for x in r["deeper"]]
        f[wedge] = {"pairs": len(rs), "both": sum("deeper" in r for r in rs),
                    "one side refused": sum((r["wall"] is None) != (r["twin"] is None) for r in rs),
                    "outside 0.3": sum(any(abs(x) > FIXED_BOUND + 1e-9 for x in r.get("deeper", [])) for r in rs),
                    "shallowest": min(diffs) if diffs else None, "deepest": max(diffs) if diffs else None,
                    "past the test's S bounds": sum(past_sweep_bounds(r) for r in rs)}
    return f


def past_sweep_bounds(r):
    """Past the bounds tests/cli/coulomb_twin_test.cpp sets the sweep: shallower than the
    twin by more than 0.3 ft + 30 % of the twin's penetration, or deeper by more than 0.5 ft."""
    return any(x < -(SWEEP_SHALLOW_FT + SWEEP_SHALLOW_SHARE * max(0.0, -t)) - 1e-9 or x > SWEEP_DEEPER + 1e-9
               for x, t in zip(r.get("deeper", []), r["tips"][1]))


def outcome_text(r):
    if "deeper" in r:
        return " ".join("%+.2f" % x for x in r["deeper"])
    return "wedge %s, twin %s" % (r["wall"] or "designs", r["twin"] or "designs")


def tip_text(r):
    return "tips %s, twin %s" % (" ".join("%.2f" % x for x in r["tips"][0]), " ".join("%.2f" % x for x in r["tips"][1]))


def report(results, worst):
    for wedge, title in (("F", "FIXED SURFACE"), ("S", "SWEEP SEARCH")):
        rs = [r for r in results if r["wedge"] == wedge]
        both = [r for r in rs if "deeper" in r]
        print("\n======== %s against the Coulomb twin: %d pairs, %d design both" % (title, len(rs), len(both)))
        c = Counter((r["kind"], r["type"]) for r in both)
        print("  designed pairs by kind: " + ", ".join("%s %s %d" % (k, t, n) for (k, t), n in sorted(c.items())))
        one = [r for r in rs if (r["wall"] is None) != (r["twin"] is None)]
        both_refused = Counter((r["wall"], r["twin"]) for r in rs if r["wall"] is not None and r["twin"] is not None)
        print("  refused by both: %d%s" % (sum(both_refused.values()), "".join(
            "\n    %d  wedge: %s; twin: %s" % (n, w, t) for (w, t), n in sorted(both_refused.items(), key=lambda x: -x[1]))))
        print("  refused on one side only: %d" % len(one))
        for r in one:
            print("    %s %s %s: wedge %s; twin %s; %s\n      %s" % (r["name"], r["type"], r["kind"], r["wall"] or "designs",
                                                                 r["twin"] or "designs", tip_text(r), r["what"]))
        if not both:
            continue
        for i, label in ((0, "cantilever tips and free earth tips"), (1, "fixed earth tips")):
            xs = [r["deeper"][i] for r in both if len(r["deeper"]) > i]
            if xs:
                print("  wedge tip deeper than the twin's (ft), %s (%d):\n    %s\n    %s"
                      % (label, len(xs), spread(xs), histogram(xs)))
        if wedge == "F":
            out = [r for r in both if any(abs(x) > FIXED_BOUND + 1e-9 for x in r["deeper"])]
            print("  F outside %.1f ft of the twin: %d" % (FIXED_BOUND, len(out)))
            for r in sorted(out, key=lambda r: -max(abs(x) for x in r["deeper"])):
                print("    %s %s: deeper by %s; %s; %s" % (r["name"], r["type"], " ".join("%+.2f" % x for x in r["deeper"]),
                                                          tip_text(r), r["what"]))
        else:
            shallow = sorted(both, key=lambda r: min(r["deeper"]))
            print("  S's straight-line limit: the largest shallower difference %.2f ft (%s)" %
                  (-min(shallow[0]["deeper"]), shallow[0]["name"]))
            for r in shallow[:worst]:
                print("    %s %s: deeper by %s; %s; %s" % (r["name"], r["type"], " ".join("%+.2f" % x for x in r["deeper"]),
                                                          tip_text(r), r["what"]))
            deep = sorted(both, key=lambda r: -max(r["deeper"]))
            print("  S's largest deeper difference %.2f ft (%s)" % (max(deep[0]["deeper"]), deep[0]["name"]))
            for r in deep[:min(worst, 5)]:
                print("    %s %s: deeper by %s; %s; %s" % (r["name"], r["type"], " ".join("%+.2f" % x for x in r["deeper"]),
                                                          tip_text(r), r["what"]))
            past = [r for r in both if past_sweep_bounds(r)]
            print("  S past the test's bounds (shallower by more than %.1f ft + %.0f %% of the twin's penetration, "
                  "or deeper by more than %.1f ft): %d" % (SWEEP_SHALLOW_FT, 100 * SWEEP_SHALLOW_SHARE, SWEEP_DEEPER,
                                                          len(past)))
            for r in past:
                print("    %s %s: deeper by %s; %s; %s" % (r["name"], r["type"], outcome_text(r), tip_text(r), r["what"]))
            for kind, _ in KINDS:
                xs = [x for r in both if r["kind"] == kind for x in r["deeper"]]
                if xs:
                    print("    %-6s (%d tips) %s" % (kind, len(xs), spread(xs)))


def cmd_check(a):
    d = load(a.run_json)
    print("%s: %d runs of %s, %d pairs" % (a.run_json, len(d["runs"]), d["meta"]["solve_file"], len(d["pairs"])))
    report(check(d), a.worst)


def cmd_compare(a):
    b, f = load(a.before), load(a.after)
    rb, ra = check(b), check(f)
    print("before: %d runs of %s\nafter:  %d runs of %s" % (len(b["runs"]), b["meta"]["solve_file"], len(f["runs"]),
                                                            f["meta"]["solve_file"]))
    fb, fa = figures(rb), figures(ra)
    print("\n%-26s %12s %12s %12s %12s" % ("", "F before", "F after", "S before", "S after"))
    for k in ("pairs", "both", "one side refused", "outside 0.3", "shallowest", "deepest", "past the test's S bounds"):
        cells = [fb["F"][k], fa["F"][k], fb["S"][k], fa["S"][k]]
        print("%-26s %s" % (k, "".join(("%12s" % ("%+.2f" % x if isinstance(x, float) else x)) for x in cells)))
    after = {(r["name"], r["wedge"]): r for r in ra}
    moved = []
    for r in rb:
        s = after.get((r["name"], r["wedge"]))
        if s is None:
            continue
        was = any(abs(x) > FIXED_BOUND + 1e-9 for x in r.get("deeper", []))
        now = any(abs(x) > FIXED_BOUND + 1e-9 for x in s.get("deeper", []))
        if r["wedge"] == "F" and (was != now or (r["wall"] is None) != (s["wall"] is None)):
            moved.append((r, s))
    print("\nFixed-surface pairs that crossed %.1f ft or changed outcome: %d" % (FIXED_BOUND, len(moved)))
    for r, s in moved[:a.worst * 5]:
        print("  %s %s: before %s (%s), after %s (%s); %s" % (r["name"], r["type"], outcome_text(r), tip_text(r),
                                                            outcome_text(s), tip_text(s), r["what"]))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    r = sub.add_parser("run", help="solve the pairs")
    r.add_argument("solve_file")
    r.add_argument("out")
    r.add_argument("-j", "--jobs", type=int, default=3)
    r.add_argument("--pairs", type=int, default=PAIRS)
    r.add_argument("--seed0", type=int, default=1)
    r.add_argument("--worst", type=int, default=10, help="worst cases shown per list")
    r.set_defaults(func=cmd_run)
    c = sub.add_parser("check", help="each wedge version against its twin")
    c.add_argument("run_json")
    c.add_argument("--worst", type=int, default=10, help="worst cases shown per list")
    c.set_defaults(func=cmd_check)
    m = sub.add_parser("compare", help="two run files of the same pairs")
    m.add_argument("before")
    m.add_argument("after")
    m.add_argument("--worst", type=int, default=10)
    m.set_defaults(func=cmd_compare)
    w = sub.add_parser("write", help="the pairs as input files")
    w.add_argument("dir")
    w.add_argument("--pairs", type=int, default=PAIRS)
    w.add_argument("--seed0", type=int, default=1)
    w.add_argument("--only", nargs="*", help="these pairs only")
    w.set_defaults(func=cmd_write)
    a = p.parse_args()
    a.func(a)


if __name__ == "__main__":
    main()
