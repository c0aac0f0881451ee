#!/usr/bin/env python3
"""Checks a Debian copyright file in the machine-readable format (copyright-format 1.0)
against the project's LICENSE: the header names the format, `Files: *` carries the licence
of LICENSE word for word with its copyright holders, and every licence named without its
text has a stand-alone License paragraph.
Usage: check_copyright.py COPYRIGHT LICENSE"""
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
HEADER_FIELDS = {"Format", "Upstream-Name", "Upstream-Contact", "Source", "Disclaimer",
                 "Comment", "License", "Copyright"}
FILES_FIELDS = {"Files", "Copyright", "License", "Comment"}
LICENSE_FIELDS = {"License", "Comment"}


def fail(message):
    sys.exit(f"check_copyright: {message}")


def paragraphs(text):
    """Each paragraph as a dict of field to its lines (first line, then continuations)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip("\n")):
        fields, name = {}, None
        for line in block.split("\n"):
            if line.startswith((" ", "\t")):
                if name is None:
                    fail(f"a continuation line with no field: {line!r}")
                fields[name].append(line[1:])
            else:
                name, sep, value = line.partition(":")
                if not sep or not re.fullmatch(r"[A-Za-z][A-Za-z0-9-]*", name):
                    fail(f"not a field: {line!r}")
                if name in fields:
                    fail(f"field {name} twice in one paragraph")
                fields[name] = [value.strip()]
        result.append(fields)
    return result


def license_text(lines):
    """The text of a License field, "." lines as the empty lines they stand for."""
    return "\n".join("" if line.strip() == "." else line for line in lines[1:]).strip()


def names(expression):
    return [name.strip() for name in re.split(r"\s+(?:and|or)\s+", expression) if name.strip()]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    parts = paragraphs(open(sys.argv[1], encoding="utf-8").read())
    licence = open(sys.argv[2], encoding="utf-8").read()

    header, rest = parts[0], parts[1:]
    if header.get("Format", [""])[0] != FORMAT:
        fail(f"the first paragraph does not name the format ({FORMAT})")
    if set(header) - HEADER_FIELDS:
        fail(f"unknown header fields: {sorted(set(header) - HEADER_FIELDS)}")

    texts, needed = {}, []
    if "License" in header:
        needed += names(header["License"][0])
    files_all = None
    for part in rest:
        kind, allowed = ("Files", FILES_FIELDS) if "Files" in part else ("License", LICENSE_FIELDS)
        if set(part) - allowed:
            fail(f"unknown fields in a {kind} paragraph: {sorted(set(part) - allowed)}")
        if "License" not in part or not part["License"][0]:
            fail(f"a {kind} paragraph without a licence name")
        name, text = part["License"][0], license_text(part["License"])
        if kind == "Files":
            if "Copyright" not in part:
                fail(f"Files: {part['Files'][0]} has no Copyright")
            if part["Files"][0] == "*":
                files_all = part
        if text:
            texts[name] = text
        elif kind == "Files":
            needed += names(name)
        else:
            fail(f"the stand-alone License paragraph {name} has no text")
    missing = [name for name in needed if name not in texts]
    if missing:
        fail(f"licences named without their text anywhere: {missing}")
    if files_all is None:
        fail("no Files: * paragraph")

    # LICENSE: a title, the copyright line, then the terms.
    holder = re.search(r"^Copyright \(c\) (.+)$", licence, re.M)
    if holder is None:
        fail("LICENSE has no copyright line")
    terms = licence[holder.end():].strip()
    if holder.group(1) not in [line.strip() for line in files_all["Copyright"]]:
        fail(f"Files: * does not name the copyright of LICENSE ({holder.group(1)})")
    if license_text(files_all["License"]) != terms:
        fail("the licence of Files: * is not the text of LICENSE")
    print(f"check_copyright: {sys.argv[1]}: machine-readable; Files: * is "
          f"{files_all['License'][0]}, as LICENSE")


main()
