#!/usr/bin/python3
"""Remakes the video that ends chapter 2: assets/Prefabs/video.ogv from film.svg, and its sound, video.ogg.

Both are committed, so building the game needs nothing from this folder. It needs a configured build folder,
ffmpeg, and for the sound what tools/sound/make.py installs. Name "picture" or "sound" to remake only one.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
ASSETS, BUILD = ROOT / 'assets', ROOT / 'build'
FONT = '/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf'
RATE = '24'
SECONDS = 29


def picture():
    subprocess.run(['cmake', '--build', BUILD, '--target', 'cook', 'film'], check=True)
    with tempfile.TemporaryDirectory() as scratch:
        source, cooked = Path(scratch, 'source'), Path(scratch, 'cooked')
        package = source / 'lumo' / 'film'
        package.mkdir(parents=True)
        shutil.copy(ASSETS / 'kit.svg', source)
        shutil.copytree(ASSETS / 'kit', source / 'kit')
        shutil.copy(ASSETS / 'lumo' / 'changjing2-1' / '_props.svg', package)
        shutil.copy(HERE / 'film.svg', package)
        subprocess.run([BUILD / 'cook', source, cooked, FONT], check=True)

        with subprocess.Popen([BUILD / 'film', f'{cooked}/', RATE], stdout=subprocess.PIPE) as frames:
            subprocess.run(['ffmpeg', '-v', 'error', '-y', '-f', 'rawvideo', '-pix_fmt', 'bgra', '-s', '750x1334',
                            '-r', RATE, '-i', '-', '-vf', 'scale=576:1024', '-pix_fmt', 'yuv420p',
                            '-c:v', 'libtheora', '-q:v', '5', '-g', '48', '-fflags', '+bitexact',
                            ASSETS / 'Prefabs' / 'video.ogv'], stdin=frames.stdout, check=True)
        if frames.returncode:
            sys.exit('the film could not be drawn')


def sound():
    sys.path.insert(0, str(ROOT / 'tools' / 'sound'))
    import audio
    import numpy as np
    from effects import make, speech
    from foley import (chimes, crackle, curve, decay, full, gong, mix, noise, phase, puff, room, seed, shaped,
                       thud, wander, whoosh)

    def effect(name):
        return full(make(name)[0])

    def thunder(length):
        roll = noise(length, 30, 260) * decay(length, .03) ** .45 * (1 + .6 * wander(length, 7))
        return mix((0, 1, puff(.35, 500, 9000)), (0, .6, shaped(crackle(.7, 220, 900, 7000), 1, .4, 0)),
                   (.02, 1, full(roll)), (0, .9, thud(48, 1)))

    def howl():
        turn = phase(curve(2.3, 290, 470, 560, 585, 580, 565, 520, 400) * (1 + .012 * wander(2.3, 9)))
        voice = sum(np.sin(turn * harmonic) / harmonic ** 1.8 for harmonic in range(1, 6))
        return room(shaped(full(voice), 0, .9, 1, 1, .8, .5, 0), 2, .5)

    seed('film')
    current = shaped(full(np.sign(np.sin(phase(curve(21, 50, 56, 60)))) * .2 + crackle(21, 40, 1500, 6000)),
                     0, .8, 1, .7, .4, .4, .6, .8, 0)
    track = mix((0, .4, effect('dieselenginepower')), (.5, .6, effect('mofazhen')), (1, .12, current),
                (3.2, .45, shaped(whoosh(1.9, 300, 200, 700, 3000), 0, .4, 1, 0)), (5, .6, gong(98, 4)),
                (5.2, .3, effect('wind')), (6.6, .5, effect('shock')), (7.8, .9, thunder(3)), (9, 1, thunder(3.5)),
                (10.1, .45, thunder(2.5)), (10.7, .8, speech('ghost', 'wo3 de5 hai2 zi5.')),
                (13.7, .85, speech('taoist', 'duo1 xie4 xiao3 you3.')), (15.25, .6, thunder(2.5)),
                (15.6, .9, speech('taoist', 'xu3 nian4 qiu1, hun2 fei1 po4 san4 ba5!')),
                (18.7, .5, howl()), (20.4, .5, shaped(whoosh(1.8, 400, 300, 900, 2400), 0, .5, 1, 0)),
                (22.2, 1, effect('zhenfabroken')), (22.8, .7, speech('taoist_scared', 'tian1 gou3!')),
                (24.3, .3, effect('wind')), (24.8, .3, room(chimes(.45, 1.8, 1175, 1047, 880, 698, 587), 2, .5)))
    track = shaped(track[:SECONDS * audio.RATE], *[1] * SECONDS, 0)
    audio.master(ASSETS / 'Prefabs' / 'video.ogg', track, -18)


if __name__ == '__main__':
    for name in sys.argv[1:] or ['picture', 'sound']:
        {'picture': picture, 'sound': sound}[name]()
