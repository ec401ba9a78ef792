"""Pictures by name, and the notation of our own drawings."""

import re
import tempfile
import unittest
from collections import defaultdict
from pathlib import Path
from unittest import mock
from xml.etree import ElementTree

from tools.content import curriculum, drawings, pictures
from tools.content.errors import ContentError


def curriculum_pictures() -> set[str]:
    names = set()
    for course in curriculum.courses():
        terms = [term for word in course.words for term in word.terms]
        names |= {course.cover, *(t.picture for t in (*course.words, *course.book_words, *terms))}
    return names


def drawn(source: str) -> str:
    """The picture "a" of a file of drawings."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "test.art").write_text(source)
        ours = drawings.read_folder(Path(folder))
    with mock.patch.object(pictures, "_drawings", return_value=ours):
        return pictures.svg.__wrapped__("a")


class PicturesTest(unittest.TestCase):
    def test_each_picture_of_the_curriculum_shows_one_word(self):
        """A child matches a picture to a word, so two words may not share one."""
        shown = defaultdict(set)
        for course in curriculum.courses():
            for word in course.words:
                shown[word.picture].add(word.phrase.text)
                for term in word.terms:
                    shown[term.picture].add(term.text)
            for book_word in course.book_words:
                shown[book_word.picture].add(book_word.text)
        self.assertEqual({name: words for name, words in shown.items() if len(words) > 1}, {})

    def test_every_picture_of_the_curriculum_is_whole_and_has_no_clashing_ids(self):
        for name in curriculum_pictures():
            with self.subTest(name):
                svg = pictures.svg(name)
                ids = [e.get("id") for e in ElementTree.fromstring(svg).iter() if e.get("id")]
                self.assertEqual(len(ids), len(set(ids)))
                self.assertLessEqual(set(re.findall(r'(?:url\(|href=")#([^)"]+)', svg)), set(ids))

    def test_an_alias_or_an_icon_of_another_size_fills_the_square(self):
        noto = {
            "icons": {"wide": {"body": "<g/>", "width": 64, "height": 32}},
            "aliases": {"broad": {"parent": "wide"}},
        }
        with mock.patch.object(pictures, "_noto", return_value=noto):
            self.assertRegex(drawn("a: broad"), r'"scale\(2\) translate\(-?0 16\)"><g/>')

    def test_a_faulty_drawing_is_refused_with_its_place(self):
        for source, complaint in (
            ("a: b\nb: rose; no-such-thing", "test.art:2: no picture is named 'no-such-thing'"),
            ("a: b\nb: a", "test.art:2: 'a' is placed inside itself"),
            ("a: rose\na: tulip", "test.art:2: 'a' is already drawn at test.art:1"),
            ("a: rose\ntulip", "test.art:2: expected a name"),
            ("a: rose 10 20", "test.art:1: cannot read"),
            ("a: oval mauve 1 2 3", "test.art:1: cannot read"),
            ("a: line red M0 0H9", "test.art:1: cannot read"),
        ):
            with self.subTest(source), self.assertRaisesRegex(ContentError, complaint):
                drawn(source)
