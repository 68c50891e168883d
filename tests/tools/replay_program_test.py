"""Runs the replay tool, named by $VELMARIS_REPLAY, as someone reporting a bug does: a script in, lines out."""

import os
import subprocess
import unittest


def replay(script, *options):
    return subprocess.run([os.environ["VELMARIS_REPLAY"], *options, "-"], input=script, capture_output=True,
                          text=True, timeout=600)


class ReplayProgram(unittest.TestCase):
    def test_a_bad_line_is_named_and_fails_with_status_2_after_what_came_before(self):
        run = replay("wait 0.5\ndown 10 10\nmove 5\nwait 1\n")
        self.assertEqual(run.returncode, 2)
        self.assertRegex(run.stderr, r"\Avelmaris-replay: line 3: .*\n\Z")
        lines = [line.split("\t") for line in run.stdout.splitlines()]
        self.assertEqual(lines[0], ["0.000", "music", "BGMusic.mp3"])
        for time, *_ in lines:
            self.assertRegex(time, r"\A\d+\.\d{3}\Z")
        self.assertLessEqual(float(lines[-1][0]), 0.517, "nothing after the bad line was played")

    def test_help_names_every_option_and_command_and_a_wrong_option_is_refused(self):
        run = replay("", "--help")
        self.assertEqual(run.returncode, 0)
        for words in ["--data DIR", "--assets DIR", "--seed N", "--demo-ads", "SCRIPT", "- reads standard input",
                      "wait SECONDS", "down X Y", "move X Y", "| up |", "| back |", "background", "foreground",
                      "shot FILE.png", "dump"]:
            self.assertIn(words, run.stdout)

        run = replay("wait 1\n", "--speed", "2")
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(run.stdout, "")
        self.assertRegex(run.stderr, r"\Avelmaris-replay: .*--speed.*\n\Z")


if __name__ == "__main__":
    unittest.main()
