#!/usr/bin/env python3
"""The seeded random source of the background presets, written from its description alone:
key from the seed's decimal text, RC4 key schedule, keystream bytes, doubles from the bytes.
Prints the first values of each seed given on the command line, one line per seed."""
import sys


def seeded(value):
    text = str(value).encode("ascii") + b"\0"
    key = [0] * 256
    smear = 0
    for t, b in enumerate(text):
        smear = ((smear ^ (key[t % 256] * 19)) + b) & 0xFFFFFFFF
        key[t % 256] = smear & 255
    length = min(len(text), 256)
    s = list(range(256))
    j = 0
    for x in range(256):
        j = (j + key[x % length] + s[x]) & 255
        s[x], s[j] = s[j], s[x]
    state = {"i": 0, "j": 0}

    def next_bytes(count):
        r = 0
        for _ in range(count):
            state["i"] = (state["i"] + 1) & 255
            state["j"] = (state["j"] + s[state["i"]]) & 255
            s[state["i"]], s[state["j"]] = s[state["j"]], s[state["i"]]
            r = (r * 256 + s[(s[state["i"]] + s[state["j"]]) & 255]) & 0xFFFFFFFFFFFFFFFF
        return r

    next_bytes(256)

    def next_double():
        n = float(next_bytes(6))
        d = 281474976710656.0
        x = 0
        while n < 4503599627370496.0:
            n = (n + x) * 256
            d *= 256
            x = next_bytes(1)
        while n >= 9007199254740992.0:
            n /= 2
            d /= 2
            x >>= 1
        return (n + x) / d

    return next_double


count = 8
for arg in sys.argv[1:]:
    draw = seeded(int(arg))
    print(" ".join(repr(draw()) for _ in range(count)))
