"""The materials that effects are made of. Times are in seconds and pitches in Hz; every sound peaks at 1."""
import zlib

import numpy as np

import audio
from audio import RATE

random = np.random.RandomState()

# How a material rings: (ratio to the lowest mode, strength, share of the ring time).
WOOD = ((1, 1, 1), (1.58, .7, .8), (2.41, .6, .6), (3.37, .45, .45), (4.9, .3, .3), (7.1, .2, .2))
IRON = ((1, .8, 1), (1.51, .6, .8), (2.76, 1, .7), (3.9, .5, .5), (5.4, .6, .4), (6.8, .3, .3), (8.93, .3, .2))
STONE = ((1, 1, 1), (1.31, .8, .9), (1.87, .8, .7), (2.63, .6, .6), (3.55, .5, .4), (5.2, .3, .3))
GLASS = ((1, 1, 1), (2.32, .6, .7), (4.25, .35, .4), (6.63, .2, .25))
BRONZE = ((1, 1, 1), (1.006, .6, 1), (2.71, .6, .6), (2.724, .4, .6), (5.1, .3, .35), (8.2, .12, .2))


def seed(name):
    """Makes a clip come out the same whichever others are made with it."""
    random.seed(zlib.crc32(name.encode()))


def vary(value, spread=.1):
    return value * random.uniform(1 - spread, 1 + spread)


def times(length):
    return np.arange(round(length * RATE)) / RATE


def full(sound):
    return sound / np.abs(sound).max()


def curve(length, *values):
    """A line through evenly spaced values."""
    return np.interp(times(length), np.linspace(0, length, len(values)), values)


def shaped(sound, *levels):
    return sound * curve(len(sound) / RATE, *levels)


def decay(length, attack=.001):
    """Falls by 60 dB over its length."""
    t = times(length)
    return np.minimum(t / attack, 1) * 1000 ** (-t / length)


def mix(*layers):
    """Each layer is (start, gain, sound)."""
    mixed = np.zeros(max(int(start * RATE) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        mixed[int(start * RATE):][:len(sound)] += gain * sound
    return full(mixed)


def looped(sound, length):
    """Wraps whatever sounds past the end round to the beginning."""
    size = round(length * RATE)
    padded = np.concatenate([sound, np.zeros((-len(sound) % size, *sound.shape[1:]))])
    return padded.reshape(-1, size, *sound.shape[1:]).sum(axis=0)


def filtered(sound, response):
    """Circular, so a loop stays seamless."""
    hz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    return full(np.fft.irfft(np.fft.rfft(sound) * response(hz), len(sound)))


def band(sound, low, high):
    return filtered(sound, lambda hz: ((1 + (low / hz) ** 4) * (1 + (hz / high) ** 4)) ** -.5)


def convolved(sound, response):
    length = len(sound) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:length]


def noise(length, low, high):
    return band(random.randn(len(times(length))), low, high)


def wander(length, rate):
    """A random level between 0 and 1 that ends where it began."""
    levels = random.rand(max(2, int(length * rate)))
    return curve(length, *levels, levels[0])


def phase(hz):
    return 2 * np.pi * np.cumsum(hz) / RATE


def sample(name, *effects):
    return full(audio.read(f'/usr/share/sonic-pi/samples/{name}.flac', 'gain', -6, *effects))


def puff(length, low, high, attack=.001):
    return full(noise(length, low, high) * decay(length, attack))


def ring(material, pitch, length):
    t = times(length)
    return full(np.minimum(t / .0004, 1) * sum(
        strength * np.sin(2 * np.pi * pitch * ratio * t + random.uniform(0, 7)) * 1000 ** (-t / (length * share))
        for ratio, strength, share in material if pitch * ratio < 18000))


def strike(material, pitch, length, contact=.6):
    return mix((0, 1, ring(material, pitch, length)), (0, contact, puff(min(length, .05), pitch, pitch * 10)))


def thud(pitch, length):
    body = np.sin(phase(pitch * (1 + decay(length) ** 2))) * decay(length, .002)
    return mix((0, 1, body), (0, .9, puff(length * .7, pitch, pitch * 8)))


def scatter(length, count, make, bunch=1):
    """Sounds at random moments. With a bunch above 1 they thin out and fade, like falling debris."""
    moments = random.rand(count) ** bunch
    return mix(*((at * length, random.uniform(.2, 1) * (1 - .8 * at * (bunch > 1)), make()) for at in moments))


def crackle(length, rate, low, high):
    count = len(times(length))
    return band((random.rand(count) < rate / RATE) * random.randn(count) * random.rand(count), low, high)


def creak(length, body, *rates):
    """Stick and slip, so many times a second, heard through a ringing body."""
    turns = phase(curve(length, *rates) * (.85 + .3 * wander(length, 22))) // (2 * np.pi)
    slips = np.diff(turns, prepend=0) * (.3 + wander(length, 35))
    return full(convolved(shaped(slips, 0, 1, .8, 1, .9, .6, 0), body))


def scrape(length, low, high, roughness=40):
    grit = noise(length, low, high) * (.2 + wander(length, roughness) ** 2) + .7 * crackle(length, 500, low, high * 2)
    return full(shaped(grit, 0, 1, .9, 1, .8, .5, 0))


def whoosh(length, width, *pitches):
    """A band of noise whose middle glides through the pitches."""
    centre = phase(curve(length, *pitches))
    return full(noise(length, 1, width) * np.sin(centre) + noise(length, 1, width) * np.cos(centre))


def rustle(length, low, high):
    leaves = crackle(length, 1400, low, high) + .25 * noise(length, low, high)
    return full(shaped(leaves * (.25 + wander(length, 18)), 0, 1, .8, .4, 0))


def bubble(pitch):
    length = .02 + 45 / pitch
    return np.sin(phase(curve(length, pitch, pitch * 1.7))) * decay(length, .002)


def rubble(length, count):
    return scatter(length, count, lambda: strike(STONE, vary(1100, .7), vary(.05, .5), 1.2), bunch=2)


def chain(length, count):
    return scatter(length, count, lambda: strike(IRON, vary(1500, .45), vary(.13, .5)), bunch=1.5)


def latch(pitch):
    return mix((0, .5, strike(IRON, pitch * 1.4, .04, 1)), (.045, 1, strike(IRON, pitch, .13, 1)),
               (.045, .5, strike(WOOD, pitch / 3, .07)))


def ratchet(count, gap, material, pitch):
    return mix(*((gap * (i + random.uniform(0, .2)), vary(.8, .25), strike(material, vary(pitch, .06), .035, 1))
                 for i in range(count)))


def chimes(gap, length, *pitches):
    return mix(*((i * gap, vary(.8, .2), strike(BRONZE, pitch, length, .1)) for i, pitch in enumerate(pitches)))


def gong(pitch, length):
    """Its pitch sags after the blow, and the upper modes bloom late."""
    t = times(length)
    sag = phase(pitch * (1 + .05 * np.exp(-t / .3)))
    ratios = (1, 1.48, 2.13, 2.91, *random.uniform(3, 18, 36))
    return full(sum(np.sin(sag * ratio) / ratio ** 1.1 * (1 - np.exp(-t / (.003 * ratio ** 1.6)))
                    * 1000 ** (-t / length * ratio ** .2) for ratio in ratios))


def echoes(length):
    """The response of a room, whose highs die first."""
    response = mix((.018, 1, puff(length, 120, 1500, .02)), (.012, .4, puff(length * .5, 1500, 6000, .01)))
    return response / np.sqrt((response ** 2).sum())


def room(sound, length, wet):
    return mix((0, 1, sound), (0, wet, convolved(sound, echoes(length))))


def finished(sound, floor=.002):
    """Cuts the inaudible tail, and eases both ends so that neither clicks."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    sound = sound[:np.flatnonzero(level > level.max() * floor)[-1]]
    count = np.arange(len(sound))
    return (sound.T * np.minimum(count / 20, 1) * np.minimum(count[::-1] / 800, 1)).T
