#!/usr/bin/env python3
"""Checks the shape of src/ that a reader relies on: no generated names, and no window that
includes another window's header. Prints every place it finds; exits 1 when there is any."""

import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"

# A widget type followed by a number, a form class, a handler named after a control or a
# caption, or a menu item named from its caption with a number appended.
generated = re.compile(
    r"\b(?:TForm\w*|Tform\w*"
    r"|(?:Button|Memo|Edit|Label|ListBox|ComboBox|CheckBox|Checkbox|RadioGroup|RadioButton"
    r"|SpeedButton|StringGrid|Grid|Timer|BitBtn|PieSeries|BarSeries|Series|Chart|MainMenu"
    r"|PopupMenu|Panel|GroupBox|Image|Shape|Bevel|ScrollBar|StatusBar|PageControl|TabSheet"
    r"|DBGrid|DataSource|Table)\d+\w*"
    r"|\w+\d+Click|[A-Z]\w*Click|[a-z]+Click|FormCreate|FormShow|FormClose)\b"
)
window_header = re.compile(r'#include "ui/\w+/(\w+Window)\.h"')

problems = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    text = path.read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), 1):
        for match in generated.finditer(line):
            problems.append(f"{path}:{number}: generated name {match.group(0)}")
    # A window is a class the program makes by its WindowId; the main window and the
    # registry that makes the windows are the ones allowed to know them.
    if "static constexpr WindowId kId" in text or path.stem == "MainWindow":
        for match in window_header.finditer(text):
            header = root / "ui" / match.group(0).split('"')[1][3:]
            if header.stem != path.stem and header.exists() and \
                    "static constexpr WindowId kId" in header.read_text(encoding="utf-8"):
                problems.append(f"{path}: includes the window header {header.name}")

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
