#!/usr/bin/env python3
"""The longest functions of the client's own code, by lines from signature to closing brace.

    tools/function_lengths.py [--top N] [--over LINES] [FOLDER...]

Reads every .cpp and .h under the folders (default: the game's layers, platform/, app/,
sandbox/ and tools/; never tests/, bench/ or fuzz/) and counts each function defined at the
file's top level, where this code base writes them: the signature starts in the first column and
the body ends at the next brace that closes it. Functions written inside a class body, and
lambdas, count as part of what holds them. Prints the longest first; with --over, exits 1 when
one is longer than LINES.
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT = ["core", "startup", "ui", "account", "boot", "equip", "hero", "battle", "campaign", "hub",
           "herocraft", "shop", "social", "pvp", "squad", "expedition", "minigame", "home", "preview",
           "platform", "app", "sandbox", "tools"]
NOT_A_FUNCTION = re.compile(r"^(#|//|/\*|\*|namespace\b|class\b|struct\b|enum\b|union\b|using\b|typedef\b|extern\b|}|template\s*<[^>]*>\s*$)")


def code_only(line, in_comment):
    """The line without comments, strings and character literals; and whether a block comment
    is still open at its end."""
    out, i, n = [], 0, len(line)
    while i < n:
        if in_comment:
            end = line.find("*/", i)
            if end < 0:
                return "".join(out), True
            i, in_comment = end + 2, False
        elif line.startswith("//", i):
            break
        elif line.startswith("/*", i):
            in_comment, i = True, i + 2
        elif line[i] in "\"'":
            quote, i = line[i], i + 1
            if quote == '"' and out and re.search(r'R$', "".join(out)):
                end = line.find(')"', i)  # a raw string on one line
                i = n if end < 0 else end + 2
                continue
            while i < n and line[i] != quote:
                i += 2 if line[i] == "\\" else 1
            i += 1
        else:
            out.append(line[i])
            i += 1
    return "".join(out), in_comment


def functions(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    found, in_comment, i = [], False, 0
    while i < len(lines):
        raw = lines[i]
        if not raw or raw[0].isspace() or NOT_A_FUNCTION.match(raw) or "(" not in raw:
            _, in_comment = code_only(raw, in_comment)
            i += 1
            continue
        # A signature: collect up to its opening brace (a ';' first makes it a declaration).
        start, head, j = i, "", i
        while j < len(lines):
            code, in_comment = code_only(lines[j], in_comment)
            head += code
            if "{" in code or ";" in code.split("{")[0]:
                break
            j += 1
        if "{" not in head or ";" in head.split("{")[0] or "=" in head.split("(")[0]:
            i = j + 1
            continue
        depth, k = 0, j
        code = head[head.index("{"):]
        while True:
            depth += code.count("{") - code.count("}")
            if depth <= 0 or k + 1 >= len(lines):
                break
            k += 1
            code, in_comment = code_only(lines[k], in_comment)
        name = re.search(r"([~\w:]+(?:operator\s*\S+)?)\s*\(", head)
        found.append((k - start + 1, os.path.relpath(path, ROOT), start + 1, name.group(1) if name else head[:40]))
        i = k + 1
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--top", type=int, default=20)
    ap.add_argument("--over", type=int)
    ap.add_argument("folders", nargs="*")
    args = ap.parse_args()
    found = []
    for folder in args.folders or DEFAULT:
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    found += functions(os.path.join(dirpath, name))
    found.sort(key=lambda f: -f[0])
    shown = [f for f in found if args.over is None or f[0] > args.over] if args.over is not None else found[: args.top]
    for length, path, line, name in shown:
        print(f"{length:5} {path}:{line} {name}")
    return 1 if args.over is not None and shown else 0


if __name__ == "__main__":
    sys.exit(main())
