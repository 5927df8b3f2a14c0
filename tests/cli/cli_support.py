"""What the tests of the built velmira-cli share: the keys of its displays,
the check of the numbers beside the captions, and the check of an argument
it refuses."""

DAY_KEYS = ["declination", "equation_of_time", "longitude_correction", "sunrise", "transit", "sunset"]
TIME_KEYS = ["zone_mean", "local_mean", "local_true", "sidereal", "italian", "babylonian", "temporary"]
# The sun's numbers that end the "values" of a moment; they have no caption.
SUN_KEYS = ["hour_angle", "altitude", "azimuth"]


def assert_refused(test, result, words, status=2):
    """A run refused before it writes a row: `status` (2 for an argument that
    cannot be used, 1 for a number the computation cannot hold), nothing on
    standard output, and one line on standard error that holds each of the
    words."""
    test.assertEqual(result.returncode, status, result.stderr)
    test.assertEqual(result.stdout, b"")
    err = result.stderr.decode("utf-8")
    test.assertRegex(err, r"^velmira-cli: [^\n]+\n$")
    for word in words:
        test.assertIn(word, err)


def caption_seconds(caption):
    """A time caption ("hh:mm:ss", with " di GIORNO" or " di NOTTE") in seconds."""
    hours, minutes, seconds = caption.split(" ")[0].split(":")
    return int(hours) * 3600 + int(minutes) * 60 + int(seconds)


def check_values(test, captions, values):
    """Each number of a JSON output's "values", truncated as the captions
    truncate, gives its caption: degrees for the declination, minutes for the
    equation of time and the longitude correction, hours for every time of
    day; none beside "NON DEF." and "NON DEFINITO". The values of a moment
    end with the sun's, which have no caption."""
    keys = list(values)
    if TIME_KEYS[0] in captions:
        test.assertEqual(keys[-len(SUN_KEYS):], SUN_KEYS)
        keys = keys[:-len(SUN_KEYS)]
    test.assertEqual(keys, list(captions))
    for key, caption in captions.items():
        value = values[key]
        with test.subTest(key=key, caption=caption, value=value):
            if caption.startswith("NON DEF"):
                test.assertIsNone(value)
            elif key in ("declination", "equation_of_time", "longitude_correction"):
                whole, sixtieths = caption[1:].split(":")
                if key == "equation_of_time":
                    test.assertEqual(caption[0], "-" if value < 0 else "+")
                else:
                    test.assertEqual(caption[0], "+" if value > 0 else "-")
                test.assertLess(abs(abs(value) * 60 - (int(whole) * 60 + int(sixtieths)) - 0.5), 0.5 + 1e-9)
            else:
                test.assertGreaterEqual(value, 0)
                test.assertLess(abs(value * 3600 - caption_seconds(caption) - 0.5), 0.5 + 1e-6)
