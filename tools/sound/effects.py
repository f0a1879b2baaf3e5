"""One recipe for each clip of assets/Audio/Effect. A layer of a mix is (start, gain, sound)."""
import numpy as np

import audio
import say
from foley import (BRONZE, GLASS, IRON, STONE, WOOD, band, bubble, chain, chimes, crackle, creak, curve, decay,
                   filtered, finished, full, gong, latch, looped, mix, noise, phase, puff, random, ratchet, ring,
                   room, rubble, rustle, sample, scatter, scrape, seed, shaped, strike, thud, times, vary, wander,
                   whoosh)

RECIPES = {}


def effect(name, level=0, loop=None):
    """The level is in dB from the usual for effects; a loop gives its length."""
    def register(recipe):
        RECIPES[name] = recipe, level, loop
    return register


def make(name):
    """Returns the clip and the loudness it should have."""
    recipe, level, loop = RECIPES[name]
    seed(name)
    sound = band(looped(recipe(), loop), 30, 16000) if loop else finished(recipe())
    return sound, audio.EFFECT + level


def loops(name):
    return RECIPES[name][2] is not None


# Controls and puzzle pieces: heard hundreds of times, so short and soft.

@effect('buttonclick', -4)
def wooden_fish():
    return room(mix((0, 1, strike(WOOD, 720, .11, .35)), (0, .5, thud(240, .06))), .3, .15)


@effect('gettool')
def swish_and_small_bells():
    return room(mix((0, .35, shaped(whoosh(.2, 700, 900, 3200), 0, 1, 0)), (.06, .25, chain(.1, 4)),
                    (.1, 1, chimes(.075, .9, 880, 1175, 1760))), 1, .3)


@effect('compose')
def parts_fitted_together():
    return room(mix((0, .3, scrape(.16, 700, 3500)), (.14, .8, strike(WOOD, 380, .12)), (.26, 1, latch(1000)),
                    (.34, .55, chimes(.06, 1.2, 587, 880, 1047, 1397))), 1, .3)


@effect('lockplay', -3)
def brass_wheel():
    return room(mix((0, .55, ratchet(3, .035, IRON, 1900)), (0, .1, scrape(.12, 2000, 6000)),
                    (.08, 1, latch(1250))), .2, .12)


@effect('Scene14DiscGame', -3)
def dial_turning():
    return room(mix((0, .45, scrape(.32, 280, 1500, 70)), (.02, .45, ratchet(5, .055, WOOD, 950)),
                    (.3, 1, strike(WOOD, 330, .12))), .3, .15)


@effect('Scene14TVCupboard', -3)
def sprung_knob():
    return room(mix((0, .6, strike(WOOD, 1300, .03, 1)), (.01, .2, creak(.08, ring(IRON, 1700, .02), 150, 300)),
                    (.09, 1, strike(WOOD, 520, .08, 1)), (.09, .2, ring(IRON, 760, .25))), .25, .15)


@effect('movechess', -2)
def piece_slid_and_set_down():
    return room(mix((0, .14, scrape(.1, 900, 4000)), (.09, 1, strike(WOOD, 1050, .06, 1)),
                    (.09, .7, strike(WOOD, 270, .14)), (.125, .25, strike(WOOD, 1120, .04))), .35, .15)


@effect('scene43gamebtn', -3)
def beads_rolling():
    beads = scatter(.36, 11, lambda: strike(GLASS, vary(2300, .2), .045))
    return room(mix((0, 1, strike(STONE, 480, .07)), (.03, .3, scrape(.42, 200, 900, 90)), (.06, .45, beads)), .4, .2)


@effect('scene45boardgame', -3)
def tablet_flipped():
    return room(mix((0, .4, strike(WOOD, 900, .04)), (0, .4, shaped(whoosh(.18, 500, 700, 2000, 900), 0, 1, 0)),
                    (.17, 1, strike(WOOD, 440, .09, 1)), (.215, .35, strike(WOOD, 470, .06))), .7, .2)


@effect('scene45toothgame', -2)
def tooth_drawn():
    return room(mix((0, 1, strike(STONE, 1250, .05, 1)), (0, .5, thud(150, .12)),
                    (.04, .4, creak(.5, ring(STONE, 520, .015), 45, 110, 70)), (.05, .3, scrape(.6, 600, 3000)),
                    (.3, .15, rubble(.4, 7))), .7, .2)


# Locks, lids and doors.

@effect('openbox')
def catch_and_lid():
    return room(mix((0, 1, latch(1100)), (.16, .4, creak(.45, ring(WOOD, 520, .03), 60, 190, 260)),
                    (.63, .7, strike(WOOD, 210, .18)), (.65, .12, chain(.1, 3))), .45, .2)


@effect('opencupboard')
def cupboard_door():
    return room(mix((0, .8, strike(WOOD, 300, .1, 1)), (.03, .2, scrape(.2, 400, 2200)),
                    (.1, .6, creak(.7, ring(WOOD, 390, .035), 35, 120, 330, 280, 90)),
                    (.82, .6, strike(WOOD, 160, .2)), (.88, .2, strike(WOOD, 175, .12))), .55, .25)


@effect('opendoor')
def bolt_and_heavy_door():
    return room(mix((0, .3, scrape(.2, 900, 3500)), (.16, .8, latch(520)),
                    (.3, .7, creak(1.3, ring(WOOD, 210, .06), 18, 60, 150, 110, 28)),
                    (.6, .2, creak(.8, ring(IRON, 830, .03), 380, 560, 470)),
                    (1.6, .8, thud(75, .4)), (1.6, .5, strike(WOOD, 130, .3))), 1, .3)


@effect('unlockwell')
def padlock_and_chain():
    return room(mix((0, .3, creak(.25, ring(IRON, 900, .03), 50, 160)), (.24, 1, latch(620)),
                    (.42, .55, chain(.7, 30)), (1, .7, strike(IRON, 330, .4)), (1, .5, thud(110, .2))), 1.3, .3)


@effect('scene35unlock')
def small_key():
    return room(mix((0, .2, scrape(.16, 2500, 7000)), (.02, .35, ratchet(4, .035, IRON, 2600)),
                    (.26, 1, latch(1600)), (.33, .3, ring(IRON, 2100, .35))), .35, .15)


# Tools at work.

@effect('cutwood')
def saw():
    def stroke(teeth):
        return mix((0, 1, creak(.24, strike(WOOD, teeth * 4, .012, 2), teeth * .6, teeth, teeth * .7)),
                   (0, .7, scrape(.24, teeth * 9, 6500, 150)))
    strokes = ((i * .25, .65 if i % 2 else 1, stroke(vary(130 if i % 2 else 185, .06))) for i in range(6))
    return room(mix(*strokes, (1.5, 1, puff(.12, 700, 5000)), (1.52, .7, strike(WOOD, 410, .2))), .4, .12)


@effect('cutpaper', -1)
def blade_through_paper():
    fibres = shaped(crackle(.4, 2500, 1800, 8000), 0, 1, .7, 1, 0)
    return mix((0, .4, puff(.03, 900, 5000)), (0, 1, fibres), (0, .3, shaped(whoosh(.4, 900, 2600, 4400), 0, 1, 1, 0)),
               (.33, .35, rustle(.18, 900, 5000)))


@effect('cutsack')
def sackcloth_ripped():
    grain = shaped(crackle(.8, 900, 2500, 8000), 0, 1, .4, 0)
    return mix((0, .6, thud(150, .1)), (.03, 1, creak(.45, puff(.008, 500, 4500), 70, 240, 170, 330)),
               (.03, .4, scrape(.45, 600, 3500)), (.4, .45, grain))


@effect('scissors', -1)
def snip():
    return room(mix((0, .35, shaped(whoosh(.15, 600, 3400, 6200), 0, .6, 1, .1)), (.03, .5, rustle(.12, 900, 4000)),
                    (.14, 1, strike(IRON, 1750, .09, 1)), (.14, .4, strike(WOOD, 620, .04))), .25, .12)


@effect('chiselstone')
def chisel():
    return room(mix((0, 1, strike(IRON, 1480, .35, 1)), (.002, .9, strike(STONE, 560, .09, 1.5)),
                    (0, .5, thud(130, .12)), (.07, .3, rubble(.5, 14))), .7, .2)


@effect('shovelsoil')
def spadeful():
    return mix((0, .8, thud(95, .18)), (0, .25, ring(IRON, 610, .16)), (0, 1, shaped(scrape(.3, 600, 4200), 1, 1, .4)),
               (.5, .45, thud(80, .2)), (.5, .55, rustle(.4, 250, 2500)), (.52, .2, rubble(.35, 12)))


@effect('yanmo', -1)
def pestle_and_mortar():
    def turn():
        return mix((0, .8, strike(STONE, vary(680, .04), .1)), (.02, .6, scrape(.42, 550, 2600, 60)),
                   (.02, .35, creak(.4, ring(STONE, 680, .025), 50, 120, 60)), (.02, .5, rustle(.25, 2000, 7000)))
    return room(mix(*((i * .46, 1 - i * .08, turn()) for i in range(4))), .35, .15)


@effect('scene33board')
def board_knocked_home():
    def blow(pitch):
        return mix((0, 1, strike(WOOD, pitch, .17, 1.2)), (0, .5, thud(110, .12)), (0, .2, ring(IRON, 2100, .06)))
    return room(mix((0, .8, blow(235)), (.19, 1, blow(255))), .5, .2)


@effect('scene34futou', 1)
def axe_on_iron():
    return room(mix((0, .3, shaped(whoosh(.09, 400, 500, 1500), 0, .4, 1)), (.08, 1, strike(IRON, 415, 1, 1.4)),
                    (.08, .6, strike(IRON, 1190, .5)), (.08, .8, thud(90, .25)), (.2, .35, chain(.55, 16)),
                    (.75, .4, strike(IRON, 700, .2))), 1.2, .3)


@effect('lighterfire', -1)
def flint_and_flame():
    flint = mix((0, 1, ratchet(6, .009, IRON, 2700)), (0, .8, puff(.12, 3000, 9000)))
    flame = shaped(noise(1.2, 90, 750) * (.4 + wander(1.2, 16)), 0, 1, .6, .4, .3, .2, 0)
    return mix((0, .7, flint), (.2, 1, flint), (.25, .7, flame), (.4, .4, shaped(crackle(1, 35, 1200, 7000), 1, 1, 0)))


@effect('addwater')
def water_poured():
    drops = ((at, vary(.6, .6) * np.sin(at * 1.9 + .15), bubble(vary(650 + 450 * at, .55)))
             for at in random.uniform(0, 1.5, 170))
    return room(mix((0, 1, mix(*drops)), (0, .25, scrape(1.6, 1200, 6000, 25)),
                    (1.65, .4, bubble(1100)), (1.9, .25, bubble(1350))), .6, .25)


@effect('dieselenginepower')
def diesel_catching():
    def firing():
        return mix((0, 1, thud(vary(78, .04), .14)), (0, .6, puff(.09, 250, 1500)),
                   (.022, .3, strike(IRON, vary(820, .04), .06, 1)))
    beats, at = [], 0
    while at < 3.8:
        beats.append((at, vary(.85, .15), firing()))
        at += vary(np.interp(at, (0, .7, 1.6), (.3, .15, .082)), .05)
    flywheel = shaped(whoosh(3.9, 25, 120, 330, 400, 400), 0, 1, 1, 1, 0)
    return room(shaped(mix((0, 1, mix(*beats)), (0, .12, flywheel)), 1, 1, 1, 1, .7, 0), .5, .2)


# Things moved and broken.

@effect('bookpage', -3)
def page_turned():
    return mix((0, .6, rustle(.2, 1500, 7000)), (.08, .5, shaped(whoosh(.3, 1100, 1500, 3200, 1400), 0, .5, 1, 0)),
               (.33, .8, puff(.09, 400, 4000, .006)))


@effect('movegrass', -1)
def leaves_parted():
    return mix((0, .8, rustle(.55, 1500, 8000)), (.35, 1, rustle(.75, 1100, 7000)), (.1, .3, scrape(.8, 300, 1400)),
               (.42, .35, strike(WOOD, 1500, .02, 2)))


@effect('movestone')
def slab_dragged():
    return room(mix((0, 1, scrape(.95, 70, 520, 30)), (0, .5, creak(.95, ring(STONE, 190, .03), 22, 48, 30)),
                    (0, .35, scrape(.95, 700, 2800)), (.88, .8, thud(68, .3)), (.9, .15, rubble(.3, 7))), .6, .2)


@effect('pushwall', 1)
def bricks_falling():
    bricks = scatter(.9, 14, lambda: mix((0, 1, thud(vary(95, .3), .2)), (0, .9, strike(STONE, vary(360, .4), .1))), 1.6)
    return room(mix((0, .9, thud(58, .5)), (0, .5, scrape(.4, 120, 1300)), (.22, 1, bricks),
                    (.3, .4, rubble(1.3, 55)), (.25, .35, puff(2, 60, 2000, .1))), 1, .25)


@effect('glass', 1)
def pane_smashed():
    def shard():
        return strike(GLASS, vary(3800, .55), vary(.16, .6), .5)
    return room(mix((0, 1, puff(.3, 1500, 11000)), (0, .6, thud(170, .1)), (0, .9, scatter(.12, 25, shard)),
                    (.2, .55, scatter(.9, 40, shard, bunch=2))), .6, .2)


@effect('popcornboom', 2)
def popcorn_cannon():
    # The boom is low, so the lid's bang, the drum's ring and the kernels carry it on a phone.
    kernels = scatter(1.5, 70, lambda: strike(WOOD, vary(1500, .5), .02, 1.5), bunch=1.6)
    return room(mix((0, .3, latch(600)), (.08, .6, np.tanh(3 * thud(55, .9))), (.08, .8, puff(.5, 200, 5000)),
                    (.08, 1.2, puff(.16, 600, 9000, .0005)), (.08, .3, ring(IRON, 240, .9)),
                    (.08, .35, ring(IRON, 655, .7)), (.15, .4, puff(2.8, 2500, 8000, .1)), (.5, .6, kernels)), 1.5, .35)


# The night, and what walks in it.

@effect('bird')
def crow():
    return room(mix((0, 1, sample('misc_crow')), (.5, .8, sample('misc_crow', 'speed', .93))), 1.1, .25)


@effect('wind', -1)
def cold_gust():
    return room(shaped(mix((0, 1, whoosh(4.5, 220, 250, 520, 700, 430, 560, 260)),
                           (0, .6, whoosh(4.5, 14, 380, 560, 790, 610, 700, 400)),
                           (0, .25, whoosh(4.5, 22, 700, 930, 1240, 1010, 1100, 650)),
                           (.8, .2, rustle(3, 2000, 7000))), 0, .7, 1, .7, .75, .3, 0), 1.2, .4)


@effect('shock', 2)
def ghost_sting():
    def bowed(pitch):
        turn = phase(pitch * curve(1.9, .94, 1, 1, .97, .88) * (1 + .025 * wander(1.9, 25)))
        return sum(np.sin(turn * harmonic) / harmonic for harmonic in range(1, 8)) * decay(1.9, .015) ** .6
    shriek = shaped(full(sum(bowed(pitch) for pitch in (831, 880, 1175, 1245, 1319))), 1, 1, 0)
    return room(mix((0, 1, thud(52, .9)), (0, .7, gong(147, 2.4)), (0, .7, shriek),
                    (0, .35, sample('drum_splash_hard', 'speed', .7, 'fade', 0, 2, 1.5))), 1.6, .4)


@effect('zhenfabroken', 1)
def seal_shattered():
    sparks = scatter(1.2, 34, lambda: ring(GLASS, vary(2600, .6), .4), bunch=2)
    return room(mix((0, .8, puff(.25, 900, 9000)), (0, 1, thud(60, .8)), (0, .6, gong(196, 2.2)), (.03, .5, sparks),
                    (.05, .5, shaped(whoosh(1.6, 160, 2400, 800, 300, 120), 0, 1, .6, .3, .1, 0))), 1.6, .4)


@effect('lightball')
def soul_light_rising():
    return room(mix((0, .35, shaped(whoosh(1.3, 120, 400, 900, 2600), 0, 1, .6, 0)),
                    (0, .5, shaped(sample('ambi_glass_rub', 'trim', 0, 1.8), 0, 1, .6, 0)),
                    (.05, .8, chimes(.13, 1.3, 587, 698, 880, 1047, 1175, 1760))), 1.8, .6)


@effect('mofazhen', 1)
def formation_waking():
    hum = sum(whoosh(4.2, 3, pitch * .97, pitch, pitch, pitch) / (1 + pitch / 400)
              for pitch in (147, 220, 294, 440, 587, 880))
    sparks = scatter(2.2, 26, lambda: ring(BRONZE, random.choice((1175, 1397, 1568, 1760, 2093, 2349)), .8))
    return room(mix((0, .8, gong(110, 4)), (0, .9, shaped(full(hum), 0, .6, 1, .8, 0)), (.8, .35, sparks),
                    (0, .25, shaped(whoosh(2.3, 400, 300, 900, 3800), 0, .4, 1, 0)),
                    (2.1, .7, strike(BRONZE, 587, 2.4, .1))), 2, .5)


# Loops. Their tones fit a whole number of cycles into the loop.

def speech(role, pinyin):
    return full(say.resampled(say.say(role, pinyin)))


@effect('bus', -4, loop=8)
def country_bus():
    turn = 2 * np.pi * 31 * times(8) + 5 * np.sin(2 * np.pi * times(8) / 8)

    # The body rings round 700 Hz; those harmonics carry the growl on a small speaker.
    def body(n):
        return 1 + 2.5 * np.exp(-((31 * n - 700) / 350) ** 2)
    engine = full(sum(np.sin(turn * n + vary(3, 1)) * (.5 + wander(8, 5)) * body(n) / n ** .8 for n in range(2, 40)))
    valves = noise(8, 600, 2400) * (1 + np.sin(turn)) ** 3 / 8
    road = noise(8, 350, 2200) * (.6 + .4 * wander(8, 3))
    pothole = mix((0, 1, thud(62, .3)), (.28, .7, thud(58, .3)), (.03, .35, ratchet(9, .05, GLASS, 1150)),
                  (.2, .2, creak(.45, ring(IRON, 640, .02), 90, 260, 120)))
    return mix((0, .7, engine), (0, .25, valves), (0, .6, noise(8, 50, 480) * (.7 + .3 * wander(8, 2))),
               (0, .12, road), (0, .1, scatter(8, 30, lambda: ratchet(3, .04, IRON, vary(1300, .3)))),
               (0, .06, scatter(8, 40, lambda: ratchet(2, .03, GLASS, vary(1900, .3)))),
               (1.7, .8, pothole), (5.6, .5, pothole))


@effect('market', -4, loop=10)
def street_market():
    haggling = ('zhe4 ge5 duo1 shao3 qian2 yi4 jin1?', 'tai4 gui4 le5, pian2 yi5 dian3 ba5.',
                'jin1 tian1 gang1 zhai1 de5, ni3 kan4 kan5.', 'gei3 wo3 lai2 liang3 ge5.',
                'tian1 kuai4 hei1 le5, zao3 dian3 hui2 jia1.', 'man4 zou3 a5, ming2 tian1 zai4 lai2.')
    roles = ('villager', 'auntie', 'father', 'bride', 'trafficker', 'child', 'mother')
    crowd = mix(*((i * 10 / 36, vary(.7, .4), speech(roles[i % 7], random.choice(haggling))) for i in range(36)))
    bicycle = ratchet(9, .035, BRONZE, 2350)
    return room(mix((0, 1, band(room(crowd, 1, 1), 180, 1700)), (0, .08, noise(10, 80, 900)),
                    (1.2, .4, band(speech('taoist', 'dou4 fu5, re4 dou4 fu5!'), 300, 2600)),
                    (4.6, .2, mix((0, 1, bicycle), (.3, .7, ring(BRONZE, 2350, .8)))),
                    (7.2, .25, mix(*((i * .3, 1, strike(WOOD, 280, .1)) for i in range(5)))),
                    (0, .1, scatter(10, 30, lambda: puff(.08, 300, 2200, .004)))), .7, .3)


@effect('tv', -5, loop=6)
def television_snow():
    mains = full(sum(np.sin(2 * np.pi * 50 * n * times(6)) / n for n in range(2, 16)))
    snow = noise(6, 400, 6000) * (.75 + .25 * wander(6, 9)) * (1 + .2 * np.sin(2 * np.pi * 50 * times(6)))
    stray = band(speech('bride', 'wo3 / xiang3 hui2 jia1.')[::-1], 600, 2000)
    small_speaker = lambda hz: 1 + 1.5 * np.exp(-((hz - 1900) / 600) ** 2)
    return mix((0, 1, filtered(snow, small_speaker)), (0, .13, mains), (0, .6, crackle(6, 9, 700, 6000)),
               (1, .07, shaped(whoosh(1.5, 6, 2600, 1300, 1900), 0, 1, 0)), (3.4, .3, stray))
