"""Reading, measuring and writing clips. A clip is a float array: (samples,) or (samples, 2)."""
import subprocess

import numpy as np

RATE = 44100
CEILING = 0.8  # leaves room for the encoder's overshoot

# Loudness targets in LUFS: speech stands over the effects, and the effects over the music.
VOICE, EFFECT, MUSIC = -16, -20, -26


def _raw(rate, channels):
    return ['-t', 'f32', '-r', str(rate), '-c', str(channels), '-']


def read(path, *effects, rate=RATE, channels=1):
    """Decodes a file through a chain of sox effects."""
    data = subprocess.check_output(['sox', '-V1', '-R', path, *_raw(rate, channels), *map(str, effects)])
    clip = np.frombuffer(data, 'f4').astype(float)
    return clip if channels == 1 else clip.reshape(-1, channels)


def write(path, clip, *options, rate=RATE):
    subprocess.run(['sox', '-V1', '-R', *_raw(rate, clip.ndim), *options, path],
                   input=clip.astype('f4').tobytes(), check=True)


def loudness(clip, rate=RATE):
    """Gated loudness, close to ITU-R BS.1770 but with 200 ms blocks, which suit short effects."""
    block = rate // 5
    clip = np.pad(clip.reshape(len(clip), -1), ((block, block), (0, 0)))
    size = 1 << len(clip).bit_length()
    f2 = np.fft.rfftfreq(size, 1 / rate)[:, None] ** 2
    weight = f2 / (f2 + 38 ** 2) * np.sqrt((1 + 2.5 * f2 / 1700 ** 2) / (1 + f2 / 1700 ** 2))
    weighted = np.fft.irfft(np.fft.rfft(clip, size, axis=0) * weight, axis=0)[:len(clip)]
    # A mono clip is played on both speakers.
    energy = np.cumsum(2 * (weighted ** 2).mean(axis=1))
    power = (energy[block:] - energy[:-block])[::block // 4] / block
    power = power[power > 1e-7]
    return -0.69 + 10 * np.log10(power[power > power.mean() / 10].mean())


def master(path, clip, target, rate=RATE, quality=3):
    """Brings a clip to the target loudness, rounds off what peaks above the ceiling, and encodes it."""
    clip = clip * min(10 ** ((target - loudness(clip, rate)) / 20), 2 * CEILING / np.abs(clip).max())
    knee = CEILING * 0.6
    over = np.maximum(np.abs(clip) - knee, 0)
    clip = clip - np.sign(clip) * (over - (CEILING - knee) * np.tanh(over / (CEILING - knee)))
    path.parent.mkdir(parents=True, exist_ok=True)
    write(path, clip, '-C', str(quality), rate=rate)
