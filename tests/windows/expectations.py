"""What each Windows deliverable must be: tests/windows/deliverables.txt,
for every function of tests/data/link_names.txt, with that function's
imports there."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "deliverables.txt")
LINK_NAMES = os.path.join(HERE, "..", "data", "link_names.txt")


def usage_options(usage, args):
    """The scripts' options: -h or --help prints their usage (their
    docstring) and exits 0; any other argument beginning with "-" prints it
    on stderr and exits 2."""
    for arg in args:
        if arg in ("-h", "--help"):
            print(usage.strip())
            sys.exit(0)
        if arg.startswith("-"):
            sys.stderr.write("unknown option '%s'\n%s\n" % (arg, usage.strip()))
            sys.exit(2)


def _rows(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                yield [cell.strip() for cell in line.split("|")]


def _resources(described):
    if described == "none":
        return {"kind": "none"}
    m = re.fullmatch(r"manifest (\d+) (\d+)", described)
    if m:
        return {"kind": "manifest", "id": int(m.group(1)), "lang": int(m.group(2))}
    m = re.fullmatch(r"strings (\d+) (\d+):(.*)", described)
    if m:
        strings = {}
        for number, text in re.findall(r'(\d+) "([^"]*)"', m.group(3)):
            strings[int(number)] = text
        return {"kind": "strings", "block": int(m.group(1)),
                "lang": int(m.group(2)), "strings": strings}
    raise ValueError("resources of deliverables.txt not understood: " + described)


def functions():
    """The functions, in the order of link_names.txt (quorvsum first)."""
    out = []
    for function, _variant, _export, _names in _rows(LINK_NAMES):
        if function not in out:
            out.append(function)
    return out


def file_of(function, file):
    """The file of a function where deliverables.txt names quorvsum's:
    the same folder and extension, the function's stem."""
    folder, name = file.split("/")
    return "%s/%s%s" % (folder, function, name[name.index("."):])


def load():
    """'FUNCTION VARIANT' -> dict(function, variant, file, machine, export,
    resources, imports), where imports maps each interface DLL to the
    sorted names it must give."""
    imports = {}
    for function, variant, _export, names in _rows(LINK_NAMES):
        names = names.split()
        imports[function, variant] = {
            "libmx.dll": sorted(n for n in names if n.startswith("mx")),
            "libmex.dll": sorted(n for n in names if n.startswith("mex")),
        }
    out = {}
    for function in functions():
        for variant, file, machine, export, resources in _rows(TABLE):
            out["%s %s" % (function, variant)] = {
                "function": function, "variant": variant,
                "file": file_of(function, file), "machine": machine,
                "export": export, "resources": _resources(resources),
                "imports": imports[function, variant]}
    return out
