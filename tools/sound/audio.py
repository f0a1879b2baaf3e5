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


def channels(path):
    return int(subprocess.check_output(['soxi', '-c', path]))


def _k_weighting(hz, rate):
    """The magnitude of the two filters of ITU-R BS.1770: a shelf of +4 dB over the highs, and a high pass."""
    w = 2 * np.pi * np.array([1681.974450955533, 38.13547087602444]) / rate
    alpha = np.sin(w) / (2 * np.array([0.7071752369554196, 0.5003270373238773]))
    a, cos = 10 ** (3.999843853973347 / 40), np.cos(w)
    shelf = ([a * ((a + 1) + (a - 1) * cos[0] + 2 * np.sqrt(a) * alpha[0]), -2 * a * ((a - 1) + (a + 1) * cos[0]),
              a * ((a + 1) + (a - 1) * cos[0] - 2 * np.sqrt(a) * alpha[0])],
             [(a + 1) - (a - 1) * cos[0] + 2 * np.sqrt(a) * alpha[0], 2 * ((a - 1) - (a + 1) * cos[0]),
              (a + 1) - (a - 1) * cos[0] - 2 * np.sqrt(a) * alpha[0]])
    high_pass = ([(1 + cos[1]) / 2, -(1 + cos[1]), (1 + cos[1]) / 2], [1 + alpha[1], -2 * cos[1], 1 - alpha[1]])
    z = np.exp(-2j * np.pi * hz / rate)
    gain = np.ones_like(z)
    for b, a_ in (shelf, high_pass):
        gain *= (b[0] + b[1] * z + b[2] * z * z) / (a_[0] + a_[1] * z + a_[2] * z * z)
    return np.abs(gain)


def loudness(clip, rate=RATE):
    """Gated loudness in LUFS by ITU-R BS.1770-4: 400 ms blocks, overlapping by three quarters.

    A mono clip is measured as it is heard, played on both speakers, so it reads 3 dB above a meter that counts
    a mono file once."""
    block = rate * 2 // 5
    clip = clip.reshape(len(clip), -1)
    speakers = 2 if clip.shape[1] == 1 else 1
    clip = np.pad(clip, ((0, block), (0, 0)))
    size = 1 << len(clip).bit_length()
    weight = _k_weighting(np.fft.rfftfreq(size, 1 / rate), rate)[:, None]
    weighted = np.fft.irfft(np.fft.rfft(clip, size, axis=0) * weight, size, axis=0)[:len(clip)]
    energy = np.concatenate([[0], np.cumsum(speakers * (weighted ** 2).sum(axis=1))])
    starts = np.arange(0, len(clip) - block + 1, block // 4)
    power = (energy[starts + block] - energy[starts]) / block
    power = power[power > 10 ** ((-70 + .691) / 10)]
    if not len(power):
        return -70.0
    return -0.691 + 10 * np.log10(power[power > power.mean() / 10].mean())


EDGE = .01  # the most a clip may reach in its first and last 10 ms, unless it is a loop
QUIET = .016  # seconds of that at each end: the encoder smears a blow some 5 ms back
FADE = .008  # seconds


def finish(clip, rate=RATE):
    """The last step for a clip that is played once: it starts and ends at silence, so that neither end clicks.

    A sound that begins or ends within 16 ms of the edge, such as a blow, gets that much silence added; then what
    an effect left at the edges (a room's hiss, an encoder's ripple) fades over 8 ms."""
    level = np.abs(clip.reshape(len(clip), -1)).max(axis=1)
    loud = np.flatnonzero(level > EDGE / 2)
    quiet = int(QUIET * rate)
    if len(loud):
        before, after = max(0, quiet - loud[0]), max(0, quiet - (len(clip) - 1 - loud[-1]))
        clip = np.concatenate([np.zeros((before, *clip.shape[1:])), clip, np.zeros((after, *clip.shape[1:]))])
    fade = np.sin(np.linspace(0, np.pi / 2, int(FADE * rate))) ** 2
    ramp = np.ones(len(clip))
    ramp[:len(fade)] = np.minimum(ramp[:len(fade)], fade)
    ramp[len(clip) - len(fade):] = np.minimum(ramp[len(clip) - len(fade):], fade[::-1])
    return (clip.T * ramp).T


def master(path, clip, target, rate=RATE, quality=3, loop=False):
    """Brings a clip to the target loudness, rounds off what peaks above the ceiling, and encodes it.

    The ends of a clip played once are finished last of all; a loop's two ends meet each other, so it keeps them."""
    clip = clip * min(10 ** ((target - loudness(clip, rate)) / 20), 2 * CEILING / np.abs(clip).max())
    knee = CEILING * 0.6
    over = np.maximum(np.abs(clip) - knee, 0)
    clip = clip - np.sign(clip) * (over - (CEILING - knee) * np.tanh(over / (CEILING - knee)))
    if not loop:
        clip = finish(clip, rate)
    path.parent.mkdir(parents=True, exist_ok=True)
    write(path, clip, '-C', str(quality), rate=rate)
