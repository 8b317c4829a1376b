"""Reads, and in one place writes, the headers of a 64-bit Windows executable (PE32+): its
imports, load configuration and resources. Used by the build (set_load_config.py) and by the
Windows tests, which check what the linker and the resource compiler left in parvell.exe."""

import struct

DIRECTORY_IMPORT = 1
DIRECTORY_RESOURCE = 2
DIRECTORY_LOAD_CONFIG = 10
DIRECTORY_DELAY_IMPORT = 13

RESOURCE_VERSION = 16
RESOURCE_MANIFEST = 24

# IMAGE_LOAD_CONFIG_DIRECTORY64: where DependentLoadFlags lies (Reserved1 in older headers).
LOAD_CONFIG_DEPENDENT_LOAD_FLAGS = 0x4E
LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x800


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = bytearray(file.read())
        if self.data[:2] != b"MZ":
            raise ValueError(f"{path}: not an executable")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe : pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: no PE signature")
        sections, optional_size = struct.unpack_from("<2xH12xH", self.data, pe + 4)
        self.optional = pe + 24
        if struct.unpack_from("<H", self.data, self.optional)[0] != 0x20B:
            raise ValueError(f"{path}: not a 64-bit (PE32+) image")
        self.directories = self.optional + 112
        self.sections = []
        table = self.optional + optional_size
        for index in range(sections):
            name, virtual_size, address, raw_size, raw_offset = struct.unpack_from(
                "<8sIIII", self.data, table + 40 * index
            )
            self.sections.append(
                (name.rstrip(b"\0").decode("latin-1"), address, max(virtual_size, raw_size),
                 raw_offset, raw_size)
            )

    def directory(self, index):
        """(rva, size) of a data directory; (0, 0) where the image has none."""
        return struct.unpack_from("<II", self.data, self.directories + 8 * index)

    def set_directory(self, index, rva, size):
        struct.pack_into("<II", self.data, self.directories + 8 * index, rva, size)

    def section(self, name):
        """(rva, raw size) of the section NAME, or None."""
        for section_name, address, _, _, raw_size in self.sections:
            if section_name == name:
                return address, raw_size
        return None

    def offset(self, rva):
        for _, address, size, raw_offset, raw_size in self.sections:
            if address <= rva < address + size and rva - address < raw_size:
                return raw_offset + rva - address
        raise ValueError(f"address {rva:#x} lies in no section's file data")

    def u16(self, rva):
        return struct.unpack_from("<H", self.data, self.offset(rva))[0]

    def u32(self, rva):
        return struct.unpack_from("<I", self.data, self.offset(rva))[0]

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start : self.data.index(0, start)].decode("ascii")

    def imported_dlls(self):
        """Names of the DLLs the loader resolves when the program starts."""
        return self._dll_names(DIRECTORY_IMPORT, entry_size=20, name_field=12)

    def delay_loaded_dlls(self):
        """Names of the DLLs loaded on the first call into them."""
        return self._dll_names(DIRECTORY_DELAY_IMPORT, entry_size=32, name_field=4)

    def _dll_names(self, index, entry_size, name_field):
        rva, _ = self.directory(index)
        names = []
        while rva and self.u32(rva + name_field):
            names.append(self.c_string(self.u32(rva + name_field)))
            rva += entry_size
        return names

    def load_config(self):
        """The load configuration directory's bytes, or None where there is none."""
        rva, size = self.directory(DIRECTORY_LOAD_CONFIG)
        if not rva:
            return None
        start = self.offset(rva)
        return bytes(self.data[start : start + size])

    def dependent_load_flags(self):
        """The flags the loader applies to the static imports, or None without a load
        configuration that reaches that far."""
        config = self.load_config()
        if config is None or len(config) < LOAD_CONFIG_DEPENDENT_LOAD_FLAGS + 2:
            return None
        return struct.unpack_from("<H", config, LOAD_CONFIG_DEPENDENT_LOAD_FLAGS)[0]

    def resources(self, kind):
        """The data of every resource of type KIND (any name, any language)."""
        root, _ = self.directory(DIRECTORY_RESOURCE)
        if not root:
            return []
        found = []

        def walk(table, depth):
            named, numbered = struct.unpack_from("<12xHH", self.data, self.offset(root + table))
            for entry in range(named + numbered):
                at = root + table + 16 + 8 * entry
                ident, target = self.u32(at), self.u32(at + 4)
                if depth == 0 and ident != kind:
                    continue
                if target & 0x80000000:
                    walk(target & 0x7FFFFFFF, depth + 1)
                else:
                    data_rva, size = self.u32(root + target), self.u32(root + target + 4)
                    start = self.offset(data_rva)
                    found.append(bytes(self.data[start : start + size]))

        walk(0, 0)
        return found

    def save(self, path):
        with open(path, "wb") as file:
            file.write(self.data)


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO resource, as {key: value}."""
    strings = {}

    def parse(at, depth):
        length, value_length, is_text = struct.unpack_from("<HHH", block, at)
        end = at + length
        key_end = at + 6
        while block[key_end : key_end + 2] != b"\0\0":
            key_end += 2
        key = block[at + 6 : key_end].decode("utf-16-le")
        value_at = (key_end + 2 + 3) & ~3
        # A string's value length counts UTF-16 units; a binary value's, bytes.
        value_bytes = value_length * 2 if is_text else value_length
        if depth == 3:
            value = block[value_at : value_at + value_bytes].decode("utf-16-le")
            strings[key] = value.rstrip("\0")
        child = (value_at + value_bytes + 3) & ~3
        while child < end:
            child_length = struct.unpack_from("<H", block, child)[0]
            if child_length == 0:
                break
            parse(child, depth + 1)
            child = (child + child_length + 3) & ~3

    parse(0, 0)
    return strings
