#!/usr/bin/env python3
"""The window's own arguments through the real program, with no display at
all: what velmira refuses, it refuses before Qt starts (status 2, one line on
standard error); --help prints the usage and ends; Qt's own options still
reach Qt.

    window_arguments_test.py PATH_TO_VELMIRA
"""
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = ""


def run(args, stdout=subprocess.PIPE):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    with tempfile.TemporaryDirectory() as config:
        env["XDG_CONFIG_HOME"] = config
        return subprocess.run([PROGRAM] + args, stdout=stdout, stderr=subprocess.PIPE, timeout=60, env=env)


class WindowArguments(unittest.TestCase):
    def test_refused_before_any_window(self):
        cases = [
            (["--foo"], "velmira: opzione sconosciuta: «--foo» (velmira --help elenca le opzioni)\n"),
            (["--model", "ephemeris", "--tz", "Europe/Rome", "--tz", "Asia/Tokyo"],
             "velmira: l'opzione --tz è indicata più volte\n"),
            (["--tz", "Europe/Rome"],
             "velmira: --tz: vale solo con --model ephemeris (il modello della tabella legge l'orologio così com'è)\n"),
            (["--model", "ephemeris", "--tz", "Nowhere/City"],
             "velmira: --tz: «Nowhere/City» non è un fuso orario della banca dati IANA del sistema "
             "(per esempio Europe/Rome)\n"),
            # Qt's options are known by the names Qt gives them, with one dash.
            (["--platform", "offscreen"], "velmira: opzione sconosciuta: «--platform» (velmira --help elenca le opzioni)\n"),
            (["-platform", "offscreen", "stray"], "velmira: argomento inatteso: «stray» (le opzioni cominciano con --)\n"),
            # The dial's window refuses what velmira-cli dial refuses, with
            # its message, Qt's options beside the dial's.
            (["--dial", "--lat", "95", "--lon-diff", "0"], "velmira: --lat: «95» non è un numero da -90 a 90\n"),
            (["--dial", "-platform", "offscreen", "--lat", "45"],
             "velmira: manca la longitudine: --lon-diff GRADI, oppure --lon e --tz\n"),
            (["-platform", "offscreen", "--dial", "--lat", "45", "--lon", "12", "--tz", "Nowhere/City"],
             "velmira: --tz: «Nowhere/City» non è un fuso orario della banca dati IANA del sistema "
             "(per esempio Europe/Rome)\n"),
            (["--dial", "--lat", "45", "--lon-diff", "0", "--inclination", "90", "--declination", "180",
              "--lines", "true", "--foot-y", "-9000"],
             "velmira: nessuna delle linee scelte cade sulla lastra di 400 × 300 mm con il piede dello stilo a x "
             "200.0, y -9000.0 mm dall'angolo in basso a sinistra: spostare il piede (--foot-x, --foot-y) o "
             "allargare la lastra\n"),
            (["--dial", "--lat", "45", "--lon-diff", "0", "--model", "ephemeris"],
             "velmira: --model ephemeris vuole il luogo con --lon e --tz (non --lon-diff)\n"),
            (["--model", "ephemeris", "--dial", "--lat", "45"],
             "velmira: --dial: --model e --tz della meridiana vanno dopo --dial (velmira --dial --help)\n"),
            (["--dial", "-reverse", "--lat", "45", "-reverse"], "velmira: l'opzione -reverse è indicata più volte\n"),
            # The window shows planar dials, with the lines of the sun's
            # azimuth and altitude at their steps' defaults.
            (["--dial", "--lat", "45", "--lon-diff", "0", "--type", "analemmatic"],
             "velmira: --type: la finestra mostra le meridiane piane; la meridiana analemmatica e l'orologio del "
             "pastore li disegna velmira-cli dial --type\n"),
            (["--dial", "--lat", "45", "--lon-diff", "0", "--lines", "azimuth", "--azimuth-step", "30"],
             "velmira: --azimuth-step: la finestra disegna le linee d'azimut ogni 15 gradi e quelle d'altezza ogni "
             "10; altri passi li disegna velmira-cli dial\n"),
            (["--dial", "--lat", "45", "--lon-diff", "0", "--type", "cylinder", "--major", "9"],
             "velmira: --major non vale per --type cylinder (velmira-cli dial --type cylinder --help elenca le sue "
             "opzioni)\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                r = run(args)
                self.assertEqual((r.returncode, r.stdout, r.stderr.decode("utf-8")), (2, b"", message))

    def test_help_prints_the_usage_and_ends(self):
        r = run(["-platform", "offscreen", "--help"])
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        out = r.stdout.decode("utf-8")
        self.assertTrue(out.startswith("Uso: velmira [--model MODELLO] [--tz FUSO] [OPZIONI DI QT]\n"), out)
        for option in ["--model", "--tz", "--help", "-platform", "-style"]:
            self.assertIn("\n  " + option + " ", out)
        self.assertLessEqual(max(len(line) for line in out.splitlines()), 80)

    def test_dial_help_lists_the_dials_options(self):
        r = run(["--dial", "-platform", "offscreen", "--help"])
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        out = r.stdout.decode("utf-8")
        self.assertTrue(out.startswith("Uso: velmira --dial "), out)
        for option in ["--lat", "--lon-diff", "--declination", "--lines", "--model", "--year", "--format"]:
            self.assertIn(option + " ", out)
        self.assertLessEqual(max(len(line) for line in out.splitlines()), 80)

    def test_help_that_cannot_be_written(self):
        with open("/dev/full", "wb") as full:
            r = run(["--help"], stdout=full)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode("utf-8"),
                         "velmira: impossibile scrivere sullo standard output: spazio esaurito sul disco\n")

    def test_qt_is_given_its_own_options(self):
        # A platform plugin that does not exist: Qt itself says so, naming it.
        r = run(["--model", "ephemeris", "-platform", "velmira-no-such-plugin", "--tz", "Europe/Rome"])
        self.assertNotIn(r.returncode, (0, 2))
        self.assertIn(b'"velmira-no-such-plugin"', r.stderr)


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
