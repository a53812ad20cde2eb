#!/usr/bin/env python3
"""Kills the real program around its saves, and checks what each next start finds.

Usage: kill_test.py PROGRAM ROUNDS, on an X display.
"""

import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LEVEL = 2


def wait_for(condition, what):
    deadline = time.monotonic() + 60
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"waited in vain for {what}")
        time.sleep(0.0002)


def unlock_level(data):
    folder = data / "Save" / "player_data"
    folder.mkdir(parents=True)
    numbers = {"keys": ["last_unlocked_level"], "values": [LEVEL]}
    record = {"stringIntSerializedDic": numbers, "fileIdx": 0, "fileName": "player_data"}
    (folder / "player_data_0.data").write_text(json.dumps(record))


def saved_money(data):
    """The money in the newest level save; every file of the ring must be whole."""
    files = sorted(data.glob("Save/level_data/*.data"), key=lambda file: file.stat().st_mtime_ns)
    numbers = [json.loads(file.read_text())["stringIntSerializedDic"] for file in files]
    return dict(zip(numbers[-1]["keys"], numbers[-1]["values"]))["money"] if numbers else 0


def play(program, data, play_time, kill_delay):
    """Starts the game, asks it to save and quit, and kills it that long after the save begins."""
    events, log = data / "analytics.jsonl", data / "log"
    events.unlink(missing_ok=True)
    with log.open("w") as output:
        environment = {**os.environ, "XDG_DATA_HOME": str(data.parent)}
        game = subprocess.Popen([program], env=environment, stderr=output)
    try:
        wait_for(lambda: events.exists() and events.read_text().endswith("\n"), "a level")
        assert json.loads(events.read_text())["level"] == LEVEL, "the unlocked level was lost"
        time.sleep(play_time)
        game.send_signal(signal.SIGTERM)
        wait_for(lambda: "Application paused" in log.read_text(), "the save")
        time.sleep(kill_delay)
    finally:
        game.kill()
        game.wait()
    assert "error" not in log.read_text(), log.read_text()


def main(program, rounds):
    random.seed(1)
    with tempfile.TemporaryDirectory() as home:
        data = Path(home) / "rillworks"
        unlock_level(data)
        play(program, data, play_time=3, kill_delay=1)
        money = saved_money(data)
        assert money > 0, "nothing was saved"
        cut_off = 0
        for _ in range(rounds):
            before = {file: file.stat().st_mtime_ns for file in data.glob("Save/*/*.data")}
            play(program, data, random.uniform(0, 0.3), random.uniform(0, 0.1) ** 2)
            cut_off += sum(file.stat().st_mtime_ns != at for file, at in before.items()) < 2
            # Nothing is ever spent, so a start from anything but the latest saves would show.
            assert saved_money(data) >= money, "progress was lost"
            money = saved_money(data)
        print(f"{rounds} kills, {cut_off} of them before both saves were written")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
