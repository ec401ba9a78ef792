"""The word test. All of it is in the library, under names that end alike."""

from tools.content.curriculum import courses
from tools.content.scene import Clip, symbol

SEA = "#2FA7D8"


def part(name: str, *arguments):
    """Decorates the maker of the word test's symbol `name`."""
    return symbol(f"$_{name}_examinationModule", *arguments)


def every_word(look) -> Clip:
    """A clip with look(word) on a frame for each word, labelled word_<course>_<word> from 0."""
    clip = Clip()
    words = [(course, word) for course in courses() for word in course.words]
    for frame, (course, word) in enumerate(words, 1):
        clip.label(f"word_{course.number - 1}_{word.number - 1}", frame)
    return clip.add_frames(look(word) for _, word in words)
