"""./run checks the machine options before anything is built, with its own
copy of the programs' rules: both must take and refuse the same options,
with the same message. Run with the path of a program built from this tree."""
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

import machine_options  # noqa: E402

PROGRAM = None

CASES = [
    [], ["--display=ega"], ["--display=truecolor", "--headless"], ["--display=foo"],
    ["--display"], ["--display="], ["--headless=1"], ["--window"], ["--script="],
    ["--script=x.txt"], ["--auto-dismiss"], ["--auto-dismiss=250"], ["--auto-dismiss=-1"],
    ["--auto-dismiss=x"], ["--screenshots=shots"], ["--clock=virtual"], ["--clock=fast"],
    ["--clock-step=1"], ["--clock-step=0"], ["--clock-step=1000001"], ["--clock-step=+5"],
    ["--timers=idle"], ["--timers=soon"], ["--profile=a.ini"], ["--profile"],
    ["--drive-c=/tmp"], ["--wait-timeout=0"], ["--wait-timeout=86400000"],
    ["--measure=m"], ["--measure-pictures=p"], ["--measure-repeat=2/3"],
    ["--measure-repeat=3/2"], ["--measure-repeat=2/"], ["--measure-repeat=0"],
    ["--measure-repeat=5"], ["--frobnicate"], ["bench"], ["--display=vga", "--clock=x"],
]


def program_says(args):
    """None if the program takes the options, else its one line."""
    p = subprocess.run([PROGRAM, "--headless", *args, "--help"], capture_output=True, text=True,
                       timeout=60)
    if p.returncode == 0:
        return None
    lines = p.stderr.strip().splitlines()
    return lines[-1] if lines else f"exit {p.returncode}"


class MachineOptions(unittest.TestCase):
    def test_the_check_before_the_build_is_the_programs_check(self):
        for args in CASES:
            with self.subTest(args=args):
                ours = machine_options.problem(args)
                theirs = program_says(args)
                if theirs is None:
                    self.assertIsNone(ours)
                else:
                    self.assertIsNotNone(ours, theirs)
                    self.assertIn(ours, theirs)

    def test_every_option_the_program_lists_is_known(self):
        p = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, timeout=60)
        listed = set(re.findall(r"^\s+(--[a-z-]+)", p.stdout + p.stderr, re.M))
        self.assertTrue(listed)
        self.assertEqual(listed - set(machine_options._OPTIONS), set())


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
