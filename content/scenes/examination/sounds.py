"""What the word test says. Its characters and phrases are among the shared sounds."""

from tools.content.music import effect
from tools.content.voice import say

from . import part

LINES = {
    "notAllow_mp3": ("这一课还没学完，学完再来吧。", "zhè yí kè hái méi xué wán xué wán zài lái ba"),
    "lessWords_mp3": ("最少要选六个字，再选几个吧。", "zuì shǎo yào xuǎn liù gè zì zài xuǎn jǐ gè ba"),
    "extraWords_mp3": ("字太多了，最多选三十个。", "zì tài duō le zuì duō xuǎn sān shí gè"),
    "guide_mp3": (
        "先去学完一课，再来这里找小鱼，测一测你认识的字吧。",
        "xiān qù xué wán yí kè zài lái zhè lǐ zhǎo xiǎo yú cè yi cè nǐ rèn shi de zì ba",
    ),
    "showResult_mp3": ("你真棒！这些字，你都找到了！", "nǐ zhēn bàng zhè xiē zì nǐ dōu zhǎo dào le"),
    "wordTipsMp3": ("仔细听，哪条小鱼带着这个字？", "zǐ xì tīng nǎ tiáo xiǎo yú dài zhe zhè ge zì"),
    "wordsTipsMp3": ("仔细听，哪条小鱼带着这个词？", "zǐ xì tīng nǎ tiáo xiǎo yú dài zhe zhè ge cí"),
    "nextQuestion_level1_mp3": ("请找这个字。", "qǐng zhǎo zhè ge zì"),
    "nextQuestion_level2_mp3": ("请找这个词。", "qǐng zhǎo zhè ge cí"),
}
# These sound together with the word of the fish that is caught, so they say nothing.
EFFECTS = {
    "answerRightMp3": "right",
    "answerWrongMp3": "wrong",
    "stepPassed_mp3": "fanfare",
    "flying_mp3": "whoosh",
}

for name, line in LINES.items():
    part(name, *line)(say)
for name, sound in EFFECTS.items():
    part(name, sound)(effect)
