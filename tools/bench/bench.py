#!/usr/bin/env python3
"""Measures the game beside a bare SDL window. `cmake --build build --target bench` runs it under Xvfb."""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
STRIDE = sys.argv[2] if len(sys.argv) > 2 else "5"


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure(command, rest):
    """Seconds to the first frame, then MiB and the percentage of a core over `rest` seconds."""
    with tempfile.TemporaryDirectory() as home:
        began = time.monotonic()
        with subprocess.Popen(command, stdout=subprocess.PIPE,
                              env={**os.environ, "XDG_DATA_HOME": home, "LD_PRELOAD": str(BUILD / "libfirst_frame.so")}) as run:
            if not run.stdout.readline():
                sys.exit(f"{command[0]} showed nothing")
            first_frame = time.monotonic() - began
            time.sleep(0.5)
            before = cpu_seconds(run.pid)
            time.sleep(rest)
            load = (cpu_seconds(run.pid) - before) / rest * 100
            memory = int(Path(f"/proc/{run.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20
            run.kill()
    return first_frame, memory, load


def report(name, command):
    first_frame = statistics.median(measure(command, 0.01)[0] for _ in range(7))
    _, memory, load = measure(command, 10)
    print(f"{name}: first frame {first_frame:.3f} s, {memory:.0f} MiB, {load:.1f} % of a core at rest", flush=True)
    return memory


def machine():
    """What the absolute times belong to: the processor, its cores, and how busy the machine is."""
    model = next((line.split(":", 1)[1].strip() for line in Path("/proc/cpuinfo").read_text().splitlines()
                  if line.startswith("model name")), "unknown processor")
    return f"{model}, {os.cpu_count()} cores; load average {', '.join(f'{load:.2f}' for load in os.getloadavg())}"


began = time.monotonic()
print(f"machine: {machine()}", flush=True)
os.environ["SDL_AUDIODRIVER"] = "dummy"
pictures = sorted((BUILD / "assets/pictures").iterdir(), key=lambda file: file.stat().st_size)
bare = report("bare window", [BUILD / "bare_window", *pictures[-2:]])
report("game", [BUILD / "yeguiren"])
programs = [BUILD / "yeguiren", BUILD / "yeguiren_warm_up"]
size = sum(file.stat().st_size for file in [*programs, *(BUILD / "assets").rglob("*")] if file.is_file())
print(f"program and assets: {size / 1e6:.1f} MB", flush=True)
# The graphics driver keeps the code it makes for each way of drawing in a cache on disk. The playthrough starts
# with that cache empty, as on a machine that has not run the game before.
with tempfile.TemporaryDirectory() as driver_cache:
    subprocess.run([BUILD / "playthrough", STRIDE, f"{bare:.1f}"], check=True,
                   env={**os.environ, "MESA_SHADER_CACHE_DIR": driver_cache})
print(f"machine at the end: {machine()}; the benchmark took {(time.monotonic() - began) / 60:.1f} min", flush=True)
