"""The colours of the app."""

INK = "#4A3222"
PAPER = "#FFF8E7"
WOOD = "#C98B4E"
GO = "#FF9F2E"  # start, go on, listen
LEAVE = "#4DB3F0"  # back, menu, close
TOOL = "#6DBE45"  # help, replay, yes
REWARD = "#FF7F9E"
SHINE = "#FFD447"

WHITE = "#FFFFFF"
RED = "#E8503F"
PURPLE = "#A583E0"
TEAL = "#3CC4B4"
GREY = "#B9B2A8"  # locked things
BOARD = "#2F6B55"
SKIN = "#FFDDB8"
FAINT = "#E6DFD0"  # a character that is still to be written
PINYIN = "#7D6A58"
ACCENT = "#D9480F"  # the character that is being taught or read
HIGHLIGHT = "#FFE79A"

CHEERFUL = (GO, TOOL, REWARD, LEAVE, PURPLE, SHINE)  # for rows of cards, bunting and confetti


def mix(color: str, other: str, amount: float) -> str:
    """The colour that lies `amount` of the way to `other`."""
    pairs = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex().upper()


def tint(color: str, amount: float = 0.3) -> str:
    return mix(color, WHITE, amount)


def shade(color: str, amount: float = 0.22) -> str:
    """Darker and a little warmer, since black would muddy it."""
    return mix(color, "#3A1A10", amount)
