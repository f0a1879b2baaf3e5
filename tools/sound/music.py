"""Plays a score of music/. README.md describes the notation."""
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

import audio
import foley
from audio import RATE

SOUNDFONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
TAIL = 8  # seconds left for the last notes to ring
TICKS = 1000  # a second

# General MIDI program and manner: a "sung" note swells and takes vibrato, a "plucked" one rings on.
SAMPLED = {
    'erhu': (110, 'sung'), 'xiao': (77, 'sung'), 'dizi': (73, 'sung'), 'suona': (111, 'sung'), 'cello': (42, 'sung'),
    'zheng': (107, 'plucked'), 'qin': (24, 'plucked'), 'yangqin': (15, 'plucked'), 'harp': (46, 'plucked'),
    'musicbox': (10, 'plucked'), 'drum': (116, 'plucked'), 'pizzicato': (45, 'plucked'),
    'strings': (49, 'held'), 'shiver': (44, 'held'), 'monks': (52, 'held'), 'spirits': (53, 'held'),
}
MODELLED = {
    'gong': lambda hz: foley.gong(hz, 7),
    'bowl': lambda hz: foley.strike(foley.BRONZE, hz, 7, .05),
    'muyu': lambda hz: foley.strike(foley.WOOD, hz, .14, .25),
}
NOTE = re.compile(r"(?P<slide>/?)(?P<chord>0|[b#]?[1-7][',]*(?:\+[b#]?[1-7][',]*)*)"
                  r"(?P<halves>_*)(?P<dot>\.?)(?P<ornament>[~*\\]?)")


@dataclass
class Note:
    start: float
    length: float
    keys: list
    slide: bool
    ornament: str
    accented: bool


@dataclass
class Part:
    level: float
    pan: float
    notes: list = field(default_factory=list)


class Score:
    def __init__(self, path):
        self.parts, self.figures, self.loops, self.length = {}, {}, False, 0
        for number, line in enumerate(path.read_text('utf-8').splitlines(), 1):
            try:
                self._read(line.split('%')[0].split())
            except (ValueError, KeyError) as error:
                raise SystemExit(f'{path}:{number}: cannot read {error}')

    def _read(self, words):
        match words:
            case []:
                pass
            case ['key', key]:
                self.tonic = int(key)
            case ['time', beats, tempo]:
                self.beats, self.beat = int(beats), 60 / float(tempo)
            case ['loop']:
                self.loops = True
            case ['part', name, level, pan]:
                self.parts[name] = Part(float(level), float(pan))
            case [name, '=', *notes]:
                self.figures[name] = notes
            case [name, *rest]:
                colon = rest.index(':')
                notes = [note for word in rest[colon + 1:] for note in self.figures.get(word, [word])]
                for first in rest[:colon]:
                    for offset, bar in enumerate(' '.join(notes).split('|')):
                        self._bar(self.parts[name].notes, int(first) + offset, bar)

    def _bar(self, notes, number, bar):
        beat = 0
        for word in bar.split():
            if word == '-':
                notes[-1].length += self.beat
                beat += 1
                continue
            found = NOTE.fullmatch(word)
            if not found:
                raise ValueError(f'"{word}"')
            beats = (1.5 if found['dot'] else 1) / 2 ** len(found['halves'])
            keys = [self._key(degree) for degree in found['chord'].split('+') if degree != '0']
            notes.append(Note(((number - 1) * self.beats + beat) * self.beat, beats * self.beat, keys,
                              bool(found['slide']), found['ornament'], beat == 0))
            beat += beats
        if beat != self.beats:
            raise ValueError(f'bar {number}, which has {beat} beats')
        self.length = max(self.length, number * self.beats * self.beat)

    def _key(self, degree):
        step = (0, 2, 4, 5, 7, 9, 11)[int(degree.strip("b#',")) - 1] + degree.count('#') - degree.count('b')
        return self.tonic + step + 12 * (degree.count("'") - degree.count(','))


def bend(note, manner, t):
    """Semitones off the written pitch, t seconds into a note."""
    semitones = -2 * max(0, 1 - t / .2) ** 2 if note.slide else 0
    if note.ornament == '\\':
        semitones -= 1.8 * np.clip((t / note.length - .6) / .4, 0, 1) ** 2
    depth = .4 if note.ornament == '~' else .16 if manner == 'sung' else 0
    return semitones + depth * np.clip((t - .25) / .5, 0, 1) * np.sin(2 * np.pi * 5.3 * t)


def perform(note, manner, channel):
    """Yields a note's (time, MIDI message) pairs, a little uneven as a player's would be."""
    start = note.start + foley.random.uniform(0, .02)
    force = foley.vary(86 if note.accented else 74, .08)
    held = note.length + (1.2 if manner == 'plucked' else .05)
    for t in np.arange(0, held, .02):
        wheel = int(np.clip(8192 + 4096 * bend(note, manner, t), 0, 16383))
        yield start + t, (0xE0 | channel, wheel & 127, wheel >> 7)
        if manner != 'plucked':
            swell = np.interp(t / held, (0, .4, .75, 1), (96, 120, 110, 80)) if note.length > .7 else 108
            yield start + t, (0xB0 | channel, 11, int(swell))
    for order, key in enumerate(note.keys):
        roll = order * .05 if manner == 'plucked' else 0
        yield start + roll, (0x90 | channel, key, int(force))
        if note.ornament == '*':
            for t in np.arange(.09, note.length - .05, .09):
                yield start + roll + t, (0x90 | channel, key, int(foley.vary(force * .68, .15)))
        yield start + held, (0x80 | channel, key, 0)


def midi(events):
    track, now = bytearray(), 0
    for at, message in sorted(events, key=lambda event: event[0]):
        wait = round(at * TICKS) - now
        now += wait
        track += bytes((128 | wait >> 14, 128 | wait >> 7 & 127, wait & 127, *message))
    track += b'\0\xff\x2f\0'
    # A file without a tempo has two beats a second.
    return struct.pack('>4sIHHH4sI', b'MThd', 6, 0, 1, TICKS // 2, b'MTrk', len(track)) + track


def sampled(instrument, notes, length):
    program, manner = SAMPLED[instrument]
    channels = 9  # Notes take turns, so that bending one leaves the others alone. The tenth is the drum kit.
    events = [(0, (0xC0 | channel, program)) for channel in range(channels)] + [(length, (0xB0, 123, 0))]
    for index, note in enumerate(sorted(notes, key=lambda note: note.start)):
        events += perform(note, manner, index % channels)
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder) / 'part.mid', Path(folder) / 'part.wav'
        score.write_bytes(midi(events))
        subprocess.run(['fluidsynth', '-niq', '-R0', '-C0', '-g', '.6', '-r', str(RATE), '-O', 'float',
                        '-o', 'synth.dynamic-sample-loading=1', '-F', sound, SOUNDFONT, score], check=True)
        return audio.read(sound, 'highpass', 45, 'treble', -5, 5000)


def modelled(instrument, notes):
    return foley.mix(*((note.start, foley.vary(1 if note.accented else .65), MODELLED[instrument](hz))
                       for note in notes for hz in (440 * 2 ** ((key - 69) / 12) for key in note.keys)))


def balance(sound):
    """The loudness that a part's level is set by: gated like ITU-R BS.1770, but with 200 ms blocks, so that a
    sparse part such as the gong weighs what it did when the pieces were balanced."""
    block = RATE // 5
    sound = np.pad(sound, block)
    size = 1 << len(sound).bit_length()
    f2 = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weight = f2 / (f2 + 38 ** 2) * np.sqrt((1 + 2.5 * f2 / 1700 ** 2) / (1 + f2 / 1700 ** 2))
    energy = np.cumsum(2 * np.fft.irfft(np.fft.rfft(sound, size) * weight)[:len(sound)] ** 2)
    power = (energy[block:] - energy[:-block])[::block // 4] / block
    power = power[power > 1e-7]
    return -0.69 + 10 * np.log10(power[power > power.mean() / 10].mean())


def play(path):
    score = Score(path)
    foley.seed(path.stem)
    if score.loops:
        # What sounds to the end is held on over the join, so that the last bar leads into the first.
        for part in score.parts.values():
            for note in part.notes:
                if note.keys and note.start + note.length > score.length - 1e-6:
                    note.length += score.beat
    stage = np.zeros((int((score.length + TAIL) * RATE), 2))
    for instrument, part in score.parts.items():
        notes = [note for note in part.notes if note.keys]
        sound = modelled(instrument, notes) if instrument in MODELLED else sampled(instrument, notes, score.length + TAIL)
        sound = sound[:len(stage)] * 10 ** ((part.level - balance(sound)) / 20)
        stage[:len(sound)] += np.outer(sound, np.sqrt(((1 - part.pan) / 2, (1 + part.pan) / 2)))
    hall = np.column_stack([foley.convolved(side, foley.echoes(3.2))[:len(stage)] for side in stage.T])
    piece = stage + .5 * hall
    if not score.loops:
        return foley.finished(piece, floor=.004), False
    return turned(foley.looped(piece, score.length)), True


def turned(loop, half=RATE // 2):
    """Starts a loop in the quiet before its first bar comes round again, where the level holds steady.

    A piece ends softer than its first bar begins, so a loop that starts on that bar jumps each time round. Starting
    it a little earlier puts the join where the two sides sound alike, and gives the first time a breath before the
    tune."""
    power = (loop ** 2).sum(axis=1)
    energy = np.concatenate([[0], np.cumsum(np.concatenate([power, power]))])
    starts = np.arange(len(loop) - 6 * RATE, len(loop) - half // 2, RATE // 100)
    before = 10 * np.log10((energy[starts] - energy[starts - half]) / half + 1e-12)
    after = 10 * np.log10((energy[starts + half] - energy[starts]) / half + 1e-12)
    jump = np.abs(after - before)
    steady = jump < 1.5
    best = np.argmin(np.where(steady, np.maximum(before, after), np.inf)) if steady.any() else np.argmin(jump)
    return np.roll(loop, -starts[best], axis=0)
