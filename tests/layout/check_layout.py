#!/usr/bin/env python3
"""Checks the include graph of src/: no folder includes a folder that includes it back
(directly or through others), no file outside a views/ folder includes a widget header, and
no subsystem view (a views/ folder outside app/) and no shared control (ui/) includes anything
of app/: they reach the frame and the document through the interfaces in ui/.

Usage: check_layout.py SRC_DIR   (exit 1 and a report of each fault when the layout is broken)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
WIDGET_HEADERS = re.compile(r'^(QtWidgets/|QtPrintSupport/|Q(Widget|Dialog|MainWindow|Application|'
                            r'AbstractButton|PushButton|Label|LineEdit|ComboBox|TreeWidget|TableView|'
                            r'MessageBox|Menu|MenuBar|ToolBar|StatusBar|DockWidget|TabWidget|'
                            r'HeaderView|Layout|BoxLayout|GridLayout|FormLayout|StyledItemDelegate|'
                            r'Printer|PrintDialog|PrintPreviewDialog|ProgressDialog|Frame|ScrollArea|'
                            r'GraphicsView|SpinBox|DoubleSpinBox|CheckBox|RadioButton|GroupBox|'
                            r'TextEdit|PlainTextEdit|ListWidget|TableWidget|TreeView|ListView|'
                            r'AbstractItemView|Splitter|StackedWidget|ToolButton|Action|FileDialog|'
                            r'InputDialog|ColorDialog|SplashScreen|ProgressBar|Slider|DateEdit)\b)')


def folder_of(path, src):
    return os.path.relpath(os.path.dirname(path), src)


def collect(src):
    edges = {}
    faults = []
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            here = folder_of(path, src)
            in_views = '/views' in '/' + here or here == 'views'
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            below_app = here != 'app' and not here.startswith('app/') and (in_views or here.split('/')[0] == 'ui')
            for inc in INCLUDE.findall(text):
                if below_app and inc.startswith('app/'):
                    faults.append(f'{os.path.relpath(path, src)}: includes "{inc}" of app/ from below the frame')
                target = os.path.join(src, inc)
                if os.path.isfile(target):
                    there = os.path.dirname(inc) or '.'
                    if there != here:
                        edges.setdefault(here, {}).setdefault(there, os.path.relpath(path, src))
                elif not in_views and WIDGET_HEADERS.match(inc):
                    faults.append(f'{os.path.relpath(path, src)}: widget header <{inc}> outside views/')
                elif not in_views and '/views/' in '/' + inc:
                    faults.append(f'{os.path.relpath(path, src)}: includes a view "{inc}" outside views/')
    return edges, faults


def cycles(edges):
    found = []
    for start in sorted(edges):
        stack = [(start, [start])]
        seen = set()
        while stack:
            node, trail = stack.pop()
            for nxt in sorted(edges.get(node, {})):
                if nxt == start:
                    found.append(trail + [start])
                elif nxt not in seen:
                    seen.add(nxt)
                    stack.append((nxt, trail + [nxt]))
    unique = {}
    for c in found:
        key = frozenset(c)
        if key not in unique or len(c) < len(unique[key]):
            unique[key] = c
    return list(unique.values())


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else 'src'
    edges, faults = collect(src)
    for c in cycles(edges):
        steps = [f'{a} -> {b} ({edges[a][b]})' for a, b in zip(c, c[1:])]
        faults.append('include cycle: ' + '; '.join(steps))
    for f in faults:
        print(f)
    print(f'{len(faults)} layout faults' if faults else 'layout ok')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
