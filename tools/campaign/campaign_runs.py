"""Running solve_file many times over: what every campaign script shares.

  solve_file_of(...)  the solve_file build a script is given, checked
  solve_file_argument(...)  the same, read from a single-run script's command line
  solve(...)          one run under a timeout, its TEMP a folder of the caller's choice;
                      the exit status, what it printed, the report and the time taken
  worker_pool(...)    a pool of worker processes, each solving in a scratch folder of its
                      own below one that is removed afterwards
  solve_in_scratch()  a run inside such a worker
  progress(...)       the results of a pool's imap, with a progress line now and then
  parallel_map(...)   threads for the scripts whose runs keep their own folders
  write_json, load    run records, written whole or not at all
  run_meta(...)       the record of how a set of runs was made

A run that outlasts its timeout is ended by timeout(1), so solve_file gets the signal it
cleans up after (no results files left in TEMP), and its status is 124.
"""
import contextlib
import json
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

SOLVE_TIMEOUT = 60  # s: a run that takes longer counts as a hang
TIMED_OUT = 124     # timeout(1)'s status for a run it ended

Run = namedtuple("Run", "status out report seconds")


def solve_file_of(path, tool):
    """The absolute path of a solve_file build, or the script ends saying it is none."""
    p = os.path.abspath(path)
    if not os.access(p, os.X_OK):
        sys.exit("%s: %s is no program" % (tool, p))
    return p


def solve_file_argument(doc, tool, extra=0):
    """SOLVE_FILE, the first argument of a script called as `tool SOLVE_FILE` and up to
    `extra` more; --help, or another count, prints the usage `doc` and ends."""
    args = sys.argv[1:]
    if args[:1] in (["-h"], ["--help"]):
        sys.exit(print(doc))
    if not 1 <= len(args) <= 1 + extra:
        sys.exit(doc)
    return solve_file_of(args[0], tool)


def solve(solve_file, path, report, options=(), temp=None, timeout=SOLVE_TIMEOUT, encoding="utf-8",
          newline=None, out_encoding="utf-8"):
    """solve_file OPTIONS PATH REPORT, ended after `timeout` seconds. With `temp`, that
    folder is its TEMP (and TMPDIR, TMP), so that parallel runs keep their results files
    apart. The report is "" where none was written, read with `encoding` and `newline` as
    open() takes them; what it printed is read with `out_encoding` (undecodable bytes
    replaced in both)."""
    if os.path.exists(report):
        os.remove(report)
    env = dict(os.environ)
    if temp is not None:
        env.update(TEMP=temp, TMPDIR=temp, TMP=temp)
    t0 = time.monotonic()
    p = subprocess.run(["timeout", str(timeout), solve_file, *options, path, report],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    seconds = time.monotonic() - t0
    text = ""
    if os.path.exists(report):
        with open(report, encoding=encoding, errors="replace", newline=newline) as f:
            text = f.read()
    return Run(p.returncode, p.stdout.decode(out_encoding, errors="replace"), text, seconds)


# ---------------------------------------------------------------------------------------
# Worker processes, each with a scratch folder of its own

_scratch = None
_opts = None


def _init_worker(root, opts):
    global _scratch, _opts
    _scratch = tempfile.mkdtemp(prefix="w%d-" % os.getpid(), dir=root)
    _opts = opts


def scratch():
    """This worker's scratch folder."""
    return _scratch


def option(name):
    """One of the options the pool was made with (its solve_file among them)."""
    return _opts[name]


def clear_scratch():
    """Empties this worker's scratch folder, for the next task."""
    for name in os.listdir(_scratch):
        p = os.path.join(_scratch, name)
        shutil.rmtree(p, ignore_errors=True) if os.path.isdir(p) else os.remove(p)


def solve_in_scratch(path, options=(), timeout=None, stem="run", encoding="utf-8"):
    """A run of the pool's solve_file inside this worker: its report and TEMP in the scratch
    folder; the timeout the pool's ("timeout" option) unless given."""
    return solve(_opts["solve_file"], path, os.path.join(_scratch, stem + ".rep"), options, temp=_scratch,
                 timeout=timeout or _opts.get("timeout", SOLVE_TIMEOUT), encoding=encoding)


def write_in_scratch(text, stem):
    """A problem's text as an input file in this worker's scratch folder; its path."""
    path = os.path.join(_scratch, stem + ".dat")
    with open(path, "w") as f:
        f.write(text)
    return path


@contextlib.contextmanager
def worker_pool(jobs, prefix, opts):
    """A pool of `jobs` workers; `opts` (a dict with "solve_file", and "timeout" where not
    SOLVE_TIMEOUT) is what option() gives inside them."""
    root = tempfile.mkdtemp(prefix=prefix)
    try:
        with multiprocessing.Pool(jobs, _init_worker, (root, opts)) as pool:
            yield pool
    finally:
        shutil.rmtree(root, ignore_errors=True)


def progress(pool, fn, tasks, every, chunksize=1, what="runs"):
    """fn over tasks in the pool, in the order they finish, saying on standard error how
    far it got every `every` results and at the end."""
    t0 = time.monotonic()
    for i, r in enumerate(pool.imap_unordered(fn, tasks, chunksize=chunksize), 1):
        if i % every == 0 or i == len(tasks):
            print("%d/%d %s, %.0f s" % (i, len(tasks), what, time.monotonic() - t0), file=sys.stderr)
        yield r


def parallel_map(fn, items, jobs):
    """fn over items, `jobs` at a time, the results in the items' order. Threads do: each
    call waits on its own solve_file."""
    with ThreadPoolExecutor(jobs) as ex:
        return list(ex.map(fn, items))


# ---------------------------------------------------------------------------------------
# Run records


def write_json(path, data):
    """Written to a side file first, so an interrupted run leaves no half record."""
    tmp = path + ".part"
    with open(tmp, "w") as f:
        json.dump(data, f, indent=None, separators=(",", ":"))
    os.replace(tmp, path)


def load(path):
    with open(path) as f:
        return json.load(f)


def compared_runs(before, after, status_line=None):
    """The runs of the files before and after, each file's status line printed (by default
    its run count and build), and the keys of the runs both hold (those in one file only
    are named)."""
    b, f = load(before), load(after)
    B, A = b["runs"], f["runs"]
    if status_line is None:
        print("before: %d runs of %s\nafter:  %d runs of %s" % (len(B), b["meta"]["solve_file"], len(A),
                                                               f["meta"]["solve_file"]))
    else:
        status_line("before", b)
        status_line("after ", f)
    only = sorted(set(B) ^ set(A))
    if only:
        print("runs in one file only: %d (%s)" % (len(only), " ".join(only[:10])))
    return B, A, sorted(set(B) & set(A))


def run_meta(solve_file, jobs, t0, **more):
    """How a set of runs was made: the build, the workers, the time taken, the date."""
    meta = {"solve_file": solve_file}
    meta.update(more)
    meta.update({"jobs": jobs, "wall_seconds": round(time.monotonic() - t0, 1),
                 "date": time.strftime("%Y-%m-%d %H:%M:%S")})
    return meta
