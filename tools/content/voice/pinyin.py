"""The syllables of Mandarin, and their spellings in pinyin and zhuyin."""

import unicodedata
from dataclasses import dataclass

from ..errors import ContentError

NEUTRAL = 5
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}

# Finals are written in full (iou, uei, uen, ü), and the buzzed vowel of zhi and si is empty.
_PALATAL = "i ia ie iao iou ian in iang ing iong ü üe üan ün"
_VELAR = "a e ai ei ao ou an en ang eng ong u ua uo uai uei uan uen uang"
_DENTAL = "- a e ai ao ou an en ang eng ong u uo uei uan uen"
_FINALS_AFTER = {
    "": f"a o e ai ei ao ou an en ang eng er io u ua uo uai uei uan uen uang ueng {_PALATAL}",
    "b": "a o ai ei ao an en ang eng i ie iao ian in ing u",
    "p": "a o ai ei ao ou an en ang eng i ie iao ian in ing u",
    "m": "a o e ai ei ao ou an en ang eng i ie iao iou ian in ing u",
    "f": "a o ei ou an en ang eng u",
    "d": "a e ai ei ao ou an en ang eng ong i ia ie iao iou ian ing u uo uei uan uen",
    "t": "a e ai ei ao ou an ang eng ong i ie iao ian ing u uo uei uan uen",
    "n": "a e ai ei ao ou an en ang eng ong i ie iao iou ian in iang ing u uo uan uen ü üe",
    "l": "a o e ai ei ao ou an ang eng ong i ia ie iao iou ian in iang ing u uo uan uen ü üe",
    **dict.fromkeys(("g", "k", "h"), _VELAR),
    **dict.fromkeys(("j", "q", "x"), _PALATAL),
    "zh": f"- {_VELAR}",
    "ch": f"- {_VELAR}".replace(" ei", ""),
    "sh": f"- {_VELAR}".replace(" ong", ""),
    "r": "- e ao ou an en ang eng ong u ua uo uei uan uen",
    "z": f"{_DENTAL} ei",
    **dict.fromkeys(("c", "s"), _DENTAL),
}
_ZHUYIN_INITIALS = dict(zip(_FINALS_AFTER, ["", *"ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ"]))
_ZHUYIN_MEDIALS = {"i": "ㄧ", "u": "ㄨ", "ü": "ㄩ"}
_ZHUYIN_RHYMES = dict(zip("a o e ai ei ao ou an en ang eng er".split(), "ㄚㄛㄜㄞㄟㄠㄡㄢㄣㄤㄥㄦ"))
_ZHUYIN_IRREGULAR = {
    "ie": "ㄧㄝ",
    "üe": "ㄩㄝ",
    "in": "ㄧㄣ",
    "ün": "ㄩㄣ",
    "ing": "ㄧㄥ",
    "ong": "ㄨㄥ",
    "iong": "ㄩㄥ",
}
_SHORTENED = {"iou": "iu", "uei": "ui", "uen": "un", "": "i"}


@dataclass(frozen=True)
class Syllable:
    initial: str
    final: str
    tone: int  # 1 to 4, or NEUTRAL

    @property
    def letters(self) -> str:
        """Its pinyin without the tone mark."""
        initial, final = self.initial, self.final
        if initial:
            final = _SHORTENED.get(final, final)
            return initial + (final.replace("ü", "u") if initial in "jqx" else final)
        if final in ("i", "in", "ing", "u"):
            return ("w" if final == "u" else "y") + final
        return {"i": "y", "u": "w", "ü": "yu"}.get(final[0], final[0]) + final[1:]

    @property
    def zhuyin(self) -> str:
        """Its zhuyin without the tone mark."""
        medial = _ZHUYIN_MEDIALS.get(self.final[:1], "")
        regular = medial + _ZHUYIN_RHYMES.get(self.final[len(medial) :], "")
        return _ZHUYIN_INITIALS[self.initial] + _ZHUYIN_IRREGULAR.get(self.final, regular)


TONELESS = [
    Syllable(initial, final.strip("-"), NEUTRAL)
    for initial, finals in _FINALS_AFTER.items()
    for final in finals.split()
]
_BY_LETTERS = {syllable.letters: syllable for syllable in TONELESS}


def parse(spelling: str) -> Syllable:
    """Reads one syllable such as "lǜ". With no tone mark it is neutral."""
    signs = unicodedata.normalize("NFD", spelling.lower())
    tones = [TONE_MARKS[sign] for sign in signs if sign in TONE_MARKS]
    letters = unicodedata.normalize("NFC", "".join(s for s in signs if s not in TONE_MARKS))
    if letters not in _BY_LETTERS or len(tones) > 1:
        raise ContentError(f'"{spelling}" is not a syllable of Mandarin')
    found = _BY_LETTERS[letters]
    return Syllable(found.initial, found.final, tones[0] if tones else NEUTRAL)
