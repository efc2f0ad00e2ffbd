"""The test menus of each program, read from its own menu resource, and the
script lines that run a part of its suite through them (--only=NAME).

A NAME is a menu title ("Lines": the menu's All item, or each of its items
when it has none) or an item ("Wide Lines"), as the menus show them (without
the mnemonic mark); an item that two menus share ("All") is given with its
menu, "Lines/All". The Options and Help menus hold no tests."""
import os
import re

from .identity import REPO

SOURCES = {"bench": "bench/resources/resources.cpp", "tallix": "tallix/resources/menus.cpp"}
NOT_TESTS = {"Options", "Help=F1"}

_ENTRY = re.compile(r'\b(Popup|Submenu|Item)\("((?:[^"\\]|\\.)*)"')


class OnlyError(Exception):
    pass


def _plain(text):
    return text.replace("&", "").replace("~", "").split("\t")[0]


def test_menus(program):
    """[(title, [item, ...])] of the program's test menus, in menu order."""
    path = os.path.join(REPO, SOURCES[program])
    with open(path, encoding="utf-8") as f:
        text = f.read()
    menus = []
    for kind, raw in _ENTRY.findall(text):
        name = _plain(raw)
        if kind in ("Popup", "Submenu"):
            menus.append((name, []))
        elif menus:
            menus[-1][1].append(name)
    return [(t, items) for t, items in menus if t not in NOT_TESTS]


def resolve(program, names):
    """The (title, item) menu commands that run the named parts, in menu
    order without repeats, and the names this program does not have."""
    menus = test_menus(program)
    chosen, unknown = set(), []
    for name in names:
        found = []
        title, _, item = name.partition("/")
        for t, items in menus:
            if t == name:
                found += [(t, "All")] if "All" in items else [(t, i) for i in items]
            elif name in items and name != "All":
                found.append((t, name))
            elif t == title and item in items:
                found.append((t, item))
        if not found:
            unknown.append(name)
        chosen.update(found)
    # A menu's All runs its items already: an item chosen besides it would run twice.
    alls = {t for t, i in chosen if i == "All"}
    chosen = {(t, i) for t, i in chosen if i == "All" or t not in alls}
    order = [(t, i) for t, items in menus for i in items]
    return [c for c in order if c in chosen], unknown


def script_lines(commands):
    return "".join(f'menu "{t}" "{i}"\nwait idle\n' for t, i in commands)


def plan(programs, names):
    """{program: script lines} for the programs that have at least one of
    the names; OnlyError when a name is in none of them."""
    if not names or any(not n.strip() or '"' in n for n in names):
        raise OnlyError("--only needs menu names: --only='Lines,Wide Lines'")
    out, unknown_everywhere = {}, set(names)
    for p in programs:
        if p not in SOURCES:
            continue
        commands, unknown = resolve(p, names)
        unknown_everywhere &= set(unknown)
        if commands:
            out[p] = script_lines(commands)
    if "All" in unknown_everywhere:
        raise OnlyError("--only: 'All' is an item of every menu that has one: name it with"
                        " its menu, as Text/All")
    if unknown_everywhere:
        known = "; ".join(f"{p}: " + ", ".join(t for t, _ in test_menus(p))
                          for p in programs if p in SOURCES)
        raise OnlyError(f"--only: no menu or item {sorted(unknown_everywhere)[0]!r}"
                        f" (the menus are {known}, each with its items)")
    return out


def expected_tests(program, names):
    """The tests (menu items) a run of the named parts measures."""
    menus = dict(test_menus(program))
    out = []
    for title, item in resolve(program, names)[0]:
        out += [i for i in menus[title] if i != "All"] if item == "All" else [item]
    return out
