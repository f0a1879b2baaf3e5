#!/usr/bin/python3
"""Makes the clips under assets/Audio. See README.md."""
import argparse
import os
import re
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parents[1] / 'assets' / 'Audio'


def install(packages):
    def installed(package):
        query = subprocess.run(['dpkg-query', '-Wf', '${db:Status-Status}', package], capture_output=True, text=True)
        return query.stdout == 'installed'

    missing = [package for package in packages if not installed(package)]
    if missing:
        apt = ['apt-get'] if os.geteuid() == 0 else ['sudo', 'apt-get']
        subprocess.run([*apt, 'update'], check=True)
        subprocess.run([*apt, 'install', '-y', '--no-install-recommends', *missing], check=True)


def chosen(names, known):
    for name in names:
        if name not in known:
            sys.exit(f'no "{name}"; there are: {", ".join(known)}')
    return names or list(known)


def voices(names):
    import audio
    import say
    tables = {path.stem: path for path in sorted((HERE / 'voices').glob('*.tsv'))}
    # A name is a table, or one clip of any table.
    clips = {row.split('\t')[0]: scene for scene, path in tables.items()
             for row in path.read_text('utf-8').splitlines() if row.strip() and not row.startswith('#')}
    wanted = set(name for name in names if name in clips)
    scenes = sorted(set(clips[name] for name in wanted)) + [name for name in names if name not in wanted]
    for scene in chosen(scenes, tables):
        for number, row in enumerate(tables[scene].read_text('utf-8').splitlines(), 1):
            if not row.strip() or row.startswith('#'):
                continue
            if scene not in names and row.split('\t')[0] not in wanted:
                continue
            try:
                if row.count('\t') != 3:
                    raise ValueError('expected clip, role, line and pinyin, with tabs between them')
                clip, role, line, pinyin = row.split('\t')
                characters, syllables = len(re.findall('[\u4e00-\u9fff]', line)), len(re.findall('[1-5]', pinyin))
                if characters != syllables:
                    print(f'{clip}: note: {characters} characters but {syllables} syllables', file=sys.stderr)
                speech = say.say(role, pinyin)
            except ValueError as error:
                sys.exit(f'{tables[scene]}:{number}: {error}')
            audio.master(AUDIO / 'Dubbing' / f'{clip}.ogg', speech, audio.VOICE, say.RATE, quality=2)
            print(f'{clip}: {len(speech) / say.RATE:.1f} s')


def effects(names):
    import audio
    import effects
    for name in chosen(names, effects.RECIPES):
        sound, loudness = effects.make(name)
        audio.master(AUDIO / 'Effect' / f'{name}.ogg', sound, loudness)
        print(f'{name}: {len(sound) / audio.RATE:.1f} s')


def music(names):
    import audio
    import music
    scores = {path.stem: path for path in sorted((HERE / 'music').glob('*.txt'))}
    for name in chosen(names, scores):
        piece = music.play(scores[name])
        audio.master(AUDIO / 'BGM' / f'{name}.ogg', piece, audio.MUSIC, quality=2)
        print(f'{name}: {len(piece) / audio.RATE:.1f} s')


def measure(names):
    import audio
    clips = {path.stem: path for path in sorted(AUDIO.glob('*/*.ogg'))}
    print(f'{"":28} seconds    LUFS    peak')
    for name in chosen(names, clips):
        clip = audio.read(clips[name], channels=2)
        print(f'{clips[name].parent.name + "/" + name:28}'
              f'{len(clip) / audio.RATE:8.2f}{audio.loudness(clip):8.1f}{abs(clip).max():8.2f}')
    print(f'{sum(path.stat().st_size for path in clips.values()) / 1e6:.1f} MB in all')


# Each command with the Debian packages it needs. Commands import late because numpy is one of them.
COMMANDS = {
    'voices': (voices, ['gcin-voice', 'praat']),
    'effects': (effects, ['gcin-voice', 'praat', 'sonic-pi-samples']),
    'music': (music, ['fluidsynth', 'fluid-soundfont-gm']),
    'measure': (measure, []),
}

if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('command', choices=COMMANDS)
    parser.add_argument('names', nargs='*', help='voice tables or clips; all of them when none is given')
    arguments = parser.parse_args()
    command, packages = COMMANDS[arguments.command]
    install(['sox', 'python3-numpy', *packages])
    command(arguments.names)
