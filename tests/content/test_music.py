"""Tunes and effects: the notation, and what the baked sounds measure."""

import math
import unittest
from concurrent.futures import ProcessPoolExecutor

from tests.content.listening import band_level, decode
from tools.content.errors import ContentError
from tools.content.music import effect, effect_names, notes, tune, tune_names
from tools.content.music.score import chord_keys, read_notes
from tools.content.samples import SPEECH_LEVEL, count, level, rms

LOOPS = [name for name in tune_names() if name != "title"]


def bake_all(bake, names):
    with ProcessPoolExecutor() as pool:
        return list(pool.map(bake, names))


class NotationTest(unittest.TestCase):
    def test_notes_keep_the_last_length_and_velocity(self):
        read, beats = read_notes("C4:1/2 - v60 F#4+Bb4:1 | C5>G4:2", bar=2)
        self.assertEqual(
            [(note.start, note.length, note.key, note.velocity, note.slide) for note in read],
            [(0, 0.5, 60, 90, 0), (1, 1, 66, 60, 0), (1, 1, 70, 60, 0), (2, 2, 72, 60, -5)],
        )
        self.assertEqual(beats, 4)

    def test_a_pattern_follows_its_chord(self):
        read, _ = read_notes("1 2 3 4", keys=chord_keys("Dm", lowest="F3"))
        self.assertEqual([note.key for note in read], [62, 65, 69, 74])

    def test_faults_are_named(self):
        for fault, attempt in {
            '"H4" is not a note': lambda: notes("piano", "C4 H4"),
            '"0" is not a length': lambda: notes("piano", "C4:0"),
            '"kazoo" is none of': lambda: notes("kazoo", "C4"),
            "bar 2": lambda: read_notes("C4 D4 | E4", bar=2),
            'no effect "bang"': lambda: effect("bang"),
            'no tune "march"': lambda: tune("march"),
        }.items():
            with self.subTest(fault), self.assertRaisesRegex(ContentError, fault):
                attempt()


class SoundTest(unittest.TestCase):
    def test_tunes_lie_under_speech_and_loop_without_gap_or_click(self):
        for sound in bake_all(tune, LOOPS):
            with self.subTest(sound.name):
                samples = decode(sound)
                self.assertEqual(len(samples), 2 * count(sound.seconds))
                self.assertTrue(30 <= sound.seconds <= 50)
                self.assertAlmostEqual(level(samples), SPEECH_LEVEL - 15, delta=1.5)
                left, near = samples[::2], count(0.05)
                for side in (left[-near:], left[:near]):
                    self.assertGreater(20 * math.log10(rms(side)), SPEECH_LEVEL - 15 - 25)
                seam = left[-near:] + left[:near]
                steps = [abs(b - a) for a, b in zip(seam, seam[1:])]
                self.assertLess(steps.pop(near - 1), max(steps))

    def test_effects_are_prompt_audible_and_no_louder_than_speech(self):
        for sound in [*bake_all(effect, effect_names()), tune("title"), notes("harp", "C5 G5")]:
            with self.subTest(sound.name):
                samples = decode(sound)
                self.assertTrue(SPEECH_LEVEL - 16 < level(samples) < SPEECH_LEVEL)
                self.assertLess(max(map(abs, samples)), 0.95)
                self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.02)
                self.assertGreater(rms(samples[: count(0.3)]), rms(samples) / 20)
                # A tablet's loudspeaker gives little under 200 Hz.
                self.assertGreater(band_level(samples, 200, 16000), -12)

    def test_notes_sound_at_their_pitch(self):
        self.assertGreater(band_level(decode(notes("ocarina", "A5:2")), 780, 980), -3)
