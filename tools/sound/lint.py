#!/usr/bin/python3
"""Checks every clip under assets/Audio against the rules of README.md, and prints what it measured."""
import argparse
import sys
from pathlib import Path

import numpy as np

import audio

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parents[1] / 'assets' / 'Audio'
LOOPS = HERE / 'loops.txt'

KINDS = {'Dubbing': 'voice', 'Effect': 'effect', 'BGM': 'music'}
# Loudness in LUFS, as heard: a mono clip plays on both speakers. Voices stand over effects, and they over music.
LEVELS = {'voice': (-17, -15), 'effect': (-27, -17), 'music': (-27, -25)}
PEAK = .95  # decoded; the mastering ceiling leaves room below it for the encoder's overshoot
SEAM_LEVELS = 3  # dB between the last and the first half second of a loop
SEAM_CLICK = 4  # how far the seam's sharpest step may stand above the sharpest elsewhere near it; the encoder
# alone leaves up to about three at the ends of a file
STEP_FLOOR = .002  # a step this small (-54 dB) is lost under any music, so it is the least that counts as sharp
HIGH = 400  # Hz, where a phone's speaker starts
LOST = 6  # LU that an effect may lose there


def looped_clips():
    """The clips that the game plays on a looping source, as "BGM/bgm"."""
    lines = (line.split('#')[0].strip() for line in LOOPS.read_text('utf-8').splitlines())
    return {line for line in lines if line}


def made_as_loops():
    """The clips that the scripts render as loops."""
    import effects
    scores = (path for path in (HERE / 'music').glob('*.txt')
              if any(line.split('%')[0].split() == ['loop'] for line in path.read_text('utf-8').splitlines()))
    return ({f'Effect/{name}' for name, (_, _, loop) in effects.RECIPES.items() if loop}
            | {f'BGM/{path.stem}' for path in scores})


def db(power):
    return 10 * np.log10(max(power, 1e-20))


def rms_db(part):
    return db((part ** 2).mean())


def seam_click(clip):
    """The sharpest step across the join of a loop, against the sharpest in the 50 ms on either side."""
    span = audio.RATE // 20
    around = np.concatenate([clip[-span:], clip[:span]])
    steps = np.abs(np.diff(around, 2, axis=0)).max(axis=1)
    near = audio.RATE // 1000
    at_seam = steps[span - near:span + near].max()
    elsewhere = np.concatenate([steps[:span - near], steps[span + near:]]).max()
    return at_seam / max(elsewhere, STEP_FLOOR)


def lost_below(clip):
    """How much quieter a clip is without what lies under HIGH, as a phone's speaker plays it, in LU."""
    spectrum = np.fft.rfft(clip, axis=0)
    hz = np.fft.rfftfreq(len(clip), 1 / audio.RATE)
    return audio.loudness(clip) - audio.loudness(np.fft.irfft(spectrum * (hz > HIGH)[:, None], len(clip), axis=0))


def measure(path, loops):
    clip = audio.read(path, channels=audio.channels(path))
    clip = clip.reshape(len(clip), -1)
    name = f'{path.parent.name}/{path.stem}'
    kind = KINDS[path.parent.name]
    figures = {'name': name, 'kind': kind, 'seconds': len(clip) / audio.RATE, 'lufs': audio.loudness(clip),
               'peak': np.abs(clip).max(), 'loop': name in loops}
    edge = audio.RATE // 100
    figures['head'], figures['tail'] = np.abs(clip[:edge]).max(), np.abs(clip[-edge:]).max()
    half = audio.RATE // 2
    figures['seam'] = rms_db(clip[-half:]) - rms_db(clip[:half])
    figures['click'] = seam_click(clip)
    figures['lost'] = lost_below(clip) if kind == 'effect' else 0
    return figures


def faults(f):
    found = []
    low, high = LEVELS[f['kind']]
    if not low <= f['lufs'] <= high:
        found.append(f'loudness {f["lufs"]:.1f} LUFS, outside {low} to {high} for a {f["kind"]}')
    if f['peak'] > PEAK:
        found.append(f'peaks at {f["peak"]:.3f}, over {PEAK}: it clips')
    if f['loop']:
        if abs(f['seam']) > SEAM_LEVELS:
            found.append(f'its last half second is {f["seam"]:+.1f} dB from its first, more than {SEAM_LEVELS}')
        if f['click'] > SEAM_CLICK:
            found.append(f'clicks at the seam: a step {f["click"]:.1f} times the sharpest near it')
    else:
        for end in ('head', 'tail'):
            if f[end] > audio.EDGE:
                found.append(f'its {"first" if end == "head" else "last"} 10 ms reach {f[end]:.3f}, over {audio.EDGE}')
    if f['lost'] > LOST:
        found.append(f'loses {f["lost"]:.1f} LU below {HIGH} Hz, where a phone plays nothing; at most {LOST}')
    return found


def self_test():
    """Makes one small clip for each fault, and one without any, and sees that each is told apart."""
    import tempfile
    rate, t = audio.RATE, np.arange(audio.RATE) / audio.RATE
    rng = np.random.RandomState(1)
    hiss = np.fft.irfft(np.fft.rfft(rng.randn(rate)) * (np.fft.rfftfreq(rate, 1 / rate) > 500), rate)
    burst = np.concatenate([np.zeros(rate // 50), hiss * np.exp(-t * 6)])
    tone = np.sin(2 * np.pi * 441 * t) + .5 * np.sin(2 * np.pi * 882 * t)
    cases = {  # name: (clip, loops, the fault expected, or None)
        'Effect/clean': (audio.finish(burst), False, None),
        'Effect/abrupt': (hiss * np.exp(-t * 6), False, 'first 10 ms'),
        'Effect/rumble': (audio.finish(np.concatenate([np.zeros(rate // 50), np.sin(2 * np.pi * 60 * t)])), False,
                          'below 400 Hz'),
        'Effect/clipped': (audio.finish(burst), False, 'clips'),
        'Effect/seamless': (tone, True, None),
        'Effect/torn': (np.sin(2 * np.pi * 441.3 * t) + .5 * np.sin(2 * np.pi * 882.6 * t), True, 'at the seam'),
        'Effect/fading': (hiss * np.linspace(1, .2, rate), True, 'half second'),
        'Dubbing/mumbled': (audio.finish(burst), False, 'loudness'),
    }
    wrong = []
    with tempfile.TemporaryDirectory() as folder:
        for name, (clip, loops, expected) in cases.items():
            path = Path(folder) / f'{name}.ogg'
            path.parent.mkdir(exist_ok=True)
            target = {'Dubbing/mumbled': -30, 'Effect/clipped': -8}.get(name, -20)
            clip = np.clip(clip * 10 ** ((target - audio.loudness(clip)) / 20), -1, 1)
            audio.write(path, clip, '-C', '3')
            found = faults(measure(path, {name} if loops else set()))
            if (expected is None) != (not found) or (expected and not any(expected in fault for fault in found)):
                wrong.append(f'{name}: expected {expected or "no fault"}, found {found or "none"}')
    for problem in wrong:
        print(problem)
    print(f'audio lint self-test: {len(cases) - len(wrong)} passed, {len(wrong)} failed')
    return not wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('names', nargs='*', help='clips such as Effect/bus; all of them when none is given')
    parser.add_argument('--audio', type=Path, default=AUDIO, help='the folder of BGM, Effect and Dubbing')
    parser.add_argument('--quiet', action='store_true', help='print only the faults and the count')
    parser.add_argument('--self-test', action='store_true', help='check the checks on clips made with each fault')
    arguments = parser.parse_args()
    if arguments.self_test:
        sys.exit(0 if self_test() else 1)

    loops = looped_clips()
    paths = sorted(arguments.audio.glob('*/*.ogg'))
    known = {f'{path.parent.name}/{path.stem}' for path in paths}
    problems = [f'{LOOPS.name}: {name} is not a clip' for name in sorted(loops - known)]
    problems += [f'{name}: the game loops it, but the scripts do not make it as a loop'
                 for name in sorted(loops - made_as_loops())]
    problems += [f'{name}: made as a loop, but the game plays it once'
                 for name in sorted(made_as_loops() - loops)]
    if arguments.names:
        paths = [path for path in paths if f'{path.parent.name}/{path.stem}' in arguments.names]

    if not arguments.quiet:
        print(f'{"":26}{"kind":>7}{"sec":>7}{"LUFS":>7}{"peak":>7}{"head":>7}{"tail":>7}{"seam dB":>8}'
              f'{"click":>7}{"<400 LU":>8}')
    rows = []
    for path in paths:
        f = measure(path, loops)
        rows.append(f)
        if not arguments.quiet:
            print(f'{f["name"]:26}{f["kind"]:>7}{f["seconds"]:7.2f}{f["lufs"]:7.1f}{f["peak"]:7.3f}{f["head"]:7.3f}'
                  f'{f["tail"]:7.3f}{f["seam"]:8.1f}{f["click"]:7.1f}{f["lost"]:8.1f}{"  loop" if f["loop"] else ""}')
        problems += [f'{f["name"]}: {fault}' for fault in faults(f)]

    levels = {kind: [f['lufs'] for f in rows if f['kind'] == kind] for kind in LEVELS}
    if all(levels.values()):
        medians = [np.median(levels[kind]) for kind in LEVELS]
        print('median loudness: ' + ', '.join(f'{kind} {level:.1f}' for kind, level in zip(LEVELS, medians)))
        if not medians[0] > medians[1] > medians[2]:
            problems.append('levels: the voices should stand over the effects, and they over the music')

    for problem in problems:
        print(problem)
    failed = len({problem.split(':')[0] for problem in problems})
    print(f'audio lint: {len(paths) - min(failed, len(paths))} passed, {failed} failed')
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
