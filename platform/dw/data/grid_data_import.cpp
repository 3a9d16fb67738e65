// Texts into items: ImportString, the conversion of edit and initial texts,
// and code tables.
#include <algorithm>
#include <deque>

#include "core/convert.h"
#include "dw/data/grid_data.h"

namespace rt::dw {

namespace {

// The rows of an import text; a final line break ends the last row. A
// field opening with a double quote runs to its closing quote across line
// breaks. One never closed ends at its line, as does every such field
// after it, so that a stray quote costs one scan of the text.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  constexpr size_t npos = std::string_view::npos;
  bool closing_quotes = true;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = npos;
    for (size_t i = from; i < text.size(); ++i) {
      if (text[i] == '"' && closing_quotes && (i == from || text[i - 1] == '\t')) {
        size_t close = i + 1;
        while ((close = text.find('"', close)) != npos && close + 1 < text.size() && text[close + 1] == '"') {
          close += 2;
        }
        if (close == npos) {
          closing_quotes = false;
        } else {
          i = close;
          continue;
        }
      }
      if (text[i] == '\n') {
        end = i;
        break;
      }
    }
    const size_t next = end == npos ? text.size() : end + 1;
    if (end == npos) end = text.size();
    std::string_view line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    from = next;
  }
  return lines;
}

// The tab-separated fields of a line, as views into the line or, for a
// field in double quotes (which may hold tabs and line breaks, and "" for
// a quote), into
// `unquoted`.
void SplitFields(std::string_view line, std::vector<std::string_view>* fields, std::deque<std::string>* unquoted) {
  fields->clear();
  unquoted->clear();
  size_t i = 0;
  while (true) {
    if (i < line.size() && line[i] == '"') {
      std::string& field = unquoted->emplace_back();
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      while (i < line.size() && line[i] != '\t') ++i;  // anything after the closing quote
      fields->push_back(field);
    } else {
      const size_t tab = std::min(line.find('\t', i), line.size());
      fields->push_back(line.substr(i, tab - i));
      i = tab;
    }
    if (i >= line.size()) break;
    ++i;  // the tab
  }
}

}  // namespace

bool GridData::TextToValue(const ColumnType& type, std::string_view text, bool empty_is_null, Any* out) {
  const String s{std::string(text)};
  if (text.empty() && (empty_is_null || type.kind != ColumnKind::kChar)) {
    *out = Any::NullOf(type.value_type());
    return true;
  }
  try {
    switch (type.kind) {
      case ColumnKind::kChar: *out = s; return true;
      case ColumnKind::kDate:
        if (!IsDate(s)) return false;
        *out = ToDate(s);
        return true;
      case ColumnKind::kDateTime:
      case ColumnKind::kTimestamp:
        if (!IsDate(s)) return false;
        *out = ToDateTime(s);
        return true;
      case ColumnKind::kTime:
        if (!IsTime(s)) return false;
        *out = ToTime(s);
        return true;
      case ColumnKind::kNumber:
      case ColumnKind::kReal: {
        if (!IsNumber(s)) return false;
        const Double d = ToDouble(s);
        if (!type.InRange(d.value())) return false;
        *out = ConvertTo(Any(d), type.value_type());
        return true;
      }
      default: {
        if (!IsNumber(s)) return false;
        const Decimal d = ToDec(s);
        if (!type.InRange(d)) return false;
        *out = ConvertTo(Any(d), type.value_type());
        return true;
      }
    }
  } catch (const RuntimeError&) {
    return false;  // a number too big for a decimal
  }
}

int64_t GridData::ImportString(std::string_view text, int64_t start_row, int64_t end_row, int start_col, int end_col,
                             int dw_start_col) {
  const int columns = ColumnCount();
  if (columns == 0) return -1;
  if (start_row < 1 || start_col < 1 || (end_col > 0 && end_col < start_col) || dw_start_col < 1 ||
      dw_start_col > columns || (end_row > 0 && end_row < start_row)) {
    return -3;
  }
  const std::vector<std::string_view> lines = SplitLines(text);
  const int64_t last = end_row > 0 ? std::min<int64_t>(end_row, static_cast<int64_t>(lines.size()))
                                   : static_cast<int64_t>(lines.size());
  if (start_row > last) return -1;

  // Rows go straight into the storage; a field that does not fit takes
  // back every row of this import.
  auto& primary = storage_->buffer(Buffer::kPrimary);
  const size_t first = primary.size();
  storage_->Reserve(storage_->live_rows() + static_cast<size_t>(last - start_row + 1));
  std::vector<std::string_view> fields;
  std::deque<std::string> unquoted;
  for (int64_t r = start_row; r <= last; ++r) {
    SplitFields(lines[static_cast<size_t>(r - 1)], &fields, &unquoted);
    const int last_field = end_col > 0 ? std::min<int>(end_col, static_cast<int>(fields.size()))
                                       : static_cast<int>(fields.size());
    const uint32_t slot = storage_->Allocate();
    primary.push_back(slot);
    InitRow(slot);
    for (int f = start_col; f <= last_field && dw_start_col + (f - start_col) <= columns; ++f) {
      const int col = dw_start_col + (f - start_col) - 1;
      const std::string_view field = fields[static_cast<size_t>(f - 1)];
      ColumnData& data = storage_->column(col);
      Any v;
      if (data.is_text() && !field.empty()) {
        data.SetText(slot, field);
      } else if (TextToValue(data.type(), field, true, &v)) {
        data.Set(slot, v);
      } else {
        for (size_t k = first; k < primary.size(); ++k) storage_->Release(primary[k]);
        primary.resize(first);
        return -2;
      }
      storage_->set_modified(slot, col, true);
    }
    storage_->set_status(slot, RowStatus::kNewModified);
  }
  ClampCurrentRow();
  Changed();
  return static_cast<int64_t>(primary.size() - first);
}

std::string GridData::CodeTable(int col) const {
  if (col < 1 || col > ColumnCount()) return "";
  const std::string values = def_->columns[static_cast<size_t>(col - 1)].clause.Get("values");
  if (!values.empty()) return values;
  const Clause* object = def_->ColumnObject(col);
  return object ? object->Get("values") : "";
}

std::vector<std::pair<std::string, std::string>> GridData::CodeEntries(std::string_view values) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string entry;
  const auto flush = [&] {
    if (entry.empty()) return;
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) {
      entries.emplace_back(entry, entry);
    } else {
      entries.emplace_back(entry.substr(0, tab), entry.substr(tab + 1));
    }
    entry.clear();
  };
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == '~' && i + 1 < values.size() && values[i + 1] == '/') {
      entry += '/';  // an escaped slash belongs to the entry
      ++i;
    } else if (values[i] == '/') {
      flush();
    } else {
      entry += values[i];
    }
  }
  flush();
  return entries;
}

std::string GridData::GetValue(const ColumnId& col, int index) const {
  const auto entries = CodeEntries(CodeTable(ColumnNumber(col)));
  if (index < 1 || index > static_cast<int>(entries.size())) return "";
  const auto& [display, data] = entries[static_cast<size_t>(index - 1)];
  return display + "\t" + data;
}

}  // namespace rt::dw
