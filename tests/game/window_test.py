#!/usr/bin/env python3
"""Drives the real program in a real window with real mouse events. Run it under xvfb-run, with the build folder."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
WIDTH, HEIGHT = 750, 1334
# The notice's button and the title's start button lie here, and later only the talk box does.
ONWARD = (375, 1150)
CUPBOARD, HINT_BUTTON, BOX, LID = (649, 665), (707, 227), (243, 804), (414, 683)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=60).stdout


class Window(unittest.TestCase):
    def setUp(self):
        self.home = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.home)
        self.environment = {**os.environ, "XDG_DATA_HOME": str(self.home), "SDL_AUDIODRIVER": "none-such"}

    def start(self, log=None):
        self.game = subprocess.Popen([BUILD / "yeguiren"], cwd="/", env=self.environment, stderr=log)
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--pid", self.game.pid).split()[0]

    def saved(self, key):
        store = self.home / "yeguiren/prefs.json"
        return json.loads(store.read_text()).get(key) if store.exists() else None

    def click(self, point):
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        scale = min(width / WIDTH, height / HEIGHT)
        x, y = width / 2 + (point[0] - WIDTH / 2) * scale, height / 2 + (point[1] - HEIGHT / 2) * scale
        xdotool("mousemove", "--window", self.window, round(x), round(y), "click", 1)

    def click_until(self, key, *points):
        deadline = time.monotonic() + 120
        while not self.saved(key):
            self.assertIsNone(self.game.poll(), "the game has stopped")
            self.assertLess(time.monotonic(), deadline, f"{key} was never saved")
            for point in points:
                self.click(point)
                time.sleep(0.1)

    def reshape(self, width, height):
        xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, width, height)

    def test_plays_at_any_shape_and_resumes_after_being_killed(self):
        self.start()
        self.click_until("Scene01OpenTalkFinishCondition", ONWARD)
        self.reshape(1200, 600)
        self.click_until("Scene01CupboardFirstClickCondition", CUPBOARD)
        self.reshape(340, 1000)
        self.click_until("GuideTipsClickCondition", HINT_BUTTON)
        self.game.kill()
        self.game.wait()

        # The box opens only for one who has seen the hints.
        self.start()
        self.click_until("Scene01BoxCondition", ONWARD, BOX, LID)

    def test_plays_on_when_its_save_folder_cannot_be_made(self):
        # A file stands where the folder should be, which stops root as well.
        (self.home / "blocked").write_text("")
        self.environment["XDG_DATA_HOME"] = str(self.home / "blocked/data")
        log_file = self.home / "log.txt"
        with open(log_file, "w") as log:
            self.start(log)
        deadline = time.monotonic() + 120
        # Into the prologue and through its first talk: every line is a commit that fails.
        while "Scene01CupboardFirstClickCondition" not in log_file.read_text():
            self.assertIsNone(self.game.poll(), "the game has stopped")
            self.assertLess(time.monotonic(), deadline, "the prologue was never reached")
            for point in (ONWARD, CUPBOARD):
                self.click(point)
                time.sleep(0.1)
        self.assertIsNone(self.game.poll(), "the game has stopped")
        lines = log_file.read_text().splitlines()
        self.assertEqual(sum("cannot make the folder for saves" in line for line in lines), 1)
        self.assertEqual(sum(line.startswith("warning: progress is not saved: cannot make") for line in lines), 1)
        self.assertFalse((self.home / "blocked/data").exists())

    def test_a_missing_asset_ends_the_start_with_its_name(self):
        shutil.copy(BUILD / "yeguiren", self.home)
        shutil.copytree(BUILD / "assets", self.home / "assets", copy_function=os.symlink)
        (self.home / "assets/Audio/BGM/bgm.ogg").unlink()
        result = subprocess.run([self.home / "yeguiren"], env=self.environment, capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn("assets/Audio/BGM/bgm.ogg", result.stderr.splitlines()[-1])

    def test_the_game_starts_the_warm_up_which_draws_on_a_hidden_window_of_the_renderer_named(self):
        self.start()
        # It runs for about a second, and is reaped at the next drawn frame: until then it stays a child.
        deadline = time.monotonic() + 30
        children = ""
        while "yeguiren_warm" not in children and time.monotonic() < deadline:
            children = subprocess.run(["ps", "--ppid", str(self.game.pid), "-o", "comm="], capture_output=True,
                                      text=True).stdout
            time.sleep(0.05)
        self.assertIn("yeguiren_warm", children)
        warm_up = BUILD / "yeguiren_warm_up"
        self.assertEqual(subprocess.run([warm_up, "opengl"], env=self.environment, timeout=60).returncode, 0)
        self.assertEqual(subprocess.run([warm_up, "none-such"], env=self.environment, timeout=60).returncode, 1)


unittest.main()
