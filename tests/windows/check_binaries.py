#!/usr/bin/env python3
"""Checks the Windows deliverables, every function of every variant, against
tests/windows/deliverables.txt and tests/data/link_names.txt: machine,
export table, import table per DLL (read from objdump -p) and the resource
section (read by pe_resources).

    check_binaries.py PLUGINS_DIR...

finds each deliverable's file under one of the folders (plugins/ of a build).
Every deliverable is also checked against every other variant's row, and
each of those checks must fail: a check that cannot tell two deliverables
apart would pass a wrong one.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import expectations
import pe_resources as pe

MACHINES = {0x14C: ("i386", "i686-w64-mingw32-objdump", "pei-i386"),
            0x8664: ("x86-64", "x86_64-w64-mingw32-objdump", "pei-x86-64")}
# Windows itself and the C runtime; anything else would have to ship along.
SYSTEM_DLL = re.compile(r"(kernel32|msvcrt|api-ms-win-.*)\.dll", re.I)
INTERFACE_DLLS = ("libmx.dll", "libmex.dll")


def read_objdump(path, objdump):
    """(file format, characteristics text, exports, {dll: [imports]})."""
    text = subprocess.run([objdump, "-p", path], check=True,
                          capture_output=True, text=True).stdout
    fmt = re.search(r"file format (\S+)", text).group(1)
    exports, imports, dll, section = [], {}, None, None
    for line in text.splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            section = "exports"
            continue
        m = re.match(r"\s*DLL Name: (\S+)", line)
        if m:
            dll, section = m.group(1), "imports"
            imports.setdefault(dll, [])
            continue
        if not line.strip():
            section = None if section == "exports" else section
            continue
        if section == "exports":
            m = re.match(r"\s*\[\s*\d+\] (\S+)$", line)
            if m:
                exports.append(m.group(1))
        elif section == "imports":
            m = re.match(r"\s*[0-9a-f]+\s+\d+\s+(\S+)$", line)
            if m:
                imports[dll].append(m.group(1))
            elif not re.match(r"\s*vma:", line):
                section = None
    return fmt, text, exports, imports


def resource_faults(resources, want):
    if want["kind"] == "none":
        return ["resources present: %r" % resources] if resources else []
    if len(resources) != 1:
        return ["%d resources, expected one: %r" % (len(resources), resources)]
    res = resources[0]
    faults = []
    if want["kind"] == "manifest":
        if (res.type, res.name, res.lang) != (pe.RT_MANIFEST, want["id"], want["lang"]):
            faults.append("expected manifest %d/%d, found %r" % (want["id"], want["lang"], res))
        else:
            try:
                root = ET.fromstring(res.data)
                if root.tag != "{urn:schemas-microsoft-com:asm.v1}assembly" or \
                        root.get("manifestVersion") != "1.0":
                    faults.append("manifest is no assembly manifest of version 1.0")
            except ET.ParseError as e:
                faults.append("manifest is not well-formed XML: %s" % e)
        return faults
    if (res.type, res.name, res.lang) != (pe.RT_STRING, want["block"], want["lang"]):
        return ["expected string block %d/%d, found %r" % (want["block"], want["lang"], res)]
    first = 16 * (want["block"] - 1)
    for i, text in enumerate(pe.string_block(res)):
        expected = want["strings"].get(first + i, "")
        if text != expected:
            faults.append("string %d is %r, expected %r" % (first + i, text, expected))
    return faults


def faults_of(path, want):
    """What is wrong with the file at path as the deliverable want; [] if
    nothing."""
    with open(path, "rb") as f:
        data = f.read()
    code = pe.machine(data)
    if code not in MACHINES:
        return ["unknown machine %#x" % code]
    machine, objdump, _ = MACHINES[code]
    faults = []
    if machine != want["machine"]:
        faults.append("machine %s, expected %s" % (machine, want["machine"]))
    fmt, text, exports, imports = read_objdump(path, objdump)
    if fmt != MACHINES[code][2]:
        faults.append("objdump reads it as %s" % fmt)
    if not re.search(r"^Characteristics .*\n(\t.*\n)*\tDLL$", text, re.M):
        faults.append("not a DLL")
    if exports != [want["export"]]:
        faults.append("exports %s, expected %s" % (exports, [want["export"]]))
    found = {dll.lower(): sorted(names) for dll, names in imports.items()}
    for dll in INTERFACE_DLLS:
        if found.get(dll) != want["imports"][dll]:
            faults.append("imports from %s: %s, expected %s"
                          % (dll, found.get(dll), want["imports"][dll]))
    for dll in imports:
        if dll.lower() not in INTERFACE_DLLS and not SYSTEM_DLL.fullmatch(dll):
            faults.append("depends on %s" % dll)
    faults += resource_faults(pe.resources(data), want["resources"])
    return faults


def same_outside(a, b):
    """Whether two rows expect the same of a file but for its place and
    names."""
    names = ("file", "function", "variant")
    return {k: v for k, v in a.items() if k not in names} == \
        {k: v for k, v in b.items() if k not in names}


def main(dirs):
    table = expectations.load()
    files = {}
    status = 0
    for variant, want in table.items():
        found = [os.path.join(d, want["file"]) for d in dirs
                 if os.path.isfile(os.path.join(d, want["file"]))]
        if not found:
            print("%s: %s not found" % (variant, want["file"]))
            status = 1
            continue
        files[variant] = found[0]
        faults = faults_of(found[0], want)
        print("%-24s %s: %s" % (variant, want["file"], "; ".join(faults) or "ok"))
        status |= bool(faults)
    # Every other row (another variant or function) must be told apart from
    # the right one, but a row that expects what this one does:
    # mexw64-current differs from mexw64 in its normalizer alone, which the
    # Wine comparison checks.
    for variant, path in files.items():
        for other, want in table.items():
            if same_outside(want, table[variant]):
                continue
            if other != variant and not faults_of(path, want):
                print("%s passes as %s: the check cannot tell them apart" % (variant, other))
                status = 1
    if status == 0:
        print("all %d Windows deliverables as expected; each fails the "
              "others' expectations but its twins'" % len(files))
    return status


if __name__ == "__main__":
    expectations.usage_options(__doc__, sys.argv[1:])
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
