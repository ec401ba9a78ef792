"""Toy 11: a cook, a firefighter and a farmer, with three jobs each."""

from dataclasses import dataclass

from content.kit import backdrops, cast, motions, svg, ui
from content.kit.backdrops import furniture
from content.kit.palette import GO, LEAVE, RED, TOOL, WHITE, WOOD, shade, tint
from tools.content.music import effect
from tools.content.scene import Art, Box, Clip, picture
from tools.content.voice import say

from . import costumes
from .frame import burst, float_off, guide, toy
from .props import watering_can

_XS, _FLOOR = (180, 512, 844), 660
_WORKER_AT, _WORKER_SCALE = (-52, 8), 0.86
_THING_AT = (88, -84)
_DONE, _FRAMES = 52, 100


@dataclass(frozen=True)
class Job:
    """A tool sends bits flying to a thing, which turns from `before` into `after`."""

    tool: str
    bits: str
    before: str
    after: str
    sound: str
    text: str
    pinyin: str


_CAN = "watering-can"
_COOKING = (
    Job("spoon", "fire", "egg", "cooking", "rain", "鸡蛋煎好了！", "jī dàn jiān hǎo le"),
    Job("salt", "puff", "rice-sack", "steamed-buns", "rattle", "包子蒸好了！", "bāo zi zhēng hǎo le"),
    Job("spoon", "strawberry", "bowl-with-spoon", "birthday-cake", "wobble", "蛋糕做好了！", "dàn gāo zuò hǎo le"),
)  # fmt: skip
_RESCUING = (
    Job("ladder", "red-heart", "crying-cat", "smiling-cat-with-heart-eyes", "footsteps", "小猫得救了！", "xiǎo māo dé jiù le"),
    Job("fire-extinguisher", "droplet", "fire", "house-with-garden", "wind", "火灭了！", "huǒ miè le"),
    Job("sponge", "bubbles", "foam", "fire-engine", "squeak", "消防车洗干净了！", "xiāo fáng chē xǐ gān jìng le"),
)  # fmt: skip
_FARMING = (
    Job(_CAN, "droplet", "seedling", "sheaf-of-rice", "pour", "稻子熟了！", "dào zi shú le"),
    Job("basket", "leaf-fluttering-in-wind", "herb", "vegetable-basket", "rustle", "蔬菜丰收了！", "shū cài fēng shōu le"),
    Job("ear-of-corn", "red-heart", "egg", "hatching-chick", "chirp", "小鸡出来了！", "xiǎo jī chū lái le"),
)  # fmt: skip


def _stall(color: str, jobs) -> Art:
    stripes = [
        svg.path(f"M{x} -450h52v56a26 24 0 0 1 -52 0Z", WHITE if index % 2 else color)
        for index, x in enumerate(range(-156, 156, 52))
    ]
    return svg.art(
        (-160, -466, 320, 510),
        svg.rect(-146, -440, 292, 450, tint(color, 0.8), stroke=WOOD, stroke_width=10),
        svg.rect(-156, -14, 312, 54, tint(WOOD), 14),
        svg.group(furniture.shelf(0, 0, *(job.after for job in jobs)), at=(24, -308), scale=0.82),
        stripes,
        svg.rect(-160, -464, 320, 22, shade(color), 10),
        svg.line("M52 -74V-4M124 -74V-4", shade(WOOD), 11),
        svg.rect(32, -86, 112, 16, WOOD, 7),
    )


def _work(who, job: Job) -> Clip:
    tool = (
        svg.sized(0.8, 112, watering_can(LEAVE))
        if job.tool == _CAN
        else picture(job.tool, 84, (0.4, 0.7))
    )
    line = say(job.text, job.pinyin)
    actor = cast.Actor(who).hold("right", tool, last=_DONE).pose(8, right=100, turn=1, face="glad")
    for frame in range(14, _DONE - 6, 12):
        actor.pose(frame, right=124, right_prop=-8, body=-2)
        actor.pose(frame + 6, right=96, right_prop=30, body=4)
    actor.do("cheering", _DONE, _FRAMES - 10).rest(_FRAMES, "happy").say(line, _DONE + 8)

    clip = Clip(frames=_FRAMES)
    clip.narrate(line, _DONE + 8)
    figure = actor.clip(clip.frames)
    clip.add(figure, at=_WORKER_AT, scale=_WORKER_SCALE, sync=True)
    wobble = motions.pop(1) + motions.sway(7, 14, 10, 3) + motions.vanish(_DONE - 8)
    clip.add(picture(job.before, 96, (0.5, 0.95)), at=_THING_AT, last=_DONE, motion=wobble)
    clip.add(
        picture(job.after, 120, (0.5, 0.95)), at=_THING_AT, first=_DONE, motion=motions.pop(_DONE)
    )
    for index in range(6):
        float_off(
            clip, picture(job.bits, 36), (54, -230), (14 + index * 23 % 56, 80), 10 + 5 * index, 12
        )
    burst(clip, (_THING_AT[0], _THING_AT[1] - 60), _DONE, 90)
    return clip.effect(effect(job.sound), 10).effect(effect("star"), _DONE)


def _worker(who, sign: Art, jobs) -> Clip:
    clip = Clip(button=True).stop(1)
    clip.add(Box((-156, -530, 312, 570)))
    clip.add(cast.waving(who), at=_WORKER_AT, scale=_WORKER_SCALE, last=1)
    clip.add(picture(jobs[0].before, 96, (0.5, 0.95)), at=_THING_AT, last=1)
    for number, job in enumerate(jobs, 1):
        work, first = _work(who, job), clip.frames + 1
        last = first + work.frames - 1
        clip.label(f"action{number}", first).label(f"stop{number}", last)
        clip.add(work, first=first, last=last, sync=True, decor=True)
    # A sign of its own for the jobs starts swinging anew when one of them begins.
    for span in (dict(last=1), dict(first=2)):
        clip.add(motions.swaying(sign, 8, 48), name="mc", at=(0, -480), **span)
    return clip


@toy(11, backdrops.street)
def workers(root):
    trades = (
        (costumes.COOK, "fork-and-knife-with-plate", GO, _COOKING),
        (costumes.FIREFIGHTER, "fire-engine", RED, _RESCUING),
        (costumes.FARMER, "tractor", TOOL, _FARMING),
    )
    for x, (_, _, color, jobs) in zip(_XS, trades):
        root.add(_stall(color, jobs), at=(x, _FLOOR), decor=True)
    for number, (x, (who, sign, color, jobs)) in enumerate(zip(_XS, trades), 1):
        worker = _worker(who, ui.disc(sign, 108, tint(color, 0.5)), jobs)
        root.add(worker, name=f"click_mc{number}", at=(x, _FLOOR))
    return guide(
        "他们在忙什么？一个一个点点看！",
        "tā men zài máng shén me yí gè yí gè diǎn dian kàn",
        taps=[(x - 50, 520) for x in _XS],
    )
