#!/usr/bin/env python3
"""Checks the Windows release against what it must hold: the deliverables of
tests/windows/deliverables.txt, every function in every variant, as built
(byte for byte), the files of package/inst: the help text <function>.m of
each function and the number type's folder @quorvin (one copy for every
variant), each as build/inst writes it (the version and the limits filled
in), and WHICH-FILE.txt with Windows line ends; nothing else. The ZIP's name carries the version.

    check_zip.py ZIP OUT      (OUT: the folder of the builds win32/, win64/)
"""
import os
import subprocess
import sys
import tempfile
import zipfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import expectations

ROOT = os.path.normpath(os.path.join(expectations.HERE, "..", ".."))


def wanted(out):
    """Name in the ZIP -> the bytes it must have."""
    files = {}
    for want in expectations.load().values():
        for build in ("win32", "win64"):
            path = os.path.join(out, build, "plugins", want["file"])
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    files[want["file"]] = f.read()
        files.setdefault(want["file"], None)  # not built: must be missing too
    with open(os.path.join(ROOT, "build", "windows", "WHICH-FILE.txt"), "rb") as f:
        files["WHICH-FILE.txt"] = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    # The files of package/inst as build/inst writes them for every build.
    with tempfile.TemporaryDirectory() as inst:
        subprocess.run([os.path.join(ROOT, "build", "inst"), inst], check=True)
        for folder, _, names in os.walk(inst):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, inst).replace(os.sep, "/")] = f.read()
    return files


def version():
    with open(os.path.join(ROOT, "VERSION"), encoding="utf-8") as f:
        return f.read().strip()


def main(zip_path, out):
    faults = []
    want = wanted(out)
    if os.path.basename(zip_path) != "quorvsum-%s-windows.zip" % version():
        faults.append("the ZIP's name does not carry version %s" % version())
    with zipfile.ZipFile(zip_path) as z:
        bad = z.testzip()
        if bad:
            faults.append("damaged member %s" % bad)
        names = z.namelist()
        for name in sorted(set(names) - set(want)):
            faults.append("unexpected %s" % name)
        for name, data in sorted(want.items()):
            if data is None:
                faults.append("%s was not built" % name)
            elif name not in names:
                faults.append("missing %s" % name)
            elif z.read(name) != data:
                faults.append("%s differs from what was built" % name)
    for fault in faults:
        print("release: " + fault)
    if faults:
        return 1
    print("release: %s holds %s" % (os.path.basename(zip_path), ", ".join(sorted(want))))
    return 0


if __name__ == "__main__":
    expectations.usage_options(__doc__, sys.argv[1:])
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
