#!/usr/bin/env python3
"""A cohesive layer that ends against the ground, against its level twin.

  level_twins.py run SOLVE_FILE OUT.json [-j N] [--walls N] [--seed0 S]
  level_twins.py check RUN.json [--worst N]
  level_twins.py compare BEFORE.json AFTER.json [--limit N]
  level_twins.py write DIR [--walls N] [--seed0 S]

The walls are made here, each from its seed (seed0 .. seed0 + N - 1, default 1 .. 320):
cantilever and anchored designs whose retained side has two or three layers, the top one
cohesive (a clay, or a c-phi soil) and ending against the ground within 5 to 40 ft of the
wall, either

  rising:  its bottom rises from the wall to meet the level ground, or
  falling: its bottom is level and the ground falls to meet it, and on at most 5 ft lower
           (to where it levels off), so the layer beneath comes up to the ground.

Beneath it lies a layer of the same unit weights, weaker in every respect (friction angle,
cohesion, wall friction and adhesion each no larger) for three walls in four, and stronger
in every respect for the rest, the control set. Each wall has a level twin that differs
from it only in strength: the top layer's bottom made level (rising: slope 0 at its
elevation at the wall; falling: level 0.5 ft below the lowest ground), so that the top
soil takes the place of the soil beneath wherever that came up to the ground. Some walls
carry a uniform surcharge behind, some stand in water; the front is one sand or one clay.

  Over a weaker layer the wall is weaker than its twin at every point, so it designs no
  shallower than the twin (by more than 0.1 ft) and is never refused as needing no wall
  (the rotation check or another box that says the soil holds itself) where the twin
  designs. Over a stronger layer the wall is the stronger one: it designs no deeper than
  its twin, and the twin is never refused as needing no wall where the wall designs.

An anchored wall's tip balances moments about the anchor: where the weaker soil's push lies
nearer the anchor, its moment there may be the smaller though its force is the larger, and
the tip rightly shallower. A tip break of an anchored pair whose weaker printed active
pressures, down to the stronger's tip, have the smaller moment about the anchor (by more
than 0.05 %) is shown apart as tip*, with no bound (as cohesion_bound.py's c*).

run: solves every wall and twin with --wedge F and --wedge S (--answer-no, a scratch TEMP
of the worker's own, timeout 60 s, --wedge-forces) and records the exit status, the
message boxes, the side methods, the design tips, the first soil pressure table and the
retained side's wedge forces (elevation, active above and below, passive above and below).

check: the pairs by set, wall type and wedge choice; the walls that design shallower
(weaker beneath) or deeper (stronger beneath) than the twin by more than 0.1 ft, the
largest first, with both tips; the needs-no-wall refusals of the weaker of a pair whose
stronger one designs; every other refusal by its box. Each tip break is marked with what
moved: "forces" where a retained-side wedge force at some tip down to 10 ft below the
deeper of the two moved against the strengths (an active force above 0 of the stronger
soil above that of the weaker, or a passive force below it, by more than 1 % + 10 lb),
"diagram" where the forces all moved the right way but the running force of the printed
pressures (the RIGHTSIDE ACTIVE or PASSIVE column integrated from the top) did not (same
allowance), "neither" where both kept their order, "no forces" where a side went by
Coulomb's coefficients.

compare: the runs whose outcome moved (status, boxes, tips), and the counts of check for
both files.

write: the walls and twins as <name>.dat and <name>-twin.dat in DIR, to look at by hand
(solve_file --wedge-forces on a wall and its twin).
"""
import argparse
import os
import random
import re
import sys
import time
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no cache folder left beside the tools
import campaign_runs as cr  # noqa: E402
from analysis_refusals import box_kind, parse_boxes, values  # noqa: E402
from campaign_runs import load  # noqa: E402
from cohesion_bound import (NO_WALL, cumulative, force_at, pressure_table,  # noqa: E402
                            side_methods)

TIP = 0.1              # ft
FORCE_REL = 0.01       # of the stronger soil's force
FORCE_ABS = 10.0       # lb/ft
MOMENT_REL = 0.0005   # of the stronger soil's moment about the anchor
BELOW_TIP = 10.0       # ft: how far below the deeper tip the forces are compared
STRONGER_SHARE = 0.25  # of the walls: the control set
WALLS = 320

# ---------------------------------------------------------------------------------------
# The walls


def u(rng, a, b, nd=2):
    return round(rng.uniform(a, b), nd)


def upper_soil(rng):
    """The cohesive top layer: (kind, gamma_sat, gamma_moist, phi, c, delta, adhesion)."""
    moist = u(rng, 95, 125, 1)
    sat = round(moist + rng.uniform(5, 15), 1)
    if rng.random() < 0.5:
        kind, phi, c, delta = "clay", 0.0, u(rng, 250, 1200, 0), 0.0
    else:
        kind, phi, c = "c-phi", u(rng, 10, 30, 1), u(rng, 100, 600, 0)
        delta = 0.0 if rng.random() < 0.3 else u(rng, 0, 2 * phi / 3, 1)
    adh = 0.0 if rng.random() < 0.6 else u(rng, 0, c / 2, 0)
    return kind, sat, moist, phi, c, delta, adh


def beneath(rng, top, weaker):
    """The layer beneath: the same unit weights, each strength no larger (weaker) or no
    smaller (stronger) than the top layer's."""
    kind, sat, moist, phi, c, delta, adh = top
    if weaker:
        # Now and then one strength alike: "no larger" includes it.
        f = [1.0 if rng.random() < 0.15 else rng.uniform(0.3, 1.0) for _ in range(4)]
        phi2 = round(phi * f[0], 1)
        c2 = round(c * f[1])
        if kind == "c-phi" and rng.random() < 0.15:
            c2 = 0.0  # a sand under a c-phi soil
        if phi2 < 5 and c2 < 150:
            c2 = min(c, 150.0)  # some strength left: a soil that stands
        delta2 = round(min(delta * f[2], phi2), 1)
        adh2 = round(min(adh * f[3], c2))
    else:
        phi2 = round(min(40.0, phi + (0 if rng.random() < 0.3 else rng.uniform(0, 10))), 1)
        c2 = round(c * (1 if rng.random() < 0.15 else rng.uniform(1.0, 1.6)))
        delta2 = round(min(phi2, max(delta, delta + rng.uniform(0, 5))), 1)
        adh2 = round(min(c2, adh * (1 if rng.random() < 0.3 else rng.uniform(1.0, 1.5))))
    return sat, moist, phi2, float(c2), delta2, float(adh2)


def layer_line(sat, moist, phi, c, delta, adh, bottom=None, slope=None):
    s = "  %.1f  %.1f  %.1f  %.0f  %.1f  %.0f" % (sat, moist, phi, c, delta, adh)
    if bottom is not None:
        s += "  %.2f  %.3f" % (bottom, slope)
    return s


def make_wall(seed):
    """(name, info, wall text, twin text) for one seed."""
    rng = random.Random(seed)
    anchored = rng.random() < 0.4
    weaker = rng.random() >= STRONGER_SHARE
    mode = "rising" if rng.random() < 0.6 else "falling"
    three = rng.random() < 0.4
    T = u(rng, 8, 24)
    top = upper_soil(rng)
    below = beneath(rng, top, weaker)
    D = u(rng, 5, 40)  # where the top layer meets the ground
    if mode == "rising":
        b = u(rng, max(-6.0, T - 0.8 * (T + 5)), T - 2)
        slope = round((T - b) / D, 3)
        surface = ["SURFACE  RIGHTSIDE  1  0.00  %.2f" % T]
        b_wall, s_wall, b_twin = b, slope, b
        lowest = b
    else:
        b = u(rng, 3, T - 2)
        drop = u(rng, 1, min(5.0, b - 0.5))
        g_low = round(b - drop, 2)
        d_low = round(D * (T - g_low) / (T - b), 2)
        surface = ["SURFACE  RIGHTSIDE  2  0.00  %.2f" % T, "  %.2f  %.2f" % (d_low, g_low)]
        b_wall, s_wall, b_twin = b, 0.0, round(g_low - 0.5, 2)
        lowest = b_twin
    lines = [layer_line(*top[1:], bottom=b_wall, slope=s_wall)]
    twin_lines = [layer_line(*top[1:], bottom=b_twin, slope=0.0)]
    third = None
    if three:
        b2 = u(rng, lowest - 10, lowest - 2)
        l2 = layer_line(*below, bottom=b2, slope=0.0)
        moist3 = u(rng, 100, 125, 1)
        if rng.random() < 0.5:
            third = "sand"
            l3 = layer_line(round(moist3 + 8, 1), moist3, u(rng, 28, 36, 1), 0, 0, 0)
        else:
            third = "clay"
            l3 = layer_line(round(moist3 + 8, 1), moist3, 0, u(rng, 600, 1500, 0), 0, 0)
        lines += [l2, l3]
        twin_lines += [l2, l3]
    else:
        lines.append(layer_line(*below))
        twin_lines.append(layer_line(*below))
    front_moist = u(rng, 100, 125, 1)
    if rng.random() < 0.5:
        front = "sand"
        fphi = u(rng, 28, 38, 1)
        front_line = layer_line(round(front_moist + 8, 1), front_moist, fphi, 0, u(rng, 0, fphi / 2, 1), 0)
    else:
        front = "clay"
        front_line = layer_line(round(front_moist + 8, 1), front_moist, 0, u(rng, 400, 1200, 0), 0, 0)
    factors = rng.choice(["1.00  1.50"] * 5 + ["1.00  2.00", "1.25  1.50"])
    water = None
    if rng.random() < 0.3:
        wl = u(rng, -3, 0)
        water = (u(rng, wl, T - 2), wl)
    q = u(rng, 100, 600, 0) if rng.random() < 0.4 else 0
    anchor = round(T - rng.uniform(1, max(1.5, 0.35 * T)), 2) if anchored else None

    name = "L%04d" % seed
    head = ["'LEVEL TWINS %s: %s %s TOP LAYER OVER A %s LAYER" % (name, mode.upper(), top[0].upper(),
                                                                  "WEAKER" if weaker else "STRONGER"),
            "CONTROL  %s  DESIGN  %s" % ("ANCHORED" if anchored else "CANTILEVER", factors),
            "WALL  %.2f" % T + ("  %.2f" % anchor if anchored else "")]
    tail = ["SOIL  LEFTSIDE  STRENGTHS  1", front_line]
    if water:
        tail.append("WATER  ELEVATIONS  62.4  %.2f  %.2f" % water)
    if q:
        tail.append("VERTICAL  UNIFORM  %.0f  0" % q)
    tail.append("FINISHED")

    def text(layers, surface=surface):
        return "\n".join(head + surface + ["SURFACE  LEFTSIDE  1  0.00  0.00",
                                           "SOIL  RIGHTSIDE  STRENGTHS  %d" % len(layers)] + layers + tail) + "\n"

    # Level layers without adhesion keep Coulomb's coefficients: the same level ground given
    # by two points takes the wedge method, so that the wedges alone can be compared.
    wedge_twin = text(twin_lines, ["SURFACE  RIGHTSIDE  2  0.00  %.2f" % T, "  100.00  %.2f" % T]) \
        if len(surface) == 1 else None

    info = {"name": name, "seed": seed, "set": "weaker" if weaker else "stronger",
            "type": "A" if anchored else "C", "mode": mode, "upper": top[0], "layers": 3 if three else 2,
            "third": third, "front": front, "water": water is not None, "surcharge": q, "meets": D,
            "anchor": anchor}
    return name, info, text(lines), text(twin_lines), wedge_twin


def walls(seed0, n):
    return [make_wall(s) for s in range(seed0, seed0 + n)]


# ---------------------------------------------------------------------------------------
# run


def read_forces(path, side="RIGHTSIDE"):
    """[[elevation, active above, active below, passive above, passive below], ...] of one
    side, from the top down."""
    rows = []
    if not os.path.exists(path):
        return rows
    with open(path) as f:
        for line in f.read().splitlines()[1:]:
            w = line.split()
            if len(w) == 6 and w[0] == side:
                try:
                    rows.append([float(x) for x in w[1:]])
                except ValueError:
                    pass
    rows.sort(key=lambda r: -r[0])
    return rows


def run_one(task):
    name, which, wedge, text, anchored = task
    cr.clear_scratch()
    path = cr.write_in_scratch(text, "wall")
    forces = os.path.join(cr.scratch(), "wall.forces")
    p = cr.solve_in_scratch(path, ["--answer-no", "--wedge", wedge, "--wedge-forces", forces])
    boxes = [b for b in parse_boxes(p.out) if b["title"] != "INPUT COMPLETE"]
    label = "WALL BOTTOM ELEVATION (FT)" if anchored else "WALL BOTTOM ELEV. (FT)"
    return {"name": name, "which": which, "wedge": wedge, "status": p.status, "boxes": boxes,
            "methods": side_methods(p.report), "tips": values(p.report, label) if p.status == 0 else [],
            "table": pressure_table(p.report), "forces": read_forces(forces), "seconds": round(p.seconds, 3)}


def key(name, which, wedge):
    return "%s %s %s" % (name, which, wedge)


def cmd_run(a):
    solve_file = cr.solve_file_of(a.solve_file, "level_twins")
    ws = walls(a.seed0, a.walls)
    tasks = [(name, which, w, text, info["type"] == "A")
             for name, info, wall, twin, wtwin in ws
             for which, text in (("wall", wall), ("twin", twin), ("wtwin", wtwin)) if text for w in "FS"]
    runs, t0 = {}, time.monotonic()
    with cr.worker_pool(a.jobs, "level-twins-", {"solve_file": solve_file}) as pool:
        for r in cr.progress(pool, run_one, tasks, 200, chunksize=2):
            runs[key(r["name"], r["which"], r["wedge"])] = r
    meta = cr.run_meta(solve_file, a.jobs, t0, seed0=a.seed0, walls=a.walls, runs=len(runs))
    cr.write_json(a.out, {"meta": meta, "walls": {name: info for name, info, _, _, _ in ws}, "runs": runs})
    st = Counter(r["status"] for r in runs.values())
    print("%d runs in %.1f s -> %s (%s)" % (len(runs), meta["wall_seconds"], a.out,
                                            ", ".join("status %s: %d" % s for s in sorted(st.items()))))


def cmd_write(a):
    os.makedirs(a.dir, exist_ok=True)
    for name, _, wall, twin, wtwin in walls(a.seed0, a.walls):
        for stem, text in ((name, wall), (name + "-twin", twin), (name + "-wtwin", wtwin)):
            if text:
                with open(os.path.join(a.dir, stem + ".dat"), "w") as f:
                    f.write(text)
    print("%d walls and twins -> %s" % (a.walls, a.dir))


# ---------------------------------------------------------------------------------------
# check


def no_wall(run):
    """The run was refused because the soil holds itself."""
    if run["status"] != 1 or not run["boxes"]:
        return False
    b = run["boxes"][-1]
    return any(w in " ".join((b["title"] + " " + b["text"]).split()).upper() for w in NO_WALL)


def last_box(run):
    return box_kind(run["boxes"][-1]) if run["boxes"] else "no box (status %d)" % run["status"]


def forces_against(weak, strong, bottom):
    """The tips (elevation, which, weaker force, stronger force) at which a retained-side
    wedge force of the stronger soil is on the wrong side of the weaker soil's."""
    fw = {round(r[0], 4): r[1:] for r in weak["forces"]}
    fs = {round(r[0], 4): r[1:] for r in strong["forces"]}
    out = []
    for z in sorted(set(fw) & set(fs), reverse=True):
        if z < bottom - BELOW_TIP:
            continue
        for k, which in enumerate(("active", "active below", "passive", "passive below")):
            w, s = fw[z][k], fs[z][k]
            if k < 2 and s > 0 and s > w + FORCE_REL * abs(s) + FORCE_ABS:
                out.append((z, which, w, s))
            if k >= 2 and w > 0 and s < w - FORCE_REL * abs(w) - FORCE_ABS:
                out.append((z, which, w, s))
    return out


def diagram_against(weak, strong, bottom):
    """The first elevation (from the top) at which the running force of the printed
    retained-side pressures of the stronger soil is on the wrong side of the weaker's:
    (elevation, column, weaker force, stronger force), or None."""
    tw, ts = weak["table"], strong["table"]
    if not tw or not ts or abs(tw[0][0] - ts[0][0]) > 1e-6:
        return None
    for column, active in (("RIGHTSIDE ACTIVE", True), ("RIGHTSIDE PASSIVE", False)):
        cw, cs = cumulative(tw, column), cumulative(ts, column)
        low = max(cw[0][-1], cs[0][-1], bottom - BELOW_TIP)
        for z in sorted(set(cw[0]) | set(cs[0]), reverse=True):
            if z < low:
                break
            w, s = force_at(cw, z), force_at(cs, z)
            if w is None or s is None:
                continue
            if active and s > w + FORCE_REL * abs(s) + FORCE_ABS:
                return (z, column, w, s)
            if not active and s < w - FORCE_REL * abs(w) - FORCE_ABS:
                return (z, column, w, s)
    return None


def moment_about_anchor(run, anchor, tip):
    """The moment about the anchor of the printed retained-side active pressures from the
    top down to `tip` (lb-ft/ft; pressure below the anchor counts positive), or None."""
    if anchor is None or not run["table"]:
        return None
    es, ps, _ = cumulative(run["table"], "RIGHTSIDE ACTIVE")
    m = 0.0
    for i in range(1, len(es)):
        a, b, pa, pb = es[i - 1], es[i], ps[i - 1], ps[i]
        if a <= tip:
            break
        if b < tip:
            pb = pa + (pb - pa) * (a - tip) / (a - b)
            b = tip
        if a > b:
            # A trapezoid: its force at its centroid.
            f = (a - b) * (pa + pb) / 2
            if f:
                zc = b + (a - b) * (pa + 2 * pb) / (3 * (pa + pb)) if pa + pb else (a + b) / 2
                m += f * (anchor - zc)
    return m


def method_pair(w, t):
    m = lambda r: (r["methods"].get("RIGHTSIDE") or "?").replace("COULOMB COEFFICIENTS", "COULOMB")  # noqa: E731
    return "%s/%s" % (m(w), m(t))


def check(d, twin="twin"):
    """For every wall and twin at one wedge choice: the outcome and what broke. twin "wtwin"
    takes the wedge twin where the wall has one, else the twin."""
    runs, out = d["runs"], []
    for name, info in sorted(d["walls"].items()):
        for wedge in "FS":
            w, t = runs.get(key(name, "wall", wedge)), runs.get(key(name, twin, wedge)) or \
                runs.get(key(name, "twin", wedge))
            if w is None or t is None:
                continue
            weaker = info["set"] == "weaker"
            weak, strong = (w, t) if weaker else (t, w)
            res = {"name": name, "wedge": wedge, "set": info["set"], "type": info["type"], "mode": info["mode"],
                   "status": [w["status"], t["status"]], "tips": [w["tips"], t["tips"]],
                   "methods": method_pair(w, t), "break": None, "other": []}
            out.append(res)
            if weak["status"] == 0 and strong["status"] == 0 and weak["tips"] and \
                    len(weak["tips"]) == len(strong["tips"]):
                # The weaker soil's tip above the stronger's: elevations, so a larger is shallower.
                shallower = max(x - y for x, y in zip(weak["tips"], strong["tips"]))
                res["by"] = round(shallower, 2)
                if shallower > TIP:
                    bottom = min(weak["tips"] + strong["tips"])
                    f = forces_against(weak, strong, bottom)
                    g = diagram_against(weak, strong, bottom)
                    why = ("no forces" if not weak["forces"] or not strong["forces"] else
                           "forces" if f else "diagram" if g else "neither")
                    res["break"] = {"kind": "tip", "by": round(shallower, 2), "why": why,
                                    "forces": f[:6], "nforces": len(f), "diagram": g}
                    if info["type"] == "A":
                        # Balances about the anchor: the weaker soil's push lying nearer the
                        # anchor turns the wall less, whatever its force.
                        tip = strong["tips"][0]
                        mw = moment_about_anchor(weak, info["anchor"], tip)
                        ms = moment_about_anchor(strong, info["anchor"], tip)
                        if mw is not None and ms is not None and mw < ms - MOMENT_REL * abs(ms):
                            res["break"]["kind"] = "tip*"
                            res["break"]["moment_about_anchor"] = [round(mw), round(ms)]
            elif no_wall(weak) and strong["status"] == 0:
                res["break"] = {"kind": "no wall", "box": last_box(weak)}
            for which, r in (("wall", w), ("twin", t)):
                if r["status"] != 0 and not (res["break"] and res["break"]["kind"] == "no wall" and r is weak):
                    res["other"].append((which, last_box(r) if r["status"] == 1 else
                                         "timeout" if r["status"] == cr.TIMED_OUT else "status %d" % r["status"]))
    return out


def print_counts(results, label=""):
    c = defaultdict(Counter)
    for r in results:
        g = c[(r["set"], r["type"], r["wedge"])]
        g["pairs"] += 1
        g["both design"] += r["status"] == [0, 0]
        if r["break"]:
            g[r["break"]["kind"]] += 1
        g["refused"] += bool(r["other"])
    cols = ["pairs", "both design", "tip", "tip*", "no wall", "refused"]
    print("\nPairs%s (set: the layer beneath; C cantilever, A anchored; tip: the weaker of the pair "
          "shallower by more than %.1f ft; tip*: so, anchored, whose printed active pressures turn it less about the anchor; no wall: the weaker "
          "refused as needing no wall where the stronger designs; refused: pairs with any other refusal)" % (label, TIP))
    print("  " + "set       type wedge".ljust(22) + "".join(x.rjust(12) for x in cols))
    tot = Counter()
    for g in sorted(c):
        print("  " + ("%-9s %s    %s" % g).ljust(22) + "".join(str(c[g][x]).rjust(12) for x in cols))
        tot.update(c[g])
    print("  " + "all".ljust(22) + "".join(str(tot[x]).rjust(12) for x in cols))


TWINS = [("twin", "THE LEVEL TWIN AS THE PROGRAM SOLVES IT (level layers without adhesion by Coulomb's "
          "coefficients)"),
         ("wtwin", "THE LEVEL TWIN BY THE WEDGE METHOD (its level ground given by two points where the wall's "
          "is one)")]


def cmd_check(a):
    d = load(a.run_json)
    print("%s: %d runs of %s, %d walls" % (a.run_json, len(d["runs"]), d["meta"]["solve_file"], len(d["walls"])))
    for twin, title in TWINS:
        print("\n" + "=" * 8 + " Against " + title)
        report(check(d, twin), a.worst)


def report(results, worst):
    print_counts(results)
    mp = Counter((r["set"], r["methods"]) for r in results if r["status"] == [0, 0])
    print("\nRetained-side methods of the pairs that both design (wall/twin): " +
          ", ".join("%s %s %d" % (s, m, n) for (s, m), n in sorted(mp.items())))
    by = [r["by"] for r in results if "by" in r]
    if by:
        print("weaker tip minus stronger tip over all %d designed pairs: largest %+.2f, smallest %+.2f ft; "
              "equal within 0.01 ft: %d" % (len(by), max(by), min(by), sum(1 for x in by if abs(x) <= 0.01)))
    for s, what in (("weaker", "Walls over a weaker layer that design shallower than the twin"),
                    ("stronger", "Walls over a stronger layer that design deeper than the twin")):
        rows = sorted((r for r in results if r["set"] == s and r["break"] and r["break"]["kind"] in ("tip", "tip*")),
                      key=lambda r: -r["break"]["by"])
        print("\n%s by more than %.1f ft: %d (F %d, S %d)" % (what, TIP, len(rows),
                                                              sum(r["wedge"] == "F" for r in rows),
                                                              sum(r["wedge"] == "S" for r in rows)))
        why = Counter(r["break"]["why"] for r in rows)
        if rows:
            print("  moved: " + ", ".join("%s %d" % x for x in sorted(why.items())))
        for r in rows[:worst]:
            b = r["break"]
            more = ""
            if b["forces"]:
                z, which, fw, fs = b["forces"][0]
                more = "; first force against at %.2f %s: weaker %.0f, stronger %.0f (%d tips)" % (z, which, fw, fs,
                                                                                                   b["nforces"])
            elif b["diagram"]:
                z, col, fw, fs = b["diagram"]
                more = "; printed %s above %.2f: weaker %.0f, stronger %.0f" % (col, z, fw, fs)
            if "moment_about_anchor" in b:
                more += ("; active moment about the anchor down to the stronger's tip %.0f, the stronger's %.0f"
                         % tuple(b["moment_about_anchor"]))
            print("  %.2f ft  %s %s %s %s %s: tips %s, twin %s [%s] (%s)%s"
                  % (b["by"], r["name"], r["wedge"], r["type"], r["mode"], r["methods"], r["tips"][0], r["tips"][1],
                     b["why"], b["kind"], more))
        if len(rows) > worst:
            print("  ... %d more" % (len(rows) - worst))
    rows = [r for r in results if r["break"] and r["break"]["kind"] == "no wall"]
    print("\nThe weaker of a pair refused as needing no wall where the stronger designs: %d" % len(rows))
    for r in rows[:worst * 3]:
        print("  %s %s %s %s %s: %s; tips %s / %s" % (r["name"], r["wedge"], r["set"], r["type"], r["mode"],
                                                     r["break"]["box"], r["tips"][0], r["tips"][1]))
    other = Counter()
    for r in results:
        for which, kind in r["other"]:
            other[(r["set"], which, kind)] += 1
    print("\nOther refusals (runs)")
    if not other:
        print("  none")
    for (s, which, kind), n in sorted(other.items(), key=lambda x: (-x[1], x[0])):
        print("  %-8s %-4s %-50s %d" % (s, which, kind[:50], n))


# ---------------------------------------------------------------------------------------
# compare


def moved(b, f):
    why = []
    if b["status"] != f["status"]:
        why.append("status %d -> %d" % (b["status"], f["status"]))
    tb, tf = [x["title"] for x in b["boxes"]], [x["title"] for x in f["boxes"]]
    if tb != tf:
        why.append("boxes %s -> %s" % (tb or "none", tf or "none"))
    vb, vf = b["tips"], f["tips"]
    if len(vb) != len(vf) or any(abs(x - y) > 0.005 for x, y in zip(vb, vf)):
        why.append("tips %s -> %s" % (vb, vf))
    return why


def cmd_compare(a):
    rb, ra, both = cr.compared_runs(a.before, a.after)
    changed = [(k, moved(rb[k], ra[k])) for k in both]
    changed = [(k, w) for k, w in changed if w]
    print("\nOutcomes that moved: %d of %d runs" % (len(changed), len(both)))
    for k, w in changed[:a.limit]:
        print("  %-18s %s" % (k, "; ".join(w)))
    if len(changed) > a.limit:
        print("  ... %d more" % (len(changed) - a.limit))
    for twin, title in TWINS:
        print("\n" + "=" * 8 + " Against " + title)
        print_counts(check(B, twin), ", before")
        print_counts(check(A, twin), ", after")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    r = sub.add_parser("run", help="solve the walls and their twins")
    r.add_argument("solve_file")
    r.add_argument("out")
    r.add_argument("-j", "--jobs", type=int, default=4)
    r.add_argument("--walls", type=int, default=WALLS)
    r.add_argument("--seed0", type=int, default=1)
    r.set_defaults(func=cmd_run)
    c = sub.add_parser("check", help="each wall against its twin")
    c.add_argument("run_json")
    c.add_argument("--worst", type=int, default=10, help="worst cases shown per list")
    c.set_defaults(func=cmd_check)
    m = sub.add_parser("compare", help="two run files of the same walls")
    m.add_argument("before")
    m.add_argument("after")
    m.add_argument("--limit", type=int, default=60, help="changed runs listed")
    m.set_defaults(func=cmd_compare)
    w = sub.add_parser("write", help="the walls and twins as input files")
    w.add_argument("dir")
    w.add_argument("--walls", type=int, default=WALLS)
    w.add_argument("--seed0", type=int, default=1)
    w.set_defaults(func=cmd_write)
    a = p.parse_args()
    a.func(a)


if __name__ == "__main__":
    main()
