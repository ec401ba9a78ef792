"""Builds the content folder: every stale scene module, its jobs side by side."""

import importlib
import json
import multiprocessing
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import curriculum, fonts, notices, sources
from .errors import ContentError
from .paths import CONTENT, ROOT
from .scene.registry import JOBS
from .scene.writer import Output, digest
from .sound import Sound


def _explain(error: Exception) -> str:
    """The fault, behind the last line of content that led to it."""
    if not isinstance(error, ContentError):
        return "".join(traceback.format_exception(error)[-4:]).strip()
    steps = traceback.extract_tb(error.__traceback__)
    ours = [step for step in steps if Path(step.filename).is_relative_to(CONTENT)]
    scenes = [step for step in ours if "scenes" in Path(step.filename).parts]
    places = [f"{Path(s.filename).relative_to(ROOT)}:{s.lineno}: " for s in (scenes or ours)[-1:]]
    return "".join(places) + str(error)


def _run(index: int, folder: Path) -> dict:
    job, output = JOBS[index], Output(folder)
    try:
        made = job.make()
        if job.is_scene:
            entry = {"scene": output.scene(f"{job.name}.scene", made)}
        elif isinstance(made, Sound):
            entry = {"sound": output.sound(made)}
        else:
            entry = {"clip": output.scene(f"library/{digest(job.name)}.scene", made)}
    except Exception as error:
        return {"error": f"{job.name}: {_explain(error)}"}
    return {"name": job.name, "entry": entry, "files": sorted(output.files)}


def _show_progress(done: int, total: int) -> None:
    if sys.stdout.isatty():
        print(f"\rcontent: {done} of {total}", end="\n" if done == total else "", flush=True)
    elif done * 10 // total != (done - 1) * 10 // total:
        print(f"content: {done} of {total}", flush=True)


def _make(modules: list[str], folder: Path, errors: list[str]) -> dict[str, list[dict]]:
    """Runs the modules' jobs, and returns the results of each module that had no fault."""
    results = {}
    for module in modules:
        try:
            importlib.import_module(module)
            results[module] = []
        except Exception as error:
            errors.append(f"{module}: {_explain(error)}")
    indexes = [index for index, job in enumerate(JOBS) if job.module in results]
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        outcomes = pool.map(_run, indexes, [folder] * len(indexes))
        for done, (index, outcome) in enumerate(zip(indexes, outcomes), 1):
            results[JOBS[index].module].append(outcome)
            errors += [outcome["error"]] if "error" in outcome else []
            _show_progress(done, len(indexes))
    return {name: made for name, made in results.items() if all("entry" in m for m in made)}


def _write_index(modules: dict[str, dict], output: Output, errors: list[str]) -> None:
    owners, symbols = {}, {}
    for module, built in modules.items():
        for made in built["made"]:
            name = made["name"]
            if name in owners:
                errors.append(f"{module}: {name!r} is repeated; {owners[name]} makes it too")
            owners[name] = module
            output.files.update(made["files"])
            if "scene" not in made["entry"]:
                symbols[name] = made["entry"]
    output.write("library.json", json.dumps(symbols, ensure_ascii=False, indent=0).encode())


def _copy_outside_files(output: Output) -> None:
    copies = {f"fonts/{font.name}": font for font in fonts.ALL}
    copies |= {f"notices/{name}": path for name, path in notices.FILES.items()}
    for name, path in copies.items():
        output.write(name, path.read_bytes())


def _listing(folder: Path) -> set[str]:
    return {str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()}


def build(folder: Path) -> list[str]:
    """Brings `folder` up to date, and returns the faults found."""
    ledger_path = folder.with_name(folder.name + "-ledger.json")
    ledger = json.loads(ledger_path.read_text()) if ledger_path.exists() else {}
    present, fingerprint = _listing(folder), sources.fingerprint()
    if ledger.get("fingerprint") == fingerprint and present.issuperset(ledger["files"]):
        return []
    try:
        curriculum.courses()
    except ContentError as error:
        return [str(error)]  # said once, though every scene that reads the courses would say it

    wanted = sources.module_fingerprints()
    modules = {
        name: built
        for name, built in ledger.get("modules", {}).items()
        if built["fingerprint"] == wanted.get(name)
        and all(present.issuperset(made["files"]) for made in built["made"])
    }
    errors = []
    for name, made in _make(
        [name for name in wanted if name not in modules], folder, errors
    ).items():
        modules[name] = {"fingerprint": wanted[name], "made": made}

    output = Output(folder)
    _write_index(modules, output, errors)
    _copy_outside_files(output)
    if not errors:
        for name in _listing(folder) - output.files:
            (folder / name).unlink()
    ledger = dict(fingerprint=None if errors else fingerprint, files=sorted(output.files))
    ledger_path.write_text(json.dumps(ledger | {"modules": modules}))
    return errors
