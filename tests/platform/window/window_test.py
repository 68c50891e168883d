"""Runs the real program, named by $VELMARIS, with real mouse and key events.

The pictures that matter are replaced through --assets by squares of one colour each, so the test
can see where they are on the screen, and a redrawn picture does not disturb it.
"""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from screen import PATIENCE, Screen, until, write_marker

MARKED = {
    "progress bar": "progress_bar_back_part_zentorva.png",
    "play": "HS_Play-Button.png",
    "more games": "more_new_button.png",
    "quit": "QuitPopupBtn_1.png",
    "map's yes": "Level_Yes.png",
    "map's home": "common_Home.png",
    "level 1": "LevelButton_1.png",
    "soap": "Bmv_PanelTool2.png",
    "dirt": "Bmv_Character_dirt.png",
    "foam": "Legv_bubble.png",
    "gear": "SettingItem1.png",
    "level's home": "SettingItem2.png",
    "leave": "exit_yes.png",
}
COLOURS = {name: (1, 250, 3 + 10 * index) for index, name in enumerate(MARKED)}
COLOURS["message's button"] = (105, 102, 99)  # as SDL paints it; its box needs a font of xfonts-base


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.screen = Screen(self.folder)
        self.addCleanup(self.screen.close)
        for name, picture in MARKED.items():
            write_marker(self.folder / picture, COLOURS[name])

    def launch(self, *options, **variables):
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("SDL_", "WAYLAND_"))}
        environment |= {"DISPLAY": self.screen.display, "XDG_RUNTIME_DIR": str(self.folder),
                        "SDL_AUDIODRIVER": "dummy", **variables}
        environment = {name: value for name, value in environment.items() if value is not None}
        # The desktop's libraries leak, and are unloaded before a suppression could name them.
        environment["ASAN_OPTIONS"] = "detect_leaks=0"
        self.game = subprocess.Popen(
            [os.environ["VELMARIS"], "--data", self.folder / "data", "--assets", self.folder, *options],
            env=environment, stderr=subprocess.PIPE, text=True)
        self.enterContext(self.game)
        self.addCleanup(self.game.kill)

    def open_window(self, **variables):
        self.launch(**variables)
        self.wait_for("progress bar")
        self.window = self.screen.xdotool("search", "--name", "^Velmaris$").strip()
        self.screen.xdotool("windowfocus", "--sync", self.window)

    def has_ended(self):
        return self.game.poll() is not None

    def expect_clean_exit(self):
        complaints = self.game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(self.game.returncode, 0, complaints)

    def wait_for(self, name, act=lambda: None):
        def look():
            if self.has_ended():
                self.fail(f"the game ended before {name} was seen: {self.game.stderr.read()}")
            return self.screen.find(COLOURS[name])

        return until(name, look, act)

    def tap(self, *names):
        """Taps the first of these that is seen. Screens lock themselves, so it may take several tries."""
        for name in names:
            if point := self.screen.find(COLOURS[name]):
                self.screen.xdotool("mousemove", *point, "click", 1, "sleep", 0.7)
                return


class Refusals(WindowTest):
    def test_each_gets_one_line_and_a_failing_status(self):
        for words, options, variables in [
            ("--colour", ["--colour"], {}),
            ("no display", [], {"DISPLAY": ""}),
            ("no display", [], {"DISPLAY": "", "XDG_RUNTIME_DIR": None}),
            ("blend modes", [], {"SDL_RENDER_DRIVER": "software"}),
        ]:
            with self.subTest(words, variables=variables):
                self.launch(*options, **variables)
                complaints = self.game.communicate(timeout=PATIENCE)[1]
                self.assertEqual(self.game.returncode, 1)
                self.assertRegex(complaints, rf"\Avelmaris: .*{words}.*\n\Z")


class Input(WindowTest):
    def test_a_plain_key_ends_the_first_screen(self):
        self.open_window()
        until("the end", self.has_ended, lambda: self.screen.xdotool("key", "space"))
        self.expect_clean_exit()

    def test_shortcuts_and_a_key_held_from_before_do_not(self):
        self.screen.xdotool("keydown", "Return")
        self.open_window(SDL_AUDIODRIVER="absent")
        self.screen.xdotool("sleep", 1, "keyup", "Return", "key", "alt+Tab", "super", "ctrl+w")
        self.screen.xdotool("keydown", "alt", "keydown", "F7", "keyup", "alt", "keyup", "F7")
        self.wait_for("play")

    def test_taps_behind_a_message_are_not_played_afterwards(self):
        self.open_window()
        self.wait_for("message's button", lambda: self.tap("more games"))
        self.tap("more games")
        self.tap("more games")
        self.tap("message's button")
        self.wait_for("map's yes", lambda: self.tap("play"))


class Play(WindowTest):
    def rub_with_soap(self):
        soap, back = self.wait_for("soap"), self.wait_for("dirt")
        self.screen.xdotool("mousemove", *soap, "mousedown", 1)
        for step in range(-3, 4):
            self.screen.xdotool("mousemove", back[0] + 20 * step, back[1], "sleep", 0.05)
        self.screen.xdotool("mouseup", 1)

    def test_losing_the_focus_ends_a_drag(self):
        self.open_window()
        self.wait_for("map's yes", lambda: self.tap("play"))
        self.wait_for("soap", lambda: self.tap("map's yes", "level 1"))
        soap, back = self.wait_for("soap"), self.wait_for("dirt")

        def soap_is_on_its_panel():
            seen = self.screen.find(COLOURS["soap"])
            return seen is not None and abs(seen[0] - soap[0]) + abs(seen[1] - soap[1]) <= 4

        self.screen.xdotool("mousemove", *soap, "mousedown", 1, "sleep", 0.2, "mousemove", *back)
        until("the soap in the hand", lambda: not soap_is_on_its_panel())
        root = self.screen.xdotool("search", "--maxdepth", 0, "--name", "").split()[0]
        self.screen.xdotool("windowfocus", root)
        until("the soap back on its panel while the button is still down", soap_is_on_its_panel)
        self.screen.xdotool("mouseup", 1)

    def test_into_a_level_and_out_again_in_a_stretched_window(self):
        self.open_window()
        self.assertIn("Geometry: 483x644", self.screen.xdotool("getwindowgeometry", self.window))
        self.screen.xdotool("windowmove", self.window, 20, 30, "windowsize", "--sync", self.window, 960, 420)

        self.wait_for("map's yes", lambda: self.tap("play"))
        self.wait_for("soap", lambda: self.tap("map's yes", "level 1"))
        x, y = self.wait_for("dirt")
        self.assertAlmostEqual(x, 20 + 960 * 384 / 768, delta=3)
        self.assertAlmostEqual(y, 30 + 420 * (1 - 500 / 1024), delta=3)
        self.assertIsNone(self.screen.find(COLOURS["foam"]))
        self.wait_for("foam", self.rub_with_soap)

        self.wait_for("leave", lambda: self.tap("level's home", "gear"))
        self.wait_for("play", lambda: self.tap("leave", "map's home"))
        self.wait_for("quit", lambda: self.screen.xdotool("key", "Escape"))
        until("the end", self.has_ended, lambda: self.tap("quit"))
        self.expect_clean_exit()
        self.assertIn("FirstTimeRateUs", (self.folder / "data/preferences.xml").read_text())


if __name__ == "__main__":
    unittest.main()
