"""The parts of the art kit that compute something: layout, reach, stroke timing, films."""

import math
import unittest

from content.kit import cast, motions, strokes, ui
from content.kit.cast.figures import FOREARM, UPPER_ARM
from content.kit.movie import Movie
from tools.content.errors import ContentError
from tools.content.scene import Box, Clip, Line, Motion


class SentenceTest(unittest.TestCase):
    def test_wraps_within_its_width_and_never_before_punctuation(self):
        text = "小鸭子在池塘里游来游去，我们去看“它”吧！"
        pinyin = "xiǎo yā zi zài chí táng lǐ yóu lái yóu qù wǒ men qù kàn tā ba"
        for width in range(260, 1300, 40):
            with self.subTest(width=width):
                sentence = ui.Sentence(text, pinyin, width=width)
                self.assertLessEqual(sentence.bounds[2], width)
                for before, cell in zip(sentence.cells, sentence.cells[1:]):
                    if cell.y != before.y:
                        self.assertNotIn(cell.character, "，”！")
                        self.assertNotEqual(before.character, "“")

    def test_refuses_pinyin_that_does_not_match(self):
        with self.assertRaises(ContentError):
            ui.Sentence("你好！", "nǐ")


class WholeUnitsTest(unittest.TestCase):
    def test_takes_each_frame_to_the_nearest_whole_unit_of_the_eased_way(self):
        hop = motions.hop(22, first=11, frames=12)  # up by "out", down by "in"
        whole = motions.on_whole_units(hop + Motion().key(5, scale=1.08), "y")
        ys = whole.channels["y"]
        self.assertEqual(sorted(ys), list(range(11, 24)))
        self.assertEqual({ease for _, ease in ys.values()}, {"hold"})
        rising = [ys[frame][0] for frame in range(11, 18)]
        self.assertEqual(rising, [0, -7, -12, -16, -20, -21, -22])
        self.assertEqual([ys[frame][0] for frame in range(17, 24)], rising[::-1])
        self.assertEqual(whole.channels["scale_x"], {5: (1.08, "smooth")})


class StrokeTest(unittest.TestCase):
    def test_strokes_grow_one_after_another_and_stay(self):
        clip = strokes.stroke_order("蜜")
        growing = [track for track in clip.tracks if isinstance(track.child, Line)]
        self.assertEqual(len(growing), 14)
        for before, track in zip(growing, growing[1:]):
            self.assertLess(before.last, track.first)
        for track in growing:
            self.assertEqual(track.channels["drawn"][track.last][0], 1)
            (dry,) = (other for other in clip.tracks if other.first == track.last + 1)
            self.assertEqual((dry.child.bounds, dry.last), (track.mask.child.bounds, None))

    def test_the_character_is_upright(self):
        upper, lower = strokes.strokes_of("二")
        self.assertLess(upper.median[0][1], 0)
        self.assertGreater(lower.median[0][1], 0)


class ActorTest(unittest.TestCase):
    def test_a_hand_reaches_its_point(self):
        for x, y in ((26, -152), (0, -100), (80, -150), (60, -90)):
            with self.subTest(point=(x, y)):
                shoulder, elbow = cast.Actor()._reach("right", (x, y))
                bones = ((UPPER_ARM, shoulder), (FOREARM, shoulder + elbow))
                across = sum(size * math.sin(math.radians(angle)) for size, angle in bones)
                down = sum(size * math.cos(math.radians(angle)) for size, angle in bones)
                self.assertLess(math.dist((34 + across, -126 + down), (x, y)), 0.01)


class MovieTest(unittest.TestCase):
    def test_lines_follow_each_other_inside_their_shots(self):
        clip = Clip()
        film = Movie(clip, first=2)
        for _ in range(2):
            with film.shot(Box((0, 0, 10, 10), "#FFFFFF")) as shot:
                shot.say("你好", "nǐ hǎo", by=shot.actor())
        for (frame, sound, _), track in zip(clip.cues, clip.tracks, strict=True):
            self.assertTrue(track.first < frame < frame + sound.frames < track.last)
        self.assertGreater(clip.tracks[0].last, clip.tracks[1].first)
        self.assertEqual(clip.frames, film.end)
