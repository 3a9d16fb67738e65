// Profile (INI) files as the runtime reads and writes them: "[section]"
// lines and "key=value" lines, section and key names compared without
// regard to ASCII case and blanks around names and values ignored, a value
// in double quotes read without them, lines starting with ";" comments. The
// first matching section and key count. Files are code page 936 on disk and
// SetProfileString writes every line ended by CR LF, the lines it does not
// change with their bytes as they were, the whole file replaced at once
// (regular_file.h). Only regular files are read or written. Paths go through
// path_map.h. Null arguments answer null.
#pragma once

#include "core/value.h"

namespace rt {

// `default_value` when the file, the section or the key is missing.
String ProfileString(const String& file, const String& section, const String& key, const String& default_value);
// The value's leading whole number (a sign allowed); `default_value` when
// missing or not a number.
Integer ProfileInt(const String& file, const String& section, const String& key, Integer default_value);
// Replaces the key's line where it stands (keeping the key's spelling), or
// adds the key at the end of its section, or the section at the end of the
// file, which is created when missing. 1, or -1 (nothing written) when the
// file cannot be written, a name or the value would break the format (an
// empty name, a line break, "=" in a key, "]" in a section, a NUL byte in
// a name) or holds a character that code page 936 cannot.
Integer SetProfileString(const String& file, const String& section, const String& key, const String& value);

}  // namespace rt
