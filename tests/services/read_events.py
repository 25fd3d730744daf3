"""Reads analytics.jsonl with Python's own json module, one object a line, and prints each
event as "name" or "name <parameters as compact JSON>", so a test can compare what an
independent parser reads with what was sent."""
import json
import sys

with open(sys.argv[1], encoding="utf-8") as events:
    for number, line in enumerate(events, 1):
        event = json.loads(line)
        assert set(event) == {"event", "parameters"}, f"line {number}: members {sorted(event)}"
        parameters = event["parameters"]
        assert parameters is None or isinstance(parameters, dict), f"line {number}: parameters {parameters!r}"
        text = "" if parameters is None else " " + json.dumps(parameters, separators=(",", ":"), ensure_ascii=False)
        print(event["event"] + text)
