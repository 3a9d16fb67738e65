#include "win32/profile.h"

#include <optional>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/names.h"
#include "core/strings.h"
#include "win32/path_map.h"
#include "win32/regular_file.h"

namespace rt {

namespace {

std::string Trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

// A file's lines as they are on disk and in UTF-8, their ends dropped.
struct Lines {
  std::vector<std::string> bytes;
  std::vector<std::string> text;
};

// nullopt when the file cannot be read.
std::optional<Lines> ReadLines(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  // CR and LF are never part of a double-byte character.
  Lines lines;
  size_t start = 0;
  while (start < bytes->size()) {
    size_t end = bytes->find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes->size();
    lines.bytes.push_back(bytes->substr(start, end - start));
    lines.text.push_back(FromCp936(lines.bytes.back()));
    start = end;
    if (start < bytes->size() && (*bytes)[start] == '\r') ++start;
    if (start < bytes->size() && (*bytes)[start] == '\n') ++start;
  }
  return lines;
}

// The name of a "[section]" line, or nullopt for another line.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string t = Trimmed(line);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const size_t close = t.find(']');
  return Trimmed(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

struct KeyLine {
  std::string key;
  std::string value;
};

std::optional<KeyLine> KeyOf(const std::string& line) {
  const std::string t = Trimmed(line);
  if (t.empty() || t[0] == ';' || t[0] == '[') return std::nullopt;
  const size_t eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  std::string value = Trimmed(std::string_view(t).substr(eq + 1));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return KeyLine{Trimmed(std::string_view(t).substr(0, eq)), value};
}

// Where a section and a key stand in the lines.
struct Place {
  std::optional<size_t> section;  // the "[section]" line
  std::optional<size_t> key;      // the key's line
  size_t section_end = 0;         // one past the section's last non-blank line
};

Place Locate(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
  Place p;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::optional<std::string> name = SectionOf(lines[i]);
    if (!name) continue;
    if (p.section) break;
    if (!EqualsIgnoreCase(*name, section)) continue;
    p.section = i;
    p.section_end = i + 1;
    for (size_t j = i + 1; j < lines.size() && !SectionOf(lines[j]); ++j) {
      if (!Trimmed(lines[j]).empty()) p.section_end = j + 1;
      std::optional<KeyLine> k = KeyOf(lines[j]);
      if (k && !p.key && EqualsIgnoreCase(k->key, key)) p.key = j;
    }
  }
  return p;
}

std::optional<std::string> Lookup(const String& file, const String& section, const String& key) {
  std::optional<std::filesystem::path> host = PathMap::Get().ToHost(file.str());
  if (!host) return std::nullopt;
  std::optional<Lines> lines = ReadLines(*host);
  if (!lines) return std::nullopt;
  const Place p = Locate(lines->text, Trimmed(section.str()), Trimmed(key.str()));
  if (!p.key) return std::nullopt;
  return KeyOf(lines->text[*p.key])->value;
}

bool Breaks(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

Integer SetProfileStringByName(String file, String section, String key, String value) {
  return SetProfileString(file, section, key, value);
}
String ProfileStringByName(String file, String section, String key, String default_value) {
  return ProfileString(file, section, key, default_value);
}
Integer ProfileIntByName(String file, String section, String key, Integer default_value) {
  return ProfileInt(file, section, key, default_value);
}

}  // namespace

RT_GLOBAL_FUNCTION("setprofilestring", SetProfileStringByName)
RT_GLOBAL_FUNCTION("profilestring", ProfileStringByName)
RT_GLOBAL_FUNCTION("profileint", ProfileIntByName)

String ProfileString(const String& file, const String& section, const String& key, const String& default_value) {
  if (file.IsNull() || section.IsNull() || key.IsNull() || default_value.IsNull()) return String::Null();
  std::optional<std::string> value = Lookup(file, section, key);
  return value ? String(*value) : default_value;
}

Integer ProfileInt(const String& file, const String& section, const String& key, Integer default_value) {
  if (file.IsNull() || section.IsNull() || key.IsNull() || default_value.IsNull()) return Integer::Null();
  std::optional<std::string> value = Lookup(file, section, key);
  if (!value) return default_value;
  const std::string& v = *value;
  size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  const size_t digits_from = i;
  int64_t n = 0;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
    if (n < 100000000) n = n * 10 + (v[i] - '0');
  }
  if (i == digits_from) return default_value;
  return Integer(static_cast<int16_t>(negative ? -n : n));
}

Integer SetProfileString(const String& file, const String& section, const String& key, const String& value) {
  if (file.IsNull() || section.IsNull() || key.IsNull() || value.IsNull()) return Integer::Null();
  const std::string sec = Trimmed(section.str());
  const std::string k = Trimmed(key.str());
  if (sec.empty() || k.empty() || Breaks(sec) || Breaks(k) || Breaks(value.str()) ||
      k.find_first_of(std::string_view("=\0", 2)) != std::string::npos ||
      sec.find_first_of(std::string_view("]\0", 2)) != std::string::npos || k[0] == '[' || k[0] == ';') {
    return Integer(-1);
  }
  // Nothing is written that would come back as another text.
  const std::optional<std::string> sec_bytes = ToCp936Exactly(sec), key_bytes = ToCp936Exactly(k),
                                   value_bytes = ToCp936Exactly(value.str());
  if (!sec_bytes || !key_bytes || !value_bytes) return Integer(-1);
  const DriveRootForWrite drive(file.str());
  std::optional<std::filesystem::path> host = PathMap::Get().ToHost(file.str());
  if (!host) return Integer(-1);
  std::optional<Lines> read = ReadLines(*host);
  std::error_code ec;
  if (!read && std::filesystem::exists(*host, ec)) return Integer(-1);  // never overwrite what cannot be read
  Lines lines = read.value_or(Lines());
  // Only the changed or added lines are encoded; the others keep their bytes.
  std::vector<std::string>& bytes = lines.bytes;
  const Place p = Locate(lines.text, sec, k);
  if (p.key) {
    const std::string& line = bytes[*p.key];
    bytes[*p.key] = Trimmed(std::string_view(line).substr(0, line.find('='))) + "=" + *value_bytes;
  } else if (p.section) {
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(p.section_end), *key_bytes + "=" + *value_bytes);
  } else {
    bytes.push_back("[" + *sec_bytes + "]");
    bytes.push_back(*key_bytes + "=" + *value_bytes);
  }
  std::string text;
  for (const std::string& line : bytes) text += line + "\r\n";
  if (!WriteWholeFile(*host, text)) return Integer(-1);
  return Integer(1);
}

}  // namespace rt
