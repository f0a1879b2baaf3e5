"""Speaks a line of pinyin: joins recorded syllables, then sets timing, pitch and formants with Praat."""
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import audio

RATE = 22050
RECORDINGS = Path('/usr/share/gcin-voice/ogg')
MALE, FEMALE = '3.ogg', '5.ogg'


@dataclass(frozen=True)
class Role:
    speaker: str
    pitch: float  # median, Hz
    formants: float  # ratio to the recording's
    pace: float  # seconds a syllable
    span: float = 1  # how wide the tones swing
    tremor: float = 0  # semitones
    effects: str = ''  # for sox


ROLES = {
    'hero': Role(MALE, 130, 1.00, .21),
    'ghost': Role(FEMALE, 250, 1.02, .34, .6, .25, 'pad 0 1.5 echo .8 .7 190 .25 reverb 80'),
    'bride': Role(FEMALE, 240, 1.00, .23),
    'trafficker': Role(MALE, 92, 0.87, .22, .9, 0, 'overdrive 8'),
    'trafficker_unseen': Role(MALE, 88, 0.87, .24, .8, 0, 'overdrive 8 lowpass 3200 pad 0 .7 reverb 55'),
    'trafficker_scared': Role(MALE, 125, 0.88, .18, 1.2, .7, 'overdrive 6 tremolo 8 25'),
    'taoist': Role(MALE, 112, 0.94, .26, 1.1, .35, 'overdrive 4 equalizer 1400 1q 4 tremolo 5.5 15'),
    'taoist_scared': Role(MALE, 150, 0.94, .19, 1.2, .8, 'overdrive 4 equalizer 1400 1q 4 tremolo 8 25'),
    'auntie': Role(FEMALE, 195, 0.91, .22, 1.15, .15, 'overdrive 3'),
    'dead_man': Role(MALE, 98, 0.90, .29, .8, .45, 'overdrive 4 tremolo 5.5 20 pad 0 1 reverb 65'),
    'mother': Role(FEMALE, 175, 0.88, .28, .9, .6, 'overdrive 4 tremolo 5.5 25'),
    'father': Role(MALE, 102, 0.92, .27, .8, .3, 'overdrive 3 tremolo 5 15'),
    'villager': Role(MALE, 148, 0.95, .19, 1.25, 0, 'overdrive 6 equalizer 2200 1q 3'),
    'child': Role(FEMALE, 310, 1.12, .22),
}

INITIALS = dict(zip('b p m f d t n l g k h j q x zh ch sh r z c s'.split(), 'ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ'))
FINALS = dict(pair.split(':') for pair in '''
    a:ㄚ o:ㄛ e:ㄜ ai:ㄞ ei:ㄟ ao:ㄠ ou:ㄡ an:ㄢ en:ㄣ ang:ㄤ eng:ㄥ er:ㄦ
    i:ㄧ ia:ㄧㄚ io:ㄧㄛ ie:ㄧㄝ iao:ㄧㄠ iu:ㄧㄡ iou:ㄧㄡ ian:ㄧㄢ in:ㄧㄣ iang:ㄧㄤ ing:ㄧㄥ iong:ㄩㄥ
    u:ㄨ ua:ㄨㄚ uo:ㄨㄛ uai:ㄨㄞ ui:ㄨㄟ uei:ㄨㄟ uan:ㄨㄢ un:ㄨㄣ uen:ㄨㄣ uang:ㄨㄤ ueng:ㄨㄥ ong:ㄨㄥ
    v:ㄩ ve:ㄩㄝ van:ㄩㄢ vn:ㄩㄣ'''.split())
# Pitch contours in semitones. The neutral tone's depends on the tone before it.
CONTOURS = {1: (3.5, 3.5, 3.5), 2: (-1.5, -1, 3.5), 3: (-2, -5, -5), 4: (5, 2, -3.5)}
NEUTRAL_AFTER = {1: (0, -1, -3), 2: (1, 0, -2), 3: (-1, 1, 1), 4: (-3, -4, -5), 5: (-2, -3, -4)}
PAUSES = {',': 1.05, '.': 1.65, '?': 1.65, '!': 1.4}  # in syllables
MARGIN = .1  # seconds of silence at each end
SETTLE = .3  # seconds


def tokens(pinyin):
    found = re.findall(r'[a-zü]+[1-5]?|\S', pinyin.lower())
    for token in found:
        if not re.fullmatch(r'[a-zü]+[1-5]|[,.?!/]', token):
            raise ValueError(f'"{token}" is neither a syllable with its tone nor one of , . ? ! /')
    return found


def zhuyin(syllable):
    spelt = syllable.replace('ü', 'v')
    for old, new in (('^yu', 'v'), ('^yi?', 'i'), ('^wu?', 'u'), ('^([jqx])u', r'\1v'), ('^([nl])ue', r'\1ve')):
        spelt = re.sub(old, new, spelt)
    initial, final = re.fullmatch('([zcs]h|[bpmfdtnlgkhjqxrzcs])?(.+)', spelt).groups()
    if final not in FINALS:
        raise ValueError(f'"{syllable}" is not pinyin')
    if final == 'i' and initial in ('zh', 'ch', 'sh', 'r', 'z', 'c', 's'):
        return INITIALS[initial]
    return INITIALS.get(initial, '') + FINALS[final]


def recording(syllable, tone, speaker):
    # Pitch is redrawn, so any tone will do; the level first tone stands in for the creaky third.
    for suffix in {2: ('2', ''), 4: ('4', ''), 5: ('1', '')}.get(tone, ('',)) + ('2', '4', '3', '1'):
        path = RECORDINGS / (zhuyin(syllable) + suffix) / speaker
        if path.exists():
            return trimmed(audio.read(path, 'highpass', 60, rate=RATE))
    raise ValueError(f'this voice has no recording of "{syllable}": reword the line')


def trimmed(sound):
    level = np.sqrt(np.convolve(sound * sound, np.ones(220) / 220, 'same'))
    first = np.argmax(level > level.max() * .02)
    last = len(sound) - np.argmax(level[::-1] > level.max() * .10)
    sound = sound[first:last] * .16 / level.max()
    sound[:66] *= np.linspace(0, 1, 66)
    sound[-220:] *= np.linspace(1, 0, 220)
    return sound


def phrase(role, pinyin):
    """Returns the joined recordings with their (time, Hz) and (time, stretch) points."""
    line = tokens(pinyin)
    margin = np.zeros(int(MARGIN * RATE))
    sounds, pitch, stretch = [margin], [], [(MARGIN - .001, 1)]
    now, previous_tone, spoken = MARGIN, 5, 0
    for token, following in zip(line, line[1:] + [None]):
        if token == '/' or (token in PAUSES and following is None):
            continue
        if token in PAUSES:
            wanted = PAUSES[token] * role.pace
            sound, spoken = np.zeros(int(wanted * RATE)), 0
        else:
            following = following or '.'
            tone = 2 if token[-1] == following[-1] == '3' else int(token[-1])
            weight = .7 if tone == 5 else 1
            sound = recording(token[:-1], tone, role.speaker) * weight
            wanted = role.pace * weight * (1.3 if following in PAUSES else 1)
            contour = NEUTRAL_AFTER[previous_tone] if tone == 5 else CONTOURS[tone]
            voiced_from = .4 if token[0] in 'ptkfhjqxzcs' else .12
            for part in np.linspace(0, 1, 12):
                at = now + len(sound) / RATE * (voiced_from + part * (.95 - voiced_from))
                semitones = (role.span * np.interp(part, (0, .45, 1), contour)
                             + 1 - min(spoken, 10) * .3  # a phrase sinks as the breath runs out
                             + (3 * part if following == '?' else 0)
                             + role.tremor * np.sin(2 * np.pi * 7 * at))
                pitch.append((at, role.pitch * 2 ** (semitones / 12)))
            previous_tone, spoken = tone, spoken + 1
        length = len(sound) / RATE
        stretch += [(now + .001, wanted / length), (now + length - .001, wanted / length)]
        sounds.append(sound)
        now += length
    return np.concatenate(sounds + [margin]), pitch, stretch


def say(role_name, pinyin):
    if role_name not in ROLES:
        raise ValueError(f'no role "{role_name}"; there are {", ".join(ROLES)}')
    role = ROLES[role_name]
    sound, pitch, stretch = phrase(role, pinyin)
    end = len(sound) / RATE
    # Formants move by playing faster or slower afterwards, so pitch and length make up for that here.
    script = [
        'Read from file: "in.wav"',
        f'm = To Manipulation: 0.01, {"70, 300" if role.speaker == MALE else "130, 550"}',
        f'p = Create PitchTier: "p", 0, {end}',
        *(f'Add point: {at}, {hz / role.formants}' for at, hz in pitch),
        f'd = Create DurationTier: "d", 0, {end}',
        *(f'Add point: {at}, {ratio * role.formants}' for at, ratio in stretch),
        'selectObject: m, p', 'Replace pitch tier',
        'selectObject: m, d', 'Replace duration tier',
        'selectObject: m', 'Get resynthesis (overlap-add)', 'Save as WAV file: "out.wav"', '']
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        audio.write(folder / 'in.wav', sound, '-b', '16', rate=RATE)
        (folder / 'say.praat').write_text('\n'.join(script))
        subprocess.run(['praat_nogui', '--run', folder / 'say.praat'], check=True)
        # The role's effects start on silence that is cut again: overdrive's filter jumps as it starts, and
        # dies away within it.
        return audio.read(folder / 'out.wav', 'speed', role.formants, 'rate', RATE, 'pad', SETTLE, 0,
                          *role.effects.split(), 'trim', SETTLE, rate=RATE)


def resampled(speech):
    """Brings speech to the rate of the other clips."""
    return np.fft.irfft(np.fft.rfft(speech), len(speech) * audio.RATE // RATE)
