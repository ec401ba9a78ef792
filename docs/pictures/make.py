"""Takes the README's pictures with glyphora-drive: python3 docs/pictures/make.py, after make build."""

import json
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent.parent / "tests/process"))
from running import Drive  # noqa: E402


def progress(completed: int) -> dict:
    """A child who has finished the first courses, and seen the picture books' help."""
    parts = lambda done: {"book": done, "game": done, "read": done}
    return {
        "openCourseArr": [[n < completed, n < completed] for n in range(15)],
        "ModuleLock": [parts(n < completed) for n in range(15)],
        "wordStock": [[parts(n < completed) for _ in range(8)] for n in range(15)],
        "bookHelpArr": [n < completed for n in range(15)],
        "bgSoundState": 1,
        "courseLockState": completed,
        "newReward": False,
        "recordOpenArr": [False, 0],
        "recordTimer": -1,
    }


def shot(app: Drive, name: str, ticks: int) -> None:
    app.ask(f"tick {ticks}")
    app.ask(f"shot {HERE / name}.png")


with tempfile.TemporaryDirectory() as data:
    (Path(data) / "QuillmereCoursTest55555Data.json").write_text(json.dumps(progress(3)))
    app = Drive(Path(data), size="1024x576")
    app.tap("start_mc")
    shot(app, "courses", 150)
    app.tap("course_0_mcs")
    shot(app, "book", 400)
    app.tap("menu_btn", "word_mc", "word_1_mc")
    shot(app, "classroom", 70)
    app.tap("menu_btn", "game_mc")
    shot(app, "game", 1000)
    app.ask("key back")
    app.tap("yes_btn", "word_btn", "course_2_select")
    shot(app, "library", 50)
    app.tap("close_btn", "examination_btn", "classItem2", "finishChosen_btn")
    shot(app, "word-test", 400)
    app.tap("back_btn", "yes_btn", "quit_btn", "yes_btn", "reward_btn")
    shot(app, "reward-room", 300)
