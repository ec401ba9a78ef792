"""The voice: how lines are read, and what the baked clips measure."""

import statistics
import tempfile
import unittest
from concurrent.futures import ProcessPoolExecutor
from dataclasses import replace
from pathlib import Path
from unittest import mock

from tests.content.listening import (
    band_level,
    decode,
    heard_tone,
    pitch_track,
    pitches,
    stray_pitch,
)
from tests.content.spoken import every_line
from tools.content import paths
from tools.content.curriculum import courses
from tools.content.errors import ContentError
from tools.content.samples import SPEECH_LEVEL, count, level
from tools.content.voice import say
from tools.content.voice.articulation import articulate
from tools.content.voice.line import read_line
from tools.content.voice.pinyin import TONELESS, parse
from tools.content.voice.recordings import span

WORDS = [word for course in courses() for word in course.words]


def in_parallel(function, items):
    with ProcessPoolExecutor() as pool:
        return list(zip(items, pool.map(function, items, chunksize=4)))


def tone_of(word):
    return heard_tone(pitches(say(word.text, word.pinyin))[0])


# A leap between two frames of pitch, in semitones, that no contour and no glide makes, and the
# voice beyond it that a listener hears as a pitch of its own.
LEAP = 3
LONGEST_STRAY = 0.035


def stray_syllables(line):
    """The syllables of a line whose voice takes some other pitch before or after its contour."""
    text, pinyin = line
    tracks = pitch_track(say(text, pinyin))
    spoken = [character for character in text if character.isalpha() or character == "〇"]
    return [
        spoken[at] for at, track in enumerate(tracks) if stray_pitch(track, LEAP) > LONGEST_STRAY
    ]


def level_and_peak(line):
    samples = decode(say(line.text, line.pinyin))
    return level(samples), max(map(abs, samples))


def vowel_seconds(syllable):
    return sum(map(span, articulate(syllable, ends_low=False).vowels))


class ReadingTest(unittest.TestCase):
    def test_pinyin_becomes_zhuyin_and_a_tone(self):
        cases = (
            "shì ㄕ 4, yī ㄧ 1, wǒ ㄨㄛ 3, yuè ㄩㄝ 4, qún ㄑㄩㄣ 2, lǜ ㄌㄩ 4, lù ㄌㄨ 4, "
            "xióng ㄒㄩㄥ 2, Dōng ㄉㄨㄥ 1, liù ㄌㄧㄡ 4, shuǐ ㄕㄨㄟ 3, yīng ㄧㄥ 1, de ㄉㄜ 5"
        )
        for spelling, zhuyin, tone in map(str.split, cases.split(",")):
            self.assertEqual((parse(spelling).zhuyin, parse(spelling).tone), (zhuyin, int(tone)))

    def test_tones_change_in_speech(self):
        for text, pinyin, spoken in [
            ("你好", "nǐ hǎo", "23"),
            ("展览馆", "zhǎn lǎn guǎn", "223"),
            ("我也很好", "wǒ yě hěn hǎo", "2323"),
            ("好，走", "hǎo, zǒu", "33"),
            ("姐姐", "jiě jie", "35"),
            ("一起", "yī qǐ", "43"),
            ("一样", "yī yàng", "24"),
            ("一个一个", "yī ge yī ge", "2525"),
            ("第一课", "dì yī kè", "414"),
            ("一二三", "yī èr sān", "141"),
            ("看一看", "kàn yī kàn", "454"),
            ("衣架", "yī jià", "14"),
            ("不对", "bù duì", "24"),
            ("不好", "bù hǎo", "43"),
            ("要不要", "yào bù yào", "454"),
        ]:
            with self.subTest(text):
                phrases = read_line(text, pinyin)
                tones = [syllable.tone for phrase in phrases for syllable in phrase.syllables]
                self.assertEqual("".join(map(str, tones)), spoken)

    def test_a_faulty_line_is_refused_by_name(self):
        for text, pinyin, fault in [
            ("蜜蜂", "mì", "2 characters but 1 syllables"),
            ("3只", "sān zhī", '"3" cannot be spoken'),
            ("蜜蜂", "mì fōng", '"fōng" is not a syllable'),
            ("好", "hǎǒ", "not a syllable"),
            ("！", "", "nothing to say"),
        ]:
            with self.subTest(text), self.assertRaisesRegex(ContentError, f"{text}.*{fault}"):
                say(text, pinyin)


class SoundTest(unittest.TestCase):
    def test_each_character_has_the_shape_of_its_tone(self):
        heard = in_parallel(tone_of, WORDS)
        self.assertEqual([w.text for w, tone in heard if tone != parse(w.pinyin).tone], [])

    def test_the_curriculum_is_level_and_unclipped(self):
        lines = [line for word in WORDS for line in (word, word.phrase, *word.terms)]
        lines += [line for course in courses() for line in (*course.pages, *course.book_words)]
        for line, (decibels, peak) in in_parallel(level_and_peak, lines):
            self.assertAlmostEqual(decibels, SPEECH_LEVEL, delta=1.5, msg=line.text)
            self.assertLess(peak, 0.95, line.text)

    def test_the_voice_of_every_line_keeps_to_its_contour_from_onset_to_end(self):
        strays = {
            line[0]: found for line, found in in_parallel(stray_syllables, every_line()) if found
        }
        self.assertEqual(strays, {})

    def test_every_syllable_can_be_made_recorded_or_not(self):
        syllables = [replace(syllable, tone=1 + at % 4) for at, syllable in enumerate(TONELESS)]
        made = in_parallel(vowel_seconds, syllables)
        self.assertEqual([syllable.letters for syllable, seconds in made if seconds < 0.06], [])

    def test_a_syllable_ends_in_its_glide_or_nasal(self):
        def closing(pinyin):
            """By how much the open vowel's resonance falls towards the end."""
            sound = say("巴", pinyin)
            samples, end = decode(sound), sound.syllables[0][1]
            open_vowel = samples[count(0.12) : count(0.22)]
            ending = samples[count(end - 0.09) : count(end - 0.03)]
            return band_level(open_vowel, 1200, 1800) - band_level(ending, 1200, 1800)

        for pinyin in ("bāi", "bāo", "bān", "bāng"):
            self.assertGreater(closing(pinyin), closing("bā") + 6, pinyin)

    def test_a_sentence_is_paced_paused_and_pitched(self):
        sound = say("他说，妈妈很想开飞机。", "tā shuō mā ma hěn xiǎng kāi fēi jī")
        lengths = [end - start for start, end in sound.syllables]
        gaps = [b[0] - a[1] for a, b in zip(sound.syllables, sound.syllables[1:])]
        _, _, ma, _, hen, xiang, _, _, ji = pitches(sound)
        self.assertAlmostEqual(len(lengths) / sum(lengths), 3, delta=0.3)
        self.assertEqual([gap > 0.2 for gap in gaps], [False, True] + [False] * 6)
        self.assertEqual((min(lengths), max(lengths[2:])), (lengths[3], lengths[-1]))
        self.assertGreater(max(hen[-5:]), statistics.median(hen) + 2)
        self.assertLess(statistics.median(xiang), 1)
        self.assertGreater(statistics.median(ma), statistics.median(ji) + 1)

    def test_a_line_baked_by_many_at_once_is_one_file_and_then_comes_from_the_cache(self):
        with tempfile.TemporaryDirectory() as cache, mock.patch.object(paths, "CACHE", Path(cache)):
            with ProcessPoolExecutor(4) as pool:
                sounds = set(pool.map(say, ["你好"] * 4, ["nǐ hǎo"] * 4))
            with mock.patch("subprocess.run", side_effect=AssertionError("baked again")):
                sound = say("你好", "nǐ hǎo")
            self.assertEqual(sounds, {sound})
            self.assertEqual(len(decode(sound)), count(sound.seconds))
