"""The title and the cover of each story."""

from dataclasses import dataclass

from content.kit import svg
from content.kit.palette import CHEERFUL, INK, PAPER, WHITE, shade, tint
from tools.content.scene import Clip, Text

_DAY, _DUSK, _NIGHT = ("#8FD3F8", "#8FD063"), ("#FFC58F", "#A9C65A"), ("#6E72C4", "#4F9A86")
_ROOM, _SEA, _SNOW = ("#FFE9CF", "#E8BC82"), ("#4FC3E8", "#F3DFA8"), ("#B5CDF0", WHITE)


@dataclass(frozen=True)
class Cover:
    title: str
    pinyin: str
    hero: str  # the names of two pictures
    prop: str
    setting: tuple[str, str]  # the colours of sky and ground


COVERS = (
    Cover("甜甜的礼物", "tián tián de lǐ wù", "honeybee", "honey-pot", _DAY),
    Cover("毛毛虫找窝", "máo mao chóng zhǎo wō", "bug", "empty-nest", _DUSK),
    Cover("小猴的鼓", "xiǎo hóu de gǔ", "monkey", "drum", _NIGHT),
    Cover("眼镜在哪里", "yǎn jìng zài nǎ lǐ", "kid-head", "round-glasses", _ROOM),
    Cover("面包跑了", "miàn bāo pǎo le", "round-bun", "glass-of-milk", _DAY),
    Cover("小鸟喝水", "xiǎo niǎo hē shuǐ", "bird", "tall-bottle", _DUSK),
    Cover("这是谁的蛋", "zhè shì shéi de dàn", "dog", "big-egg", _DAY),
    Cover("小猪洗澡", "xiǎo zhū xǐ zǎo", "muddy-pig", "bubbles", _SEA),
    Cover("去看奶奶", "qù kàn nǎi nai", "locomotive", "sailboat", _DUSK),
    Cover("小兔上学", "xiǎo tù shàng xué", "rabbit", "kindergarten", _DAY),
    Cover("停电了", "tíng diàn le", "house-with-garden", "light-bulb", _NIGHT),
    Cover("搬石头", "bān shí tou", "tiger", "rock", _DAY),
    Cover("海底的宝贝", "hǎi dǐ de bǎo bèi", "turtle", "starfish", _SEA),
    Cover("企鹅生病了", "qǐ é shēng bìng le", "penguin", "medicine-chest", _SNOW),
    Cover("小栎的伞", "xiǎo lì de sǎn", "umbrella", "rain-boots", _SNOW),
)


def book(number: int, scale: float = 1) -> Clip:
    """A closed picture book, 150 by 168, about its middle."""
    cover, color = COVERS[number - 1], CHEERFUL[(number - 1) % 4]
    sky, ground = cover.setting
    window = (-56, -74, 120, 112)
    painting = [
        svg.rect(*window, svg.gradient(sky, tint(sky, 0.6))),
        svg.ellipse(10, 46, 110, 38, ground),
        svg.picture(cover.hero, 18, -22, 84),
        svg.picture(cover.prop, -30, 11, 50),
    ]
    look = svg.sized(
        scale,
        (-76, -84, 156, 170),
        svg.rect(-70, -79, 149, 164, shade(color, 0.3), 10),
        svg.rect(-70, -79, 146, 161, PAPER, 8),
        svg.rect(-75, -84, 147, 163, color, 10),
        svg.line("M-64 -82V77", shade(color, 0.18), 3),
        svg.clipped(svg.rect(*window, WHITE, 10), painting),
        svg.rect(-56, 43, 120, 30, PAPER, 9),
    )
    clip = Clip()
    clip.add(look)
    clip.add(Text(cover.title, 22 * scale, INK, bold=True), at=(4 * scale, 58 * scale))
    return clip
