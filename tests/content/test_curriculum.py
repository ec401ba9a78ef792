"""The curriculum's loader and rules, and the C++ tables made from it."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from unittest import mock

from tools.content import build, curriculum, tables
from tools.content.errors import ContentError
from tools.content.paths import ROOT

# A course, a text and what replaces it to spoil the file, and the complaint after the file's name.
FAULTS = (
    (1, "[[pages]]", "[[pages", ": Expected"),
    (1, 'picture = "lotus-on-stem"', 'image = "lotus-on-stem"', ", word 1, term 2: needs 'picture'"),
    (1, '"hé huā"', '"héhuā"', ", word 1, term 2: 荷花 has 2 characters and 1 syllables"),
    (1, '"hé huā"', '"he2 huā"', ", word 1, term 2: 'he2' is not a syllable"),
    (1, '"hé huā"', '"hé huà"', ", word 1: 荷花 does not hold 花 read as huā"),
    (1, "荷花", "荷叶", ", word 1: 荷叶 does not hold 花"),
    (1, '"lotus-on-stem"', '"rose"', ", word 1: two terms or pictures are the same"),
    (1, '{ text = "蜜蜂", pinyin = "mì fēng" }', '{ text = "蜂王", pinyin = "fēng wáng" }',
     ", word 5: the phrase must hold 蜜"),
    (1, '"大树", "小河"', '"小河", "大树"', ", page 2: 大树 is not in the sentence"),
    (1, '"大树", "小河"', '"树", "小河"', ", page 2: must play"),
    (1, "animations = 12", "animations = 11", ", page 4: needs 12 animations"),
    (1, "躲进草丛", "躲进树丛", ", word 2: is not in the story"),
    (2, "东", "冬", ", word 2: must be 东"),
    (2, '"被窝", pinyin = "bèi wō" }', '"鸟窝", pinyin = "niǎo wō" }', ", word 5: 鸟 of 鸟窝 is in"),
    (2, '"被窝", pinyin = "bèi wō" }', '"小窝", pinyin = "xiǎo wō" }', ", word 5: 小 also completes"),
    (2, "dào dōng bian", "dào dōng biān", ", page 2: the sentence does not read 东边"),
    (3, '"singing"', '"violin"', ", words: two quiz pictures are the same"),
    (7, '["奶牛"]', '["奶瓶"]', ", page 2: 奶瓶 is no character, term or book word"),
    (7, '["奶牛"]', "[]", ", page 2: needs 1 to 7 tappable words"),
    (7, '{ words = ["奶牛"], animations = 2 },', "", ", pages: there must be 7"),
    (7, "猪", "花", ", word 6: 花 is also word 1 of course 1"),
    (7, "zhū", "huā", ", word 6: 猪 sounds like word 1 of course 1"),
    (7, "zhū", "mì", ", word 6: 猪 sounds like word 4 of course 1"),
    (9, '"骑马", pinyin = "qí mǎ" }', '"骑车", pinyin = "qí chē" }', ", word 8: the phrase 骑车 sounds"),
)  # fmt: skip

TABLE_READER = """
#include "services/curriculum/DataStringType.h"
#include <iostream>
int main() {
    using T = services::DataStringType;
    std::cout << T::learnArr[0][0][0] << ' ' << T::learnArr[14][7][2] << ' '
              << T::Word_frame_Arr[1][0] << ' ' << T::Word_frame_Arr[14][7] << ' '
              << T::Word_str_Arr[11][7] << ' ' << T::picbook_smallAnimationArr[0][3] << ' '
              << T::picbook_coursePicTotalArr[9].size() << ' '
              << T::picbook_coursePicTotalArr[1][3].size() << ' '
              << T::picbook_coursePicTotalArr[4][0][0];
}
"""


class CurriculumTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_tappable_word_knows_its_sound_and_its_place_among_the_punctuation(self):
        page = curriculum.course(1).pages[3]
        self.assertEqual(
            [page.text[slice(*word.span)] for word in page.words],
            ["蜜蜂", "小熊", "小兔", "小狗", "小猫", "松鼠", "甜"],
        )
        self.assertEqual(page.words[-1].sound, "$_mp3_course_word_1_8")
        self.assertEqual(page.sound, "$_mp3_picbooks_sentence_1_4")

    def test_course_numbers_do_not_wrap(self):
        for number in (0, 16):
            self.assertRaises(ContentError, curriculum.course, number)

    def test_a_fault_is_refused_with_its_place(self):
        shutil.copytree(curriculum.FOLDER, self.folder, dirs_exist_ok=True)
        for number, old, new, complaint in FAULTS:
            path = self.folder / f"course{number:02}.toml"
            sound = path.read_text(encoding="utf-8")
            path.write_text(sound.replace(old, new), encoding="utf-8")
            with self.subTest(complaint):
                with self.assertRaises(ContentError) as caught:
                    curriculum.load(self.folder)
                self.assertIn(path.name + complaint, str(caught.exception))
            path.write_text(sound, encoding="utf-8")

    def test_the_build_names_a_fault_of_the_curriculum_once_and_makes_nothing(self):
        shutil.copytree(curriculum.FOLDER, self.folder / "curriculum")
        path = self.folder / "curriculum" / "course09.toml"
        path.write_text(path.read_text(encoding="utf-8").replace("qí mǎ", "qí chē"), "utf-8")
        curriculum.courses.cache_clear()
        self.addCleanup(curriculum.courses.cache_clear)
        with mock.patch.object(curriculum, "FOLDER", self.folder / "curriculum"):
            faults = build.build(self.folder / "content")
        self.assertEqual(
            faults, ["course09.toml, word 8: the phrase 骑马 sounds like that of word 1 of course 9"]
        )
        self.assertFalse((self.folder / "content").exists())

    def test_the_tables_compile_to_what_the_courses_say(self):
        source, reader, program = (self.folder / n for n in ("tables.cpp", "main.cpp", "main"))
        tables.write(source)
        reader.write_text(TABLE_READER)
        compiler = ["c++", "-std=c++20", "-I", ROOT / "src"]
        subprocess.run([*compiler, source, reader, "-o", program], check=True)
        self.assertEqual(
            subprocess.check_output([program]).decode(),
            "1 24 9 120 林 12 9 2 $_mp3_picbooks_term_4_1",
        )

    def test_the_tables_are_written_only_when_they_change(self):
        path = self.folder / "tables.cpp"
        path.write_text("stale")
        tables.write(path)
        self.assertIn("learnArr", path.read_text(encoding="utf-8"))
        os.utime(path, (0, 0))
        tables.write(path)
        self.assertEqual(path.stat().st_mtime, 0)
