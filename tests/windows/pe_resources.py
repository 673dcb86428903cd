"""The resources of a PE file (.exe, .dll), read from its resource directory.

Only what the checks need: the PE headers as far as the resource directory
and the section table, then the three-level tree type / name / language down
to each resource's bytes.
"""
import struct

RT_STRING = 6
RT_MANIFEST = 24


class PEError(Exception):
    pass


class Resource:
    def __init__(self, rtype, name, lang, data):
        self.type, self.name, self.lang, self.data = rtype, name, lang, data

    def __repr__(self):
        return "Resource(type=%r, name=%r, lang=%r, %d bytes)" % (
            self.type, self.name, self.lang, len(self.data))


def _u16(b, off):
    return struct.unpack_from("<H", b, off)[0]


def _u32(b, off):
    return struct.unpack_from("<I", b, off)[0]


def _sections(b, pe):
    count = _u16(b, pe + 6)
    first = pe + 24 + _u16(b, pe + 20)  # after the optional header
    out = []
    for i in range(count):
        s = first + 40 * i
        vsize, vaddr, rawsize, rawptr = struct.unpack_from("<IIII", b, s + 8)
        out.append((vaddr, max(vsize, rawsize), rawptr))
    return out


def _offset(sections, rva):
    for vaddr, size, rawptr in sections:
        if vaddr <= rva < vaddr + size:
            return rawptr + rva - vaddr
    raise PEError("RVA %#x lies in no section" % rva)


def machine(data):
    """The COFF machine field: 0x14c for i386, 0x8664 for x86-64."""
    if data[:2] != b"MZ":
        raise PEError("no MZ header")
    pe = _u32(data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise PEError("no PE signature")
    return _u16(data, pe + 4)


def resources(data):
    """Every resource of the PE image in data, as a list of Resource; names
    and types are ints, or strings for named ones."""
    machine(data)
    pe = _u32(data, 0x3C)
    opt = pe + 24
    magic = _u16(data, opt)
    if magic == 0x10B:
        dirs, ndirs = opt + 96, _u32(data, opt + 92)
    elif magic == 0x20B:
        dirs, ndirs = opt + 112, _u32(data, opt + 108)
    else:
        raise PEError("unknown optional header magic %#x" % magic)
    if ndirs <= 2:
        return []
    rva, size = struct.unpack_from("<II", data, dirs + 8 * 2)
    if rva == 0 or size == 0:
        return []
    sections = _sections(data, pe)
    base = _offset(sections, rva)

    def name_of(field):
        if field & 0x80000000:  # a counted UTF-16 string in the directory
            off = base + (field & 0x7FFFFFFF)
            n = _u16(data, off)
            return data[off + 2:off + 2 + 2 * n].decode("utf-16-le")
        return field

    def entries(dir_off):
        named, ids = struct.unpack_from("<HH", data, dir_off + 12)
        for i in range(named + ids):
            field, target = struct.unpack_from("<II", data, dir_off + 16 + 8 * i)
            yield name_of(field), target

    out = []
    for rtype, t in entries(base + 0):
        if not t & 0x80000000:
            raise PEError("resource type %r is not a directory" % (rtype,))
        for name, n in entries(base + (t & 0x7FFFFFFF)):
            if not n & 0x80000000:
                raise PEError("resource name %r is not a directory" % (name,))
            for lang, leaf in entries(base + (n & 0x7FFFFFFF)):
                if leaf & 0x80000000:
                    raise PEError("language level has a subdirectory")
                drva, dsize = struct.unpack_from("<II", data, base + leaf)
                doff = _offset(sections, drva)
                out.append(Resource(rtype, name, lang, data[doff:doff + dsize]))
    return out


def string_block(res):
    """The 16 strings of an RT_STRING block: strings 16 * (id - 1) to
    16 * id - 1, each a counted UTF-16 string."""
    strings, off = [], 0
    for _ in range(16):
        if off + 2 > len(res.data):
            raise PEError("string block %r is cut short" % (res.name,))
        n = _u16(res.data, off)
        strings.append(res.data[off + 2:off + 2 + 2 * n].decode("utf-16-le"))
        off += 2 + 2 * n
    return strings
