"""Controls, panels, words and celebrations. Everything is centred on its origin."""

from .buttons import captioned, disc, horn, icon, pill, round_button
from .effects import confetti, halo, lock, medal, ripple, sparkles, star, twinkles
from .hand import Hand, hand, tapping_hand
from .panels import blackboard, bubble, card, dialog, dimmer, panel, plate
from .sentence import Sentence, SentenceBar, split_lines
from .words import badge, digits, grid, title, word_tile
