#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds/ (16-bit mono WAV).

Regenerate with:  python3 tools/make_sounds.py
Standard library only. Effects are 44.1 kHz; the music loop is 22.05 kHz to stay small.
The random source is seeded, so the output is the same on every run. After writing, the script
prints each file's peak, RMS and DC offset, and for the loop the jump across its seam.
"""
import math
import os
import random
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")
FX_RATE = 44100
MUSIC_RATE = 22050
TAU = 2 * math.pi


# ---------------------------------------------------------------- building blocks

def silence(seconds, rate):
    return [0.0] * int(round(seconds * rate))


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def envelope(t, attack, decay):
    """Fast linear rise, then exponential fall with time constant `decay` (seconds)."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def fade_edges(samples, rate, fade_in=0.002, fade_out=0.01):
    """One-shots must start and end on zero or the mixer clicks."""
    n_in, n_out = int(fade_in * rate), int(fade_out * rate)
    for i in range(min(n_in, len(samples))):
        samples[i] *= i / n_in
    for i in range(min(n_out, len(samples))):
        samples[-1 - i] *= i / n_out
    return samples


def lowpass(samples, rate, cutoff, passes=1):
    """One-pole low-pass. With passes > 1 the buffer is treated as a loop: the filter state
    carries from the end back to the start so the seam stays smooth."""
    a = 1 - math.exp(-TAU * cutoff / rate)
    y = samples[-1] if passes > 1 else 0.0
    out = list(samples)
    for _ in range(passes):
        for i, x in enumerate(samples):
            y += a * (x - y)
            out[i] = y
    return out


def remove_dc(samples):
    mean = sum(samples) / len(samples)
    return [s - mean for s in samples]


def normalise(samples, peak):
    top = max(abs(s) for s in samples)
    return [s * peak / top for s in samples]


def write_wav(name, samples, rate):
    path = os.path.join(OUT, name)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767))))
                      for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)
    return path


# ---------------------------------------------------------------- effects

def thrust(rng):
    """A bubble 'bloop': a sine whose pitch rises as the bubble shrinks, over a soft whoosh."""
    rate, length = FX_RATE, 0.2
    out = silence(length, rate)
    phase = 0.0
    noise = lowpass([rng.uniform(-1, 1) for _ in out], rate, 1800)
    for i in range(len(out)):
        t = i / rate
        freq = 320 * (1 + 2.2 * (1 - math.exp(-t / 0.05)))
        phase += TAU * freq / rate
        bloop = math.sin(phase) * envelope(t, 0.004, 0.05)
        whoosh = noise[i] * envelope(t, 0.03, 0.06) * 0.9
        out[i] = bloop + whoosh
    return fade_edges(normalise(remove_dc(out), 0.7), rate)


def hit(rng):
    """A soft thud: a low sine dropping in pitch, a muffled knock and a little dust of noise."""
    rate, length = FX_RATE, 0.4
    out = silence(length, rate)
    noise = lowpass(lowpass([rng.uniform(-1, 1) for _ in out], rate, 600), rate, 600)
    phase = knock = 0.0
    for i in range(len(out)):
        t = i / rate
        phase += TAU * (55 + 75 * math.exp(-t / 0.06)) / rate
        knock += TAU * 230 / rate
        out[i] = (math.sin(phase) * envelope(t, 0.003, 0.12)
                  + 0.35 * math.sin(knock) * envelope(t, 0.002, 0.03)
                  + 1.5 * noise[i] * envelope(t, 0.002, 0.04))
    return fade_edges(normalise(remove_dc(out), 0.8), rate)


def bell(freq, t):
    """A small glassy bell: fundamental, octave and a faster, inharmonic shimmer."""
    return (math.sin(TAU * freq * t) * envelope(t, 0.003, 0.25)
            + 0.3 * math.sin(TAU * 2 * freq * t) * envelope(t, 0.002, 0.12)
            + 0.15 * math.sin(TAU * 2.76 * freq * t) * envelope(t, 0.002, 0.06))


def score(_rng):
    """Two rising bell notes, a fifth apart."""
    rate, length = FX_RATE, 0.45
    out = silence(length, rate)
    for start, note in ((0.0, 84), (0.07, 91)):
        first = int(start * rate)
        for i in range(first, len(out)):
            out[i] += bell(midi_hz(note), (i - first) / rate)
    return fade_edges(normalise(remove_dc(out), 0.7), rate, fade_out=0.04)


def slide(rng):
    """A swish: noise through a resonant band-pass that sweeps up, under a smooth swell."""
    rate, length = FX_RATE, 0.35
    out = silence(length, rate)
    low = band = 0.0
    for i in range(len(out)):
        t = i / rate
        centre = 500 * (4 ** (t / length))
        f = 2 * math.sin(math.pi * centre / rate)
        x = rng.uniform(-1, 1)
        # Chamberlin state-variable filter; q of 0.5 keeps it airy rather than whistling.
        high = x - low - 0.5 * band
        band += f * high
        low += f * band
        out[i] = band * math.sin(math.pi * t / length) ** 2
    return fade_edges(normalise(remove_dc(out), 0.6), rate)


def click(rng):
    """A short, dry tick for buttons."""
    rate, length = FX_RATE, 0.05
    out = silence(length, rate)
    for i in range(len(out)):
        t = i / rate
        out[i] = (math.sin(TAU * 1900 * t) * envelope(t, 0.0005, 0.008)
                  + 0.4 * math.sin(TAU * 3100 * t) * envelope(t, 0.0003, 0.004)
                  + 0.3 * rng.uniform(-1, 1) * envelope(t, 0.0002, 0.002))
    return fade_edges(normalise(remove_dc(out), 0.6), rate, fade_in=0.0005)


# ---------------------------------------------------------------- music

BPM = 96
BEAT = 60 / BPM
BARS = 8
# One bar per chord, played twice: C, Am, F, G. Each entry: pad voicing and bass root (MIDI).
CHORDS = [((60, 64, 67, 71), 48), ((57, 60, 64, 67), 45),
          ((53, 57, 60, 64), 41), ((55, 59, 62, 67), 43)] * 2
# (start beat, length in beats, MIDI note): a pentatonic tune that falls back to the first bar.
MELODY = [
    (0, 1, 76), (1, 1, 79), (2, 0.5, 81), (2.5, 0.5, 79), (3, 1, 76),
    (4, 1.5, 72), (5.5, 0.5, 76), (6, 1, 74), (7, 1, 69),
    (8, 1, 69), (9, 1, 72), (10, 1.5, 77), (11.5, 0.5, 76),
    (12, 1.5, 74), (13.5, 0.5, 72), (14, 2, 74),
    (16, 1, 76), (17, 1, 79), (18, 1.5, 84), (19.5, 0.5, 81),
    (20, 1, 79), (21, 1, 76), (22, 2, 81),
    (24, 1, 77), (25, 0.5, 76), (25.5, 0.5, 74), (26, 1, 72), (27, 1, 69),
    (28, 1.5, 71), (29.5, 0.5, 74), (30, 2, 67),
]
# Beats at which a faint bubble rises through the mix.
BUBBLES = (3.5, 10.75, 15.5, 19.25, 26.5, 31.25)


def add_note(buf, start, seconds, voice, *args):
    """Mixes `voice(t, *args)` into the loop for `seconds`; tails past the end wrap to the start,
    which is what makes the loop seamless."""
    first = int(start * MUSIC_RATE)
    for i in range(int(seconds * MUSIC_RATE)):
        buf[(first + i) % len(buf)] += voice(i / MUSIC_RATE, *args)


def pad_voice(t, freq, hold):
    """Warm pad: two slightly detuned soft tones that swell in and fade after `hold` seconds."""
    level = min(1.0, t / 0.5) * (1.0 if t < hold else math.exp(-(t - hold) / 0.5))
    tone = 0.0
    for detune in (0.997, 1.003):
        p = TAU * freq * detune * t
        tone += math.sin(p) + 0.25 * math.sin(2 * p) + 0.08 * math.sin(3 * p)
    return 0.05 * level * tone


def bass_voice(t, freq):
    p = TAU * freq * t
    return 0.32 * envelope(t, 0.01, 0.45) * (math.sin(p) + 0.3 * math.sin(2 * p))


def marimba_voice(t, freq):
    return 0.22 * (math.sin(TAU * freq * t) * envelope(t, 0.004, 0.45)
                   + 0.25 * math.sin(TAU * 3.9 * freq * t) * envelope(t, 0.002, 0.05))


def bubble_voice(t, base):
    """The thrust bloop in miniature; the phase is the integral of a pitch rising 2.5-fold."""
    rise = 0.04
    phase = TAU * base * (2.5 * t - 1.5 * rise * (1 - math.exp(-t / rise)))
    return 0.06 * envelope(t, 0.003, 0.04) * math.sin(phase)


def echo(buf, delay_beats, feedback, passes=4):
    """Circular feedback delay: repeated passes settle on the loop's steady state."""
    d = int(delay_beats * BEAT * MUSIC_RATE)
    wet = list(buf)
    for _ in range(passes):
        wet = [buf[i] + feedback * wet[i - d] for i in range(len(buf))]
    return wet


def music_loop():
    buf = silence(BARS * 4 * BEAT, MUSIC_RATE)
    for bar, (voicing, root) in enumerate(CHORDS):
        start = bar * 4 * BEAT
        for note in voicing:
            add_note(buf, start, 4 * BEAT + 2.5, pad_voice, midi_hz(note), 4 * BEAT - 0.2)
        for beat, note in ((0, root), (2, root), (3.5, root + 7)):
            add_note(buf, start + beat * BEAT, 1.8, bass_voice, midi_hz(note))
    for beat, length, note in MELODY:
        add_note(buf, beat * BEAT, length * BEAT + 1.5, marimba_voice, midi_hz(note))
    for i, beat in enumerate(BUBBLES):
        add_note(buf, beat * BEAT, 0.25, bubble_voice, 500 + 90 * i)
    buf = echo(buf, 0.75, 0.28)
    # Water takes the edge off: a gentle low-pass, run round the loop so the seam matches.
    buf = lowpass(buf, MUSIC_RATE, 3500, passes=2)
    return normalise(remove_dc(buf), 0.8)


# ---------------------------------------------------------------- report

def report(path, samples, rate, loop):
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    dc = sum(samples) / len(samples)
    line = (f"{os.path.basename(path):15} {len(samples) / rate:6.2f} s  peak {peak:.3f}  "
            f"rms {rms:.3f}  dc {dc:+.5f}")
    if loop:
        # A clean seam continues the waveform: the first sample is where the last two point.
        seam_error = abs(samples[0] - (2 * samples[-1] - samples[-2]))
        line += f"  seam error {seam_error:.4f}"
    else:
        line += f"  ends {samples[0]:+.4f} / {samples[-1]:+.4f}"
    print(line)


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(20240601)
    for name, make in (("thrust.wav", thrust), ("hit.wav", hit), ("score.wav", score),
                       ("slide.wav", slide), ("click.wav", click)):
        samples = make(rng)
        report(write_wav(name, samples, FX_RATE), samples, FX_RATE, loop=False)
    samples = music_loop()
    report(write_wav("music_loop.wav", samples, MUSIC_RATE), samples, MUSIC_RATE, loop=True)


if __name__ == "__main__":
    main()
