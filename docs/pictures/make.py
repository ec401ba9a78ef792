"""Takes the README's pictures with glyphora-drive: python3 docs/pictures/make.py, after make build."""

import json
import subprocess
import tempfile
from pathlib import Path

HERE = Path(__file__).parent
DRIVE = HERE.parent.parent / "build/release/glyphora-drive"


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


class Drive:
    def __init__(self, data: Path):
        command = [DRIVE, "--data-dir", data, "--size", "1024x576"]
        self.process = subprocess.Popen(
            command,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )

    def ask(self, command: str) -> dict:
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert not answer["errors"], answer
        return answer

    def tap(self, *names: str) -> None:
        for name in names:
            for _ in range(300):
                found = [
                    t for t in self.ask("targets")["targets"] if t["path"].endswith("/" + name)
                ]
                if found:
                    self.ask(f"tap {found[0]['x']} {found[0]['y']}")
                    break
                self.ask("tick 10")
            else:
                raise AssertionError(f"{name} never comes")

    def shot(self, name: str, ticks: int) -> None:
        self.ask(f"tick {ticks}")
        self.ask(f"shot {HERE / name}.png")


with tempfile.TemporaryDirectory() as data:
    (Path(data) / "QuillmereCoursTest55555Data.json").write_text(json.dumps(progress(3)))
    app = Drive(Path(data))
    app.tap("start_mc")
    app.shot("courses", 150)
    app.tap("course_0_mcs")
    app.shot("book", 400)
    app.tap("menu_btn", "word_mc", "word_1_mc")
    app.shot("classroom", 70)
    app.tap("menu_btn", "game_mc")
    app.shot("game", 1000)
    app.ask("key back")
    app.tap("yes_btn", "word_btn", "course_2_select")
    app.shot("library", 50)
    app.tap("close_btn", "examination_btn", "classItem2", "finishChosen_btn")
    app.shot("word-test", 400)
    app.tap("back_btn", "yes_btn", "quit_btn", "yes_btn", "reward_btn")
    app.shot("reward-room", 300)
