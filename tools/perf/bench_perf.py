"""The measurements of tools/bench_perf.sh (run inside its X session)."""
import argparse
import datetime
import json
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FRAME_MS = 1000 / 60
HZ = os.sysconf("SC_CLK_TCK")


def ticks(pid):
    stat = Path(f"/proc/{pid}/stat").read_text()
    fields = stat[stat.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


def peak_rss_kb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    return -1


SIZES = ("450x800", "1080x1920", "1080x2400")


def read_trace(path):
    """Frames as (end ns, cost ms, presented, screen, texture pixels drawn)."""
    frames = []
    for line in Path(path).read_text().splitlines():
        parts = line.split()
        if len(parts) >= 3:
            pixels = int(parts[-1]) if len(parts) >= 4 and parts[-1].isdigit() else 0
            screen = parts[3] if len(parts) >= 5 else ""
            frames.append((int(parts[0]), float(parts[1]) / 1000, parts[2] == "1", screen,
                           pixels))
    return frames


class Game:
    """One run of the game in a window, driven by a script that ends in "play". With `saved`,
    it starts from a copy of that data folder (a player's second launch) instead of none."""

    def __init__(self, binary, size, script_text, work, saved=None):
        self.work = Path(tempfile.mkdtemp(dir=work))
        self.trace = self.work / "trace"
        script = self.work / "run.star"
        script.write_text(script_text)
        if saved:
            shutil.copytree(saved, self.work / "data")
        self.launched = time.time_ns()
        self.proc = subprocess.Popen(
            [binary, "--window", size, "--frame-trace", str(self.trace), "--script",
             str(script), "--data-dir", str(self.work / "data"), "--log",
             str(self.work / "game.log")],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def wait_for(self, what, timeout=120):
        end = time.time() + timeout
        while time.time() < end:
            if self.proc.poll() is not None:
                raise SystemExit(f"the game exited early:\n{self.proc.stdout.read()}")
            if self.trace.exists() and what(read_trace(self.trace)):
                return
            time.sleep(0.02)
        raise SystemExit("the game did not get there in time")

    def wait_for_loop(self, timeout=120):
        """Until "play" hands over to the window's own loop (the trace says "loop")."""
        end = time.time() + timeout
        while time.time() < end:
            if self.proc.poll() is not None:
                raise SystemExit(f"the game exited early:\n{self.proc.stdout.read()}")
            if self.trace.exists() and "loop" in self.trace.read_text():
                return
            time.sleep(0.05)
        raise SystemExit("the game's script did not reach \"play\" in time")

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        out, _ = self.proc.communicate(timeout=30)
        if "script failed" in out:
            raise SystemExit(out)


class Twin:
    """The minimal SDL program; with `picture` it also draws a small picture every frame (what
    the driver costs any program that draws one, under software GL its shader compiler); with
    `fair` pixels, the fair twin, it uploads and draws that many texture pixels every frame."""

    def __init__(self, binary, size, fps, seconds, picture=False, fair=0):
        w, h = size.split("x")
        self.launched = time.time_ns()
        extra = ["picture"] if picture else ["fair", str(fair)] if fair else []
        self.proc = subprocess.Popen([binary, w, h, str(fps), str(seconds)] + extra,
                                     stdout=subprocess.PIPE, text=True)
        self.first = int(self.proc.stdout.readline().split()[1])

    def finish(self):
        """Its peak RSS in KB; its longest gap between presents (ms) is kept as `gap`."""
        out, _ = self.proc.communicate(timeout=60)
        values = dict(line.split() for line in out.splitlines() if line.strip())
        self.gap = int(values["longest-gap"]) / 1000
        return int(values["peak-rss"])


def cpu_over(pid, seconds):
    t0, n0 = ticks(pid), time.time()
    time.sleep(seconds)
    t1, n1 = ticks(pid), time.time()
    return 100 * (t1 - t0) / HZ / (n1 - n0), n0, n1


def idle(binary, twin, script, args, work, label, fair):
    game = Game(binary, "450x800", script + "play\n", work)
    game.wait_for_loop()
    time.sleep(args.settle)
    cpu, n0, n1 = cpu_over(game.proc.pid, args.idle_seconds)
    game.stop()
    frames = [f for f in read_trace(game.trace) if n0 * 1e9 <= f[0] <= n1 * 1e9]
    fps = sum(1 for f in frames if f[2]) / (n1 - n0)
    loops = len(frames) / (n1 - n0)
    t = Twin(twin, "450x800", max(fps, 0.0), args.settle + args.idle_seconds + 1)
    time.sleep(args.settle)
    twin_cpu, _, _ = cpu_over(t.proc.pid, args.idle_seconds)
    t.proc.send_signal(signal.SIGTERM)
    t.finish()
    f = Twin(twin, "450x800", max(fps, 0.0), args.settle + args.idle_seconds + 1, fair=fair)
    time.sleep(args.settle)
    fair_cpu, _, _ = cpu_over(f.proc.pid, args.idle_seconds)
    f.proc.send_signal(signal.SIGTERM)
    f.finish()
    floor = max(twin_cpu, 0.5)  # a program that does nothing still costs something
    print(f"  {label}: {cpu:.1f} % of a core, {fps:.1f} presents/s ({loops:.1f} frames/s); "
          f"twin at {fps:.1f} fps: {twin_cpu:.1f} %; ratio {cpu / floor:.2f}; fair twin "
          f"({fair / 1e6:.1f} M px a frame) {fair_cpu:.1f} %; ratio {cpu / max(fair_cpu, 0.5):.2f}")
    return cpu


def first_present_ms(binary, work, saved=None, size="450x800"):
    g = Game(binary, size, "play\n", work, saved)
    g.wait_for(lambda f: any(x[2] for x in f))
    first = next(x for x in read_trace(g.trace) if x[2])
    g.stop()
    return (first[0] - g.launched) / 1e6, g.work / "data"


def start_up(binary, twin, args, work, size, fair):
    """Launches in turn: the game without a data folder (the first launch ever), the game with
    the folder an earlier launch left (every launch after), the twin, the twin drawing a
    picture, the fair twin (uploading as many pixels as the game's heaviest frame draws)."""
    _, saved = first_present_ms(binary, work, size=size)
    launches = {"new": [], "saved": [], "twin": [], "picture": [], "fair": []}
    for _ in range(args.starts):
        launches["new"].append(first_present_ms(binary, work, size=size)[0])
        launches["saved"].append(first_present_ms(binary, work, saved, size)[0])
        for kind in ("twin", "picture", "fair"):
            t = Twin(twin, size, 0, 0, kind == "picture", fair if kind == "fair" else 0)
            launches[kind].append((t.first - t.launched) / 1e6)
            t.finish()
    m = {k: statistics.median(v) for k, v in launches.items()}
    spread = {k: f"{min(v):.0f}–{max(v):.0f}" for k, v in launches.items()}
    print(f"  launch to first presented frame at {size} (medians of {args.starts}, range): twin "
          f"{m['twin']:.0f} ms ({spread['twin']}), drawing a picture {m['picture']:.0f} ms "
          f"({spread['picture']}), fair twin {m['fair']:.0f} ms ({spread['fair']})")
    for k, what in (("new", "first launch (no data folder)"), ("saved", "with a save")):
        print(f"    {what}: {m[k]:.0f} ms ({spread[k]}); to the twin {m[k] / m['twin']:.2f}; to "
              f"the twin drawing a picture {m[k] / m['picture']:.2f}; to the fair twin "
              f"{m[k] / m['fair']:.2f}")


def tour(binary, twin, args, work, size):
    """The tour at `size`; returns the texture pixels of its heaviest frame."""
    text = (ROOT / "tools/perf/tour.star").read_text()
    game = Game(binary, size, text + "play\n", work)
    # The tour has run when the window's own loop has idled a while on the last room.
    game.wait_for_loop(600)
    time.sleep(1)
    rss = peak_rss_kb(game.proc.pid)
    game.stop()
    frames = read_trace(game.trace)
    heaviest = max(f[4] for f in frames)
    first_game = next(i for i, f in enumerate(frames) if f[3] == "GameScene")
    visits = frames[first_game + 30:]
    worst = max(visits, key=lambda f: f[1])
    entry = max(frames[first_game:first_game + 30], key=lambda f: f[1])
    twin_rss = Twin(twin, size, 60, 2).finish()
    picture_rss = Twin(twin, size, 60, 2, picture=True).finish()
    fair = Twin(twin, size, 60, 4, fair=heaviest)
    fair_rss = fair.finish()
    print(f"  tour at {size}: heaviest frame {heaviest / 1e6:.2f} M texture pixels "
          f"({heaviest * 4 / 2**20:.0f} MiB)")
    print(f"    longest frame of the first visits: {worst[1]:.1f} ms "
          f"({worst[1] / FRAME_MS:.2f} frames of 16.7 ms); entering the game screen: "
          f"{entry[1]:.1f} ms; fair twin's longest present gap {fair.gap:.1f} ms; ratio "
          f"{worst[1] / fair.gap:.2f}")
    print(f"    peak RSS after the tour: {rss / 1024:.0f} MiB; twin {twin_rss / 1024:.0f} MiB "
          f"(ratio {rss / twin_rss:.2f}); drawing a picture {picture_rss / 1024:.0f} MiB "
          f"({rss / picture_rss:.2f}); fair twin {fair_rss / 1024:.0f} MiB "
          f"({rss / fair_rss:.2f})")
    room1_visit(game, frames, fair.gap)
    if args.keep_traces:
        out = Path(args.keep_traces) / f"{Path(binary).parent.name}-tour-{size}.trace"
        out.write_text(game.trace.read_text())
        print(f"    frame trace: {out}")
    return heaviest


def room1_visit(game, frames, fair_gap):
    """The tour's first visit to room 1: from 0.8 s before the room is built (the tap's fade-out;
    the build's time is its analytics event) to 0.7 s after (its fade-in has ended; the tour's
    next tap comes later), the longest frame named."""
    events = game.work / "data/analytics.jsonl"
    built = None
    for line in events.read_text().splitlines() if events.exists() else []:
        event = json.loads(line)
        if event.get("name") == "Room1":
            stamp = datetime.datetime.fromisoformat(event["time"].replace("Z", "+00:00"))
            built = stamp.timestamp() * 1e9
            break
    if built is None:
        print("  room 1 was not visited")
        return
    visit = [f for f in frames if built - 0.8e9 <= f[0] <= built + 0.7e9]
    worst = max(visit, key=lambda f: f[1])
    print(f"    first visit to room 1 ({len(visit)} frames): longest {worst[1]:.1f} ms "
          f"(ratio to the fair twin's longest gap {worst[1] / fair_gap:.2f}), ending "
          f"{(worst[0] - built) / 1e6:+.0f} ms from the room's build; over 2 frames: "
          f"{sum(1 for f in visit if f[1] > 2 * FRAME_MS)}; over the fair twin's gap: "
          f"{sum(1 for f in visit if f[1] > fair_gap)}")
    print("      " + " ".join(f"{f[1]:.1f}{'' if f[2] else '*'}" for f in visit) +
          "   (ms; * not presented)")


def game_frames(script):
    """The frames a driver script runs at 60 frames a second (what its commands step)."""
    frames = 0
    for line in Path(script).read_text().splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "wait":
            frames += round(float(words[1]) * 60)
        elif words[0] == "frames":
            frames += int(words[1])
        elif words[0] in ("click", "press", "release", "tap", "select", "display", "give",
                          "goto"):
            frames += 1
    return frames


def headless(binary, args, work):
    """The whole game through the headless driver, launch included, against the game time it
    plays."""
    script = ROOT / "tests/scenarios/island/whole_game.star"
    seconds = game_frames(script) / 60
    walls, cpus = [], []
    for i in range(args.starts):
        data = Path(tempfile.mkdtemp(dir=work))
        t0, c0 = time.perf_counter(), os.times()
        out = subprocess.run([binary, "--headless", "--lang", "English", "--script", str(script),
                              "--data-dir", str(data / "data")], capture_output=True, text=True)
        walls.append(time.perf_counter() - t0)
        c1 = os.times()
        cpus.append(c1.children_user + c1.children_system - c0.children_user -
                    c0.children_system)
        if "script ok" not in out.stdout:
            raise SystemExit(f"whole_game.star failed:\n{out.stdout[-2000:]}")
    w = statistics.median(walls)
    c = statistics.median(cpus)
    print(f"  headless whole game ({seconds:.0f} s of play, {args.starts} runs): wall "
          f"{w * 1000:.0f} ms median ({min(walls) * 1000:.0f}–{max(walls) * 1000:.0f}), "
          f"{seconds / w:,.0f} × real time ({seconds / max(walls):,.0f}–{seconds / min(walls):,.0f});"
          f" CPU {c * 1000:.0f} ms, {seconds / max(c, 1e-3):,.0f} × real time")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--twin", required=True)
    p.add_argument("binaries", nargs="+")
    p.add_argument("--keep-traces")
    args = p.parse_args()
    args.idle_seconds = float(os.environ.get("IDLE_SECONDS", 10))
    args.settle = float(os.environ.get("SETTLE", 3))
    args.starts = int(os.environ.get("STARTS", 7))
    args.keep_traces = os.environ.get("KEEP_TRACES")
    only = os.environ.get("ONLY", "").split(",") if os.environ.get("ONLY") else None
    with tempfile.TemporaryDirectory() as work:
        for binary in args.binaries:
            print(f"{binary}:")
            if not only or "headless" in only:
                headless(binary, args, work)
            heaviest = {}
            if not only or "tour" in only:
                for size in SIZES:
                    heaviest[size] = tour(binary, args.twin, args, work, size)
            if not only or "idle" in only:
                room2 = "set TutorialFinish 1\nwait 1\nclick ButtonStart\nwait 2\n"
                fair = heaviest.get("450x800", 0)
                idle(binary, args.twin, room2, args, work, "room 2 untouched, 450x800", fair)
                idle(binary, args.twin, "wait 1\n", args, work, "the title untouched, 450x800",
                     fair)
            if not only or "launch" in only:
                for size in SIZES:
                    start_up(binary, args.twin, args, work, size, heaviest.get(size, 0))


if __name__ == "__main__":
    main()
