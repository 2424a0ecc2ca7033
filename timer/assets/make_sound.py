# Builds "Sound.wav", the alarm chime: make_sound.py OUTPUT.wav
#
# Two bell strikes, high then low, each a few inharmonic partials decaying exponentially. The whole chime
# lasts well under a second, because the ringing alarm starts it again every second once it has ended.
import math
import struct
import sys
import wave

SAMPLE_RATE = 22050
DURATION = 0.6
# (start in seconds, fundamental in Hz): E6 then C6.
STRIKES = ((0.0, 1318.5), (0.28, 1046.5))
# Partials of a small bell: (frequency ratio, relative amplitude, decay rate per second).
PARTIALS = ((1.0, 1.0, 7.0), (2.0, 0.45, 10.0), (2.76, 0.25, 14.0), (5.4, 0.1, 22.0))
ATTACK = 0.004
FADE_OUT = 0.03
PEAK = 0.8


def strike(fundamental, t):
    """One bell strike t seconds after it was struck."""
    value = sum(amplitude * math.exp(-decay * t) * math.sin(2 * math.pi * fundamental * ratio * t)
                for ratio, amplitude, decay in PARTIALS)
    return value * min(1.0, t / ATTACK)


def chime_samples():
    count = int(SAMPLE_RATE * DURATION)
    samples = []
    for n in range(count):
        t = n / SAMPLE_RATE
        value = sum(strike(fundamental, t - start) for start, fundamental in STRIKES if t >= start)
        # The strikes ring on past the end; a short fade keeps the cut from clicking.
        value *= min(1.0, (DURATION - t) / FADE_OUT)
        samples.append(value)
    scale = PEAK / max(abs(value) for value in samples)
    return [round(value * scale * 32767) for value in samples]


def write_wave(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_sound.py OUTPUT.wav")
    write_wave(sys.argv[1], chime_samples())
