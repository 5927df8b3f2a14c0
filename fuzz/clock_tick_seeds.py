#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_clock_tick into fuzz/corpus/clock_tick/.

The fuzzer reads its input with libFuzzer's FuzzedDataProvider: texts from
the front of the input, numbers and choices from its back. Each seed below
is written in those terms, so that it starts the fuzzer from a known press
of AVVIA and a known series of clock texts:
    python3 fuzz/clock_tick_seeds.py
    python3 fuzz/clock_tick_seeds.py --findings   (also the inputs of FINDINGS)
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "clock_tick")

DAYS = [f"{d:02d}-{m}" for m, n in zip(
    "GEN FEB MAR APR MAG GIU LUG AGO SET OTT NOV DIC".split(),
    [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]) for d in range(1, n + 1)]
NO_DAY = len(DAYS)


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the fuzzer consumes it

    def choice(self, value):
        self.back.append(1 if value else 0)

    def integer(self, value, low, high):
        span, offset, count = high - low, 0, 0
        while offset < 32 and (span >> offset) > 0:
            count += 1
            offset += 8
        self.back += (value - low).to_bytes(count, "big")

    def number(self, value, low, high):
        fraction = (value - low) / (high - low)
        self.back += struct.pack(">Q", min(round(fraction * (2**64 - 1)), 2**64 - 1))

    def text(self, value, longest):
        raw = value.encode("utf-8").replace(b"\\", b"\\\\")
        self.front += raw
        if len(value.encode("utf-8")) < longest:
            self.front += b"\\ "  # ends the text

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))


def press(ordinary, day, latitude, longitude_diff):
    s = Seed()
    s.choice(ordinary)
    s.integer(NO_DAY if day is None else DAYS.index(day), 0, NO_DAY)
    if ordinary:
        s.number(latitude, -90.0, 90.0)
        s.number(longitude_diff, -180.0, 180.0)
    else:
        s.text(latitude, 24)
        s.text(longitude_diff, 24)
    return s


def ticks(s, clocks):
    for clock in clocks:
        if isinstance(clock, tuple):  # a real time (h, m, s[, seven characters])
            s.choice(True)
            h, m, sec = clock[:3]
            s.integer(h, 0, 23)
            s.integer(m, 0, 59)
            s.integer(sec, 0, 59)
            if h < 10:
                s.choice(len(clock) > 3)
        else:
            s.choice(False)
            s.text(clock, 12)
    return s


SEEDS = {
    # Midsummer at 45 N on the zone meridian: noon, the same second again,
    # a seven-character time, a 12-hour text of 11 characters, no numbers.
    "midsummer_45N": ticks(press(True, "21-GIU", 45.0, 0.0),
                           [(12, 0, 0), (12, 0, 0), (9, 4, 5, 7), "12:00:00 PM", "ab:cd:ef"]),
    # Midwinter in the south, east of the meridian: around midnight.
    "midwinter_south_east": ticks(press(True, "21-DIC", -33.9, 7.5),
                                  [(0, 10, 0), (23, 59, 59), (0, 0, 0)]),
    # Nothing chosen: the day values of the first press, declination 0.
    "no_day": ticks(press(True, None, 45.0, -2.3), [(6, 0, 0), (18, 0, 0)]),
    # Polar day and polar night, far from the zone meridian.
    "midnight_sun": ticks(press(True, "21-GIU", 70.0, -180.0), [(0, 0, 0), (12, 0, 0)]),
    "polar_night": ticks(press(True, "10-FEB", 89.9, 180.0), [(23, 0, 0)]),
    # The edge of the midnight sun: the sun touches the horizon.
    "arctic_circle": ticks(press(True, "21-GIU", 66.56, 0.0), [(0, 0, 0), (11, 58, 9)]),
    # Typed texts as a user may leave them: a decimal comma, a line break,
    # a text that is no number; clock fields with a sign, a point, an exponent.
    "typed_texts": ticks(press(False, "10-NOV", "45,5", "-2.3\r\n5"),
                         ["-9:.5:1e", "12:00:00", "1:2:3", "00:00:00"]),
    "not_numbers": ticks(press(False, "23-SET", "45 N", "E"), [(12, 30, 0), ""]),
    # Inputs out of range: the start command refuses them.
    "out_of_range": ticks(press(False, "01-GEN", "1e309", "0"), [(12, 0, 0)]),
    "huge_longitude": ticks(press(False, "01-MAR", "45", "1e12"), [(12, 0, 0)]),
}

# Inputs on which the fuzzer found a fault; they join the seeds with
# --findings once the fault is mended, so that it stays mended.
FINDINGS = {
    # Babylonian hours 22.4 (sunrise at 6 h, true solar time 4.4 h): the
    # seconds part of the live hours comes out as 60, "22:23:60".
    "babylonian_seconds_60": ticks(press(False, None, "0", "66"), [(0, 0, 0)]),
    # Local true solar time 2.3e-13 s before midnight: "23:60:00".
    "true_solar_minutes_60": ticks(press(False, "23-SET", "45", "-4.15"), [(0, 8, 57)]),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = dict(SEEDS)
    if "--findings" in sys.argv[1:]:
        seeds.update(FINDINGS)
    for name, seed in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(seed.data())


if __name__ == "__main__":
    main()
