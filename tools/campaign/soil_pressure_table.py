#!/usr/bin/env python3
"""Usage: soil_pressure_table.py SOLVE_FILE [COUNT]   (SEED=n for another set)
Random Coulomb designs (level ground, layered soils by strengths with wall friction or by
coefficients, a left side given the right side's layers, factors of
safety, water by levels with or without a given seepage gradient or by a pressure table,
water above the wall top, uniform and elastic surcharges, horizontal distributed loads):
the soil pressure table of each report is compared row by row with an independent
calculation at the row's elevation: effective stresses layer by layer, Coulomb or
tabulated coefficients, water pressures, surcharges as twice Flamant's line load
integrated numerically over the load, net diagrams with their jumps below the dredge line
averaged. Rows at levels the grid does not seed are the points inserted where a diagram
crosses zero (either side's active cut-off, the zero point of the net active pressure):
each must lie at the crossing of the straight line between the checked levels around it.
Prints the rows that differ by more than the printed rounding, the misplaced points, and
the counts."""
import math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no cache folder left beside the tools
import campaign_runs as cr  # noqa: E402

SF = cr.solve_file_argument(__doc__, "soil_pressure_table", 1)
N = int(sys.argv[2]) if len(sys.argv) > 2 else 300
D = os.environ.get("QUELDAR_CAMPAIGN_DIR", "/tmp/queldar-soil-pressure-table")
os.makedirs(D, exist_ok=True)
DEG = math.pi / 180
GW = 62.4

KP_PHI = [0, 6] + [8 + 2 * i for i in range(19)] + [45]
KP_VAL = [1.0, 1.33, 1.49, 1.65, 1.85, 2.09, 2.34, 2.67, 3.04, 3.44, 4.01, 4.74, 5.52, 6.48,
          7.73, 9.37, 11.53, 14.22, 17.13, 22.16, 28.84, 33.0]
RATIO = [0.5, 0.6, 0.7, 1.0]
RED = [[0.946, 0.962, 0.978, 1.0], [0.907, 0.934, 0.961, 1.0], [0.862, 0.901, 0.939, 1.0],
       [0.808, 0.860, 0.912, 1.0], [0.746, 0.811, 0.878, 1.0], [0.674, 0.752, 0.836, 1.0],
       [0.592, 0.682, 0.783, 1.0], [0.500, 0.600, 0.718, 1.0]]


def interp(x, xs, ys):
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return ys[i - 1] + (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


def coefficients(phi, delta, c, fsa, fsp):
    pa = math.atan(math.tan(phi * DEG) / fsa)
    pp = math.atan(math.tan(phi * DEG) / fsp)
    da = math.atan(math.tan(delta * DEG) / fsa)
    dp = math.atan(math.tan(delta * DEG) / fsp)
    ka = (math.cos(pa) / (1 + math.sqrt(math.sin(pa + da) * math.sin(pa) / math.cos(da)))) ** 2 / math.cos(da)
    if 2 * dp <= pp:
        kp = (math.cos(pp) / (1 - math.sqrt(math.sin(pp + dp) * math.sin(pp) / math.cos(dp)))) ** 2 / math.cos(dp)
    else:
        phd = pp / DEG
        kt = interp(phd, KP_PHI, KP_VAL)
        r = dp / pp
        f_rows = [interp(r, RATIO, row) for row in RED]  # the factor at r, row by row
        if phd <= 10:
            F = (phd * f_rows[0] + (10 - phd)) / 10
        else:
            F = interp(phd, [10, 15, 20, 25, 30, 35, 40, 45], f_rows)
        kp = F * kt
    return ka, kp, c / fsa, c / fsp, math.cos(da), math.cos(dp)


def flamant(qfun, x1, x2, z, n=400):
    """Horizontal pressure on a rigid wall at depth z from a vertical load q(x) spread
    from x1 to x2 (x2 may be inf): twice Flamant's line load, integrated over the angle
    a = atan(x / z), where dx x^2 z / (x^2 + z^2)^2 = sin(a)^2 da."""
    a1 = math.atan(x1 / z)
    a2 = math.pi / 2 if x2 == math.inf else math.atan(x2 / z)
    if a2 <= a1:
        return 0.0
    h = (a2 - a1) / n
    tot = 0.0
    for i in range(n + 1):
        a = a1 + i * h
        x = z * math.tan(a) if a < math.pi / 2 else math.inf
        w = 1 if i in (0, n) else (4 if i % 2 else 2)
        tot += w * qfun(x) * math.sin(a) ** 2
    return 2 / math.pi * tot * h / 3


def surcharge(P, side, z):
    """Horizontal pressure at depth z below the side's surface from its vertical loads."""
    S = P["sur"][side]
    tot = 0.0
    H = P["surf"][0] - P["surf"][1] if side == 0 else 0.0
    for x, Q in S.get("line", []):
        if H > 0 and x / H <= 0.4:
            n = z / H
            tot += 0.203 * Q / H * n / (0.16 + n * n) ** 2
        else:
            tot += 4 * Q / math.pi * x * x * z / (x * x + z * z) ** 2
    for x1, x2, q in S.get("strip", []):
        tot += flamant(lambda x: q, x1, x2, z)
    if "ramp" in S:
        xs, xe, q = S["ramp"]
        tot += flamant(lambda x: q, xe, math.inf, z)
        if xe > xs:
            tot += flamant(lambda x: q * (x - xs) / (xe - xs), xs, xe, z)
    for xs, xp, xe, q in S.get("tri", []):
        if xp > xs:
            tot += flamant(lambda x: q * (x - xs) / (xp - xs), xs, xp, z)
        if xe > xp:
            tot += flamant(lambda x: q * (xe - x) / (xe - xp), xp, xe, z)
    pts = S.get("var", [])
    for (xa, qa), (xb, qb) in zip(pts, pts[1:]):
        if xb > xa:
            tot += flamant(lambda x: qa + (qb - qa) * (x - xa) / (xb - xa), xa, xb, z)
    return tot


def horizontal(P, z, above):
    pts = P["hd"]
    if not pts:
        return 0.0
    (e1, _), (en, _) = pts[0], pts[-1]
    if z > e1 or (above and z >= e1) or z < en or (not above and z <= en):
        return 0.0
    for (ea, la), (eb, lb) in zip(pts, pts[1:]):
        if eb <= z <= ea:
            if z == eb and not above:
                continue
            r = (ea - z) / (ea - eb)
            return (1 - r) * la + r * lb
    return 0.0


def side_pressures(P, side, z, above):
    """Active and passive pressure of a side just above (above=True) or below z."""
    surf = P["surf"][side]
    if z > surf or (above and z >= surf):
        return 0.0, 0.0
    layers = P["layers"][side]
    # the layer holding the soil just above or just below z
    probe = z + 1e-7 if above else z - 1e-7
    L = len(layers) - 1
    for i, ly in enumerate(layers):
        if ly["bottom"] is not None and probe > ly["bottom"]:
            L = i
            break
    # effective vertical stress: integrate the unit weight from the surface down to z
    q = P["uniform"][side]
    cuts = {surf, z}
    for ly in layers:
        if ly["bottom"] is not None and z < ly["bottom"] < surf:
            cuts.add(ly["bottom"])
    w = P["water"]
    if w["type"] == "E":
        for e in [w["elev"][side], w.get("se"), w.get("x"), w.get("zb")]:
            if e is not None and z < e < surf:
                cuts.add(e)
    cuts = sorted(cuts, reverse=True)
    for top, bot in zip(cuts, cuts[1:]):
        mid = (top + bot) / 2
        ly = layers[-1]
        for cand in layers:
            if cand["bottom"] is not None and mid > cand["bottom"]:
                ly = cand
                break
        g = ly["moist"]
        if w["type"] == "E" and mid < w["elev"][side]:
            g = ly["sat"] - GW
            if w.get("g") and mid > w["zb"] and (side == 1 or mid < w["se"]):
                s = 1 if side == 0 else -1
                g = ly["sat"] - (1 - s * w["g"]) * GW
        q += (top - bot) * g
    ly = layers[L]
    if "ka" in ly:  # given coefficients, used as they are
        ka, kp, ca, cp, ha, hp = ly["ka"], ly["kp"], 0.0, 0.0, 1.0, 1.0
    else:
        ka, kp, ca, cp, ha, hp = coefficients(ly["phi"], ly["delta"], ly["c"], P["fsa"][side], P["fsp"][side])
    sp = surcharge(P, side, surf - z) if z < surf else 0.0
    a = (ka * q - 2 * ca * math.sqrt(ka)) * ha + sp
    p = (2 * cp * math.sqrt(kp) + q * kp) * hp + sp
    return (max(a, 0.0) if CLIP else a), p


# False while the inserted points are checked: the active pressures before their cut-off.
CLIP = True


def water(P, z, above):
    w = P["water"]
    if w["type"] == "" or (above and z >= P["top"]):
        return 0.0
    if w["type"] == "P":
        el, va = w["el"], w["va"]
        if z > el[0] or (above and z >= el[0]):
            return 0.0
        if z <= el[-1]:
            return va[-1]
        for i in range(1, len(el)):
            if z >= el[i]:
                r = (el[i - 1] - z) / (el[i - 1] - el[i])
                return (1 - r) * va[i - 1] + r * va[i]
    net = GW * max(0.0, w["elev"][0] - z) - GW * max(0.0, w["elev"][1] - z)
    if w.get("g"):
        if z <= w["zb"]:
            return 0.0
        net -= GW * w["g"] * (max(0.0, w["se"] - z) + max(0.0, w["x"] - z))
    return net


def layer_text(ly, last):
    if "ka" in ly:
        s = f"  {ly['sat']} {ly['moist']} {ly['ka']} {ly['kp']}"
        return s if last else s + f" {ly['bottom']}"
    s = f"  {ly['sat']} {ly['moist']} {ly['phi']} {ly['c']} {ly['delta']} 0"
    if not last:
        s += f" {ly['bottom']} 0"
    return s


def make(rng):
    top = rng.choice([8, 10, 12, 15])
    dredge = 0
    surf = [top - rng.choice([0, 0, 1, 2]), dredge]
    P = {"top": top, "surf": surf, "fsa": [1.0, 1.0], "fsp": [1.5, 1.5], "uniform": [0.0, 0.0]}
    anchored = rng.random() < 0.4
    P["layers"] = []
    P["both"] = rng.random() < 0.2  # the left side takes the right side's layers
    for side in (0, 1):
        if side == 1 and P["both"]:
            P["layers"].append(P["layers"][0])
            break
        coef = rng.random() < 0.15
        n = rng.choice([1, 1, 2, 3])
        bottoms = sorted(rng.sample(range(-15, surf[side]), n - 1), reverse=True)
        lys = []
        for i in range(n):
            kind = rng.random()
            if kind < 0.55:
                phi = rng.choice([26, 28, 30, 32, 34, 36]); c = 0
            elif kind < 0.8:
                phi = rng.choice([20, 24, 28]); c = rng.choice([100, 200])
            else:
                phi = 0; c = rng.choice([400, 600, 900])
            delta = rng.choice([0, round(phi / 3), round(phi / 2), round(2 * phi / 3), phi])
            moist = rng.choice([100, 110, 115]); sat = moist + rng.choice([5, 10, 15])
            lys.append({"sat": sat, "moist": moist, "phi": phi, "c": c, "delta": delta,
                        "bottom": bottoms[i] if i < n - 1 else None})
            if coef:
                lys[-1].update(ka=rng.choice([0.25, 0.3, 0.4]), kp=rng.choice([2.5, 3, 4.5]))
        P["layers"].append(lys)
    fs = rng.choice([(1.0, 1.5), (1.0, 1.0), (1.2, 2.0)])
    P["fsa"] = [fs[0]] * 2
    P["fsp"] = [fs[1]] * 2
    if rng.random() < 0.3:
        P["uniform"] = [rng.choice([0, 200, 500]), rng.choice([0, 0, 100])]
    wt = rng.choice(["", "E", "E", "EG", "P"])
    w = {"type": wt[:1]}
    if wt.startswith("E"):
        w1 = rng.choice([surf[0] - 2, surf[0] - 4, top + 1, -3])
        w2 = rng.choice([dredge, dredge - 2, w1])
        if wt == "EG" and w2 < w1 and rng.random() < 0.9:
            x = min(w2, surf[1])
            se = rng.choice([min(w1, surf[0]), x + (min(w1, surf[0]) - x) / 2])
            head = w1 - w2
            gmax = head / max(se - x, 1e-9)
            g = round(rng.uniform(0.05, min(0.45, 0.9 * gmax)), 3)
            if rng.random() < 0.3:
                g = "AUTOMATIC"  # a design reports its first trial, gradient 0.0001
            gv = 0.0001 if g == "AUTOMATIC" else g
            w.update(se=se, x=x, g=gv, field=g, zb=(se + x - head / gv) / 2)
        w["elev"] = [w1, w2]
    elif wt == "P":
        first = rng.choice([top + 2, top, top - 3])
        n = rng.choice([2, 3])
        el = [first] + sorted(rng.sample(range(-12, first), n - 1), reverse=True)
        va = [0] + [round(GW * (first - e), 1) for e in el[1:]]
        w.update(el=el, va=va)
    P["water"] = w
    P["anchored"] = anchored
    P["sur"] = [{}, {}]
    for side in (0, 1):
        S = P["sur"][side]
        if rng.random() < 0.3:
            S["line"] = [(rng.choice([0, 0.4, 0.5, 1, 3, 6]), rng.choice([500, 2000]))
                         for _ in range(rng.choice([1, 2]))]
        if rng.random() < 0.3:
            S["strip"] = [(a, a + rng.choice([1, 4]), rng.choice([200, 800]))
                          for a in rng.sample([0, 2, 5, 9], rng.choice([1, 2]))]
        if rng.random() < 0.2:
            xs = rng.choice([0, 2, 4]); S["ramp"] = (xs, xs + rng.choice([0, 3]), rng.choice([100, 400]))
        if rng.random() < 0.2:
            xs = rng.choice([0, 1, 3]); xp = xs + rng.choice([0, 2]); xe = xp + rng.choice([0, 2, 5])
            if xe > xs:
                S["tri"] = [(xs, xp, xe, rng.choice([300, 600]))]
        if rng.random() < 0.2:
            S["var"] = [(0, 0), (rng.choice([2, 4]), rng.choice([100, 300])), (8, 0)]
    P["hd"] = []
    if rng.random() < 0.25:
        e1 = rng.choice([P["top"], P["top"] - 2, 1])
        e2 = rng.choice([e1 - 3, -2, -5])
        if e2 < e1:
            P["hd"] = [(e1, rng.choice([40, 100])), (e2, rng.choice([0, 40, -30]))]
    lines = ["'TABLE CAMPAIGN",
             f"CONTROL  {'ANCHORED' if anchored else 'CANTILEVER'}  DESIGN  {fs[0]}  {fs[1]}",
             f"WALL  {top}" + (f"  {top - 1}" if anchored else ""),
             f"SURFACE  RIGHTSIDE  1  0  {surf[0]}", f"SURFACE  LEFTSIDE  1  0  {surf[1]}"]
    for side, word in ((0, "BOTH" if P["both"] else "RIGHTSIDE"), (1, "LEFTSIDE")):
        if side == 1 and P["both"]:
            break
        lys = P["layers"][side]
        kind = "COEFFICIENTS" if "ka" in lys[0] else "STRENGTHS"
        lines.append(f"SOIL  {word}  {kind}  {len(lys)}")
        for i, ly in enumerate(lys):
            lines.append(layer_text(ly, i == len(lys) - 1))
    if w["type"] == "E":
        s = f"WATER  ELEVATIONS  {GW}  {w['elev'][0]}  {w['elev'][1]}"
        if w.get("g"):
            s += f"  {w['se']}  {w['field']}"
        lines.append(s)
    elif w["type"] == "P":
        el, va = w["el"], w["va"]
        lines.append(f"WATER  PRESSURES  {len(el)}  {el[0]}  {va[0]}  {el[1]}  {va[1]}")
        for e, v in zip(el[2:], va[2:]):
            lines.append(f"                  {e}  {v}")
    words = ("RIGHTSIDE", "LEFTSIDE")
    for side in (0, 1):
        L = P["sur"][side].get("line")
        if L:
            lines.append(f"VERTICAL  LINE  {words[side]}  {len(L)}  " + "  ".join(f"{x} {q}" for x, q in L))
    if any(P["uniform"]):
        lines.append(f"VERTICAL  UNIFORM  {P['uniform'][0]}  {P['uniform'][1]}")
    for side in (0, 1):
        St = P["sur"][side].get("strip")
        if St:
            lines.append(f"VERTICAL  STRIP  {words[side]}  {len(St)}  {St[0][0]} {St[0][1]} {St[0][2]}")
            lines += [f"    {a} {b} {q}" for a, b, q in St[1:]]
    for side in (0, 1):
        R = P["sur"][side].get("ramp")
        if R:
            lines.append(f"VERTICAL  RAMP  {words[side]}  {R[0]} {R[1]} {R[2]}")
    for side in (0, 1):
        T = P["sur"][side].get("tri")
        if T:
            lines.append(f"VERTICAL  TRIANGULAR  {words[side]}  1  {T[0][0]} {T[0][1]} {T[0][2]} {T[0][3]}")
    for side in (0, 1):
        V = P["sur"][side].get("var")
        if V:
            lines.append(f"VERTICAL  VARIABLE  {words[side]}  {len(V)}  {V[0][0]} {V[0][1]} {V[1][0]} {V[1][1]}")
            lines += [f"    {x} {q}" for x, q in V[2:]]
    if P["hd"]:
        (e1, l1), (e2, l2) = P["hd"]
        lines.append(f"HORIZONTAL  DISTRIBUTED  2  {e1} {l1}  {e2} {l2}")
    lines.append("FINISHED")
    return P, "\n".join(lines) + "\n"


def expected_row(P, z, marker, first):
    # the first row holds the values just below the top; every other row but a "-" row
    # the values just above its point
    above = not first and marker != "-"
    a1, p1 = side_pressures(P, 0, z, above)
    a2, p2 = side_pressures(P, 1, z, above)
    wv = water(P, z, above)
    netA = a1 - p2 + wv
    netP = p1 - a2 + wv
    d = min(P["surf"])
    if z < d - 1e-9:  # below the dredge line the net diagrams take the mean of a jump
        b1, q1 = side_pressures(P, 0, z, not above)
        b2, q2 = side_pressures(P, 1, z, not above)
        wv2 = water(P, z, not above)
        netA = (netA + b1 - q2 + wv2) / 2
        netP = (netP + q1 - b2 + wv2) / 2
    netA += horizontal(P, z, above)
    netP += horizontal(P, z, above)
    return [wv, p2, a2, netA] + ([] if P["anchored"] else [netP]) + [a1, p1]


def parse(report):
    rows, on = [], False
    for line in report.splitlines():
        if line.startswith("  (FT)"):
            on = True
            continue
        if on:
            if not line.strip() or line.strip().startswith("*"):
                break
            elev = float(line[:7])
            marker = line[7]
            vals = [float(v.rstrip("*")) for v in line[8:].split()]
            rows.append((elev, marker, vals, line))
    return rows


def known_levels(P):
    lv = set(range(-60, P["top"] + 1))
    w = P["water"]
    if w["type"] == "E":
        lv.update(e for e in w["elev"] if e < P["top"])
        if w.get("g"):
            lv.update([w["se"], w["x"], w["zb"]])
    elif w["type"] == "P":
        lv.update(e for e in w["el"] if e <= P["top"])
    for lys in P["layers"]:
        lv.update(ly["bottom"] for ly in lys if ly["bottom"] is not None)
    lv.update(e for e, _ in P["hd"])
    return lv


def main():
    rng = random.Random(int(os.environ.get("SEED", "7")))
    bad = compared = solved = skipped = inserted = bad_inserted = 0
    for n in range(N):
        P, text = make(rng)
        fn = os.path.join(D, f"p{n}.dat")
        out = os.path.join(D, f"p{n}.out")
        open(fn, "w").write(text)
        report = cr.solve(SF, fn, out, ["--discontinue"], encoding="latin-1").report
        if "SOIL PRESSURES FOR" not in report:
            skipped += 1
            continue
        solved += 1
        rows = parse(report)
        levels = known_levels(P)
        texts = {}
        for z in levels:
            texts.setdefault(f"{z:.1f}", []).append(z)
        count = {}
        for r_ in rows:
            count[f"{r_[0]:.1f}"] = count.get(f"{r_[0]:.1f}", 0) + 1
        known = [None] * len(rows)
        for i, (elev, marker, vals, line) in enumerate(rows[:-1]):
            key = f"{elev:.1f}"
            if len(texts.get(key, [])) != 1:
                continue
            # an inserted point printed like a level: skip the ambiguous rows
            if count[key] > (2 if marker in "+-" else 1):
                continue
            z = texts[key][0]
            known[i] = z
            exp = expected_row(P, z, marker, i == 0)
            compared += 1
            if len(exp) != len(vals) or any(abs(e - v) > 0.06 + 2e-6 * abs(e) for e, v in zip(exp, vals)):
                bad += 1
                if bad <= 25:
                    print(f"p{n}: z={z} marker='{marker}'\n  got {line}\n  exp {['%.1f' % e for e in exp]}")
        # Points inserted where a diagram crosses zero (the active cut-off of either side,
        # the zero point of the net active pressure): the crossing of the straight line
        # between the two levels around it, each level's values checked above.
        global CLIP
        for j in range(1, len(rows) - 2):
            elev, marker, vals, line = rows[j]
            if f"{elev:.1f}" in texts or marker != " " or known[j - 1] is None or known[j + 1] is None:
                continue
            if rows[j - 1][1] == "+" or rows[j + 1][1] == "-":
                continue
            u, v = known[j - 1], known[j + 1]
            found = []
            for clip in (True, False):
                CLIP = clip
                eu = expected_row(P, u, "-", False)
                ev = expected_row(P, v, "+", False)
                cols = [3] if clip else [2, len(eu) - 2]
                for c in cols:
                    a, b = eu[c], ev[c]
                    if (a > 0 > b) or (a < 0 < b):
                        found.append(u + (u - v) * a / (b - a))
            CLIP = True
            if P["hd"]:
                found.append((u + v) / 2)  # a second point halfway below a zero point
            inserted += 1
            if not any(abs(z0 - elev) <= 0.051 for z0 in found):
                bad_inserted += 1
                if bad_inserted <= 10:
                    print(f"p{n}: inserted row between {u} and {v} at none of {found}\n  got {line}")
    print(f"problems {N}, with a soil pressure section {solved}, without {skipped}, rows compared {compared}, rows off {bad}; "
          f"inserted points checked {inserted}, misplaced {bad_inserted}")


main()
