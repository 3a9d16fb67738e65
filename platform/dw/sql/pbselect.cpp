#include "dw/sql/pbselect.h"

#include <algorithm>

#include "core/names.h"
#include "dw/sql/sql_arguments.h"
#include "dw/sql/sql_identifier.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// One clause: "TABLE(NAME="car")" or "VERSION(400)".
struct Item {
  std::string kind;  // lower case
  std::vector<std::pair<std::string, std::string>> attrs;  // lower-case name, unescaped value
  std::string bare;  // the value of a clause without names
  std::string Get(std::string_view name) const {
    for (const auto& [n, v] : attrs)
      if (n == name) return v;
    return "";
  }
  bool Has(std::string_view name) const {
    return std::any_of(attrs.begin(), attrs.end(), [&](const auto& a) { return a.first == name; });
  }
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Read(std::vector<Item>* items, std::string* error) {
    Blanks();
    if (!EqualsIgnoreCase(Word(), "pbselect")) return Fail("PBSELECT expected", error);
    Blanks();
    if (!Take('(')) return Fail("'(' expected after PBSELECT", error);
    for (;;) {
      Blanks();
      if (Take(')')) break;
      Item& item = items->emplace_back();
      if (!ReadItem(&item, error)) return false;
    }
    Blanks();
    if (pos_ != text_.size()) return Fail("text after the closing ')'", error);
    return true;
  }

 private:
  bool Fail(std::string why, std::string* error) {
    *error = why + " at offset " + std::to_string(pos_);
    return false;
  }
  void Blanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  std::string Word() {
    const size_t start = pos_;
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  bool ReadValue(std::string* value, std::string* error) {
    if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
      const size_t end = syntax::QuotedEnd(text_, pos_);
      if (end == npos) return Fail("unterminated string", error);
      *value = Unescape(text_.substr(pos_ + 1, end - pos_ - 2));
      pos_ = end;
      return true;
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != ')' && text_[pos_] != '(' &&
           text_[pos_] != '"' && text_[pos_] != '\'' && text_[pos_] != '=') {
      ++pos_;
    }
    if (pos_ == start) return Fail("value expected", error);
    *value = std::string(text_.substr(start, pos_ - start));
    return true;
  }

  bool ReadItem(Item* item, std::string* error) {
    item->kind = ToLowerAscii(Word());
    if (item->kind.empty()) return Fail("clause expected", error);
    Blanks();
    if (!Take('(')) return Fail("'(' expected after " + item->kind, error);
    for (bool first = true;; first = false) {
      Blanks();
      if (Take(')')) return true;
      const size_t at = pos_;
      std::string name = Word();
      Blanks();
      if (!name.empty() && Take('=')) {
        Blanks();
        std::string value;
        if (!ReadValue(&value, error)) return false;
        item->attrs.emplace_back(ToLowerAscii(name), std::move(value));
      } else if (first) {
        pos_ = at;  // VERSION(400)
        if (!ReadValue(&item->bare, error)) return false;
      } else {
        return Fail("'=' expected in " + item->kind, error);
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// A column, "table.column" or "owner.table.column", quoted; "" when refused.
std::string Column(std::string_view name) { return QuoteQualifiedName(Trimmed(name), 3); }

// The table part of a qualified column name; "" when it has none.
std::string TableOf(std::string_view column) {
  column = Trimmed(column);
  const size_t dot = column.rfind('.');
  return dot == npos ? "" : std::string(column.substr(0, dot));
}

bool IsNumberLiteral(std::string_view s) {
  size_t i = s.empty() || (s[0] != '-' && s[0] != '+') ? 0 : 1;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// A string literal whose every inner quote is doubled: it cannot end early.
bool IsStringLiteral(std::string_view s) {
  if (s.size() < 2 || s.front() != '\'' || s.back() != '\'') return false;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] != '\'') continue;
    if (i + 2 >= s.size() || s[i + 1] != '\'') return false;
    ++i;
  }
  return true;
}

bool Operand(std::string_view text, std::string* out, std::string* error) {
  const std::string_view s = Trimmed(text);
  if (!s.empty() && s[0] == ':' && IsPlainIdentifier(s.substr(1))) {
    *out = std::string(s);
  } else if (IsNumberLiteral(s) || IsStringLiteral(s)) {
    *out = std::string(s);
  } else if (EqualsIgnoreCase(s, "null")) {
    *out = "NULL";
  } else {
    *out = Column(s);
    if (out->empty()) {
      *error = "not a column, argument or literal: " + std::string(s);
      return false;
    }
  }
  return true;
}

// The operator in upper case with single blanks; "" when it is none.
std::string Operator(std::string_view op, bool comparison_only) {
  std::string norm;
  for (const char c : Trimmed(op)) {
    if (IsBlank(c)) {
      if (!norm.empty() && norm.back() != ' ') norm += ' ';
    } else {
      norm += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
  }
  static constexpr std::string_view kComparisons[] = {"=", "<>", "!=", "<", "<=", ">", ">="};
  static constexpr std::string_view kWords[] = {"LIKE", "NOT LIKE", "IS", "IS NOT", "IN", "NOT IN"};
  for (std::string_view k : kComparisons)
    if (norm == k) return norm;
  if (!comparison_only)
    for (std::string_view k : kWords)
      if (norm == k) return norm;
  return "";
}

// "(a, 'b, c', :x)" as its operands.
bool OperandList(std::string_view text, std::string* out, std::string* error) {
  const std::string_view s = Trimmed(text);
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') {
    *error = "a list in parentheses expected: " + std::string(s);
    return false;
  }
  const std::string_view inner = s.substr(1, s.size() - 2);
  *out = "(";
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i <= inner.size(); ++i) {
    if (i < inner.size() && inner[i] == '\'') quoted = !quoted;
    if (i < inner.size() && (quoted || inner[i] != ',')) continue;
    std::string item;
    if (!Operand(inner.substr(start, i - start), &item, error)) return false;
    *out += (start ? ", " : "") + item;
    start = i + 1;
  }
  *out += ")";
  return true;
}

bool Condition(const Item& w, std::string* out, std::string* error) {
  const std::string op = Operator(w.Get("op"), false);
  if (op.empty()) {
    *error = "unknown operator: " + w.Get("op");
    return false;
  }
  std::string left, right;
  if (!Operand(w.Get("exp1"), &left, error)) return false;
  if (op == "IN" || op == "NOT IN") {
    if (!OperandList(w.Get("exp2"), &right, error)) return false;
  } else if (op == "IS" || op == "IS NOT") {
    if (!EqualsIgnoreCase(Trimmed(w.Get("exp2")), "null")) {
      *error = op + " takes null";
      return false;
    }
    right = "NULL";
  } else if (!Operand(w.Get("exp2"), &right, error)) {
    return false;
  }
  *out = left + " " + op + " " + right;
  return true;
}

bool OnlyAttributes(const Item& item, std::initializer_list<std::string_view> names, std::string* error) {
  for (const auto& [n, v] : item.attrs) {
    if (std::find(names.begin(), names.end(), n) == names.end()) {
      *error = "unknown " + item.kind + " attribute: " + n;
      return false;
    }
  }
  if (!item.bare.empty() && item.kind != "version") {
    *error = item.kind + " needs named values";
    return false;
  }
  return true;
}

int TableIndex(const std::vector<std::string>& tables, std::string_view name) {
  for (size_t i = 0; i < tables.size(); ++i)
    if (EqualsIgnoreCase(tables[i], name)) return static_cast<int>(i);
  return -1;
}

struct OuterJoin {
  int kept = 0;   // the table every row of which stays
  int other = 0;  // the table joined to it
  std::string on;
};

class Translator {
 public:
  bool Run(const std::vector<Item>& items, PbSelect* out, std::string* error) {
    for (const Item& item : items)
      if (!Add(item, out, error)) return false;
    if (tables_.empty() || columns_.empty()) {
      *error = "a PBSELECT needs a TABLE and a COLUMN";
      return false;
    }
    std::string from;
    if (!From(&from, error)) return false;
    std::string sql = "SELECT " + Joined(columns_, ", ") + " FROM " + from;
    std::string where = where_;
    if (!inner_.empty()) {
      where = Joined(inner_, " AND ") + (where.empty() ? "" : " AND (" + where + ")");
    }
    if (!where.empty()) sql += " WHERE " + where;
    if (!order_.empty()) sql += " ORDER BY " + Joined(order_, ", ");
    out->sql = std::move(sql);
    return true;
  }

 private:
  static std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? std::string(separator) : "") + parts[i];
    return s;
  }

  bool Add(const Item& item, PbSelect* out, std::string* error) {
    const std::string& k = item.kind;
    if (k == "version") return OnlyAttributes(item, {}, error);
    if (k == "table") {
      if (!OnlyAttributes(item, {"name"}, error)) return false;
      const std::string name(Trimmed(item.Get("name")));
      if (QuoteQualifiedName(name, 2).empty()) return Refuse("not a table name: " + name, error);
      tables_.push_back(name);
      return true;
    }
    if (k == "column") {
      if (!OnlyAttributes(item, {"name"}, error)) return false;
      std::string c = Column(item.Get("name"));
      if (c.empty()) return Refuse("not a column name: " + item.Get("name"), error);
      columns_.push_back(std::move(c));
      return true;
    }
    if (k == "join") return AddJoin(item, error);
    if (k == "where") {
      if (!OnlyAttributes(item, {"exp1", "op", "exp2", "logic"}, error)) return false;
      std::string condition;
      if (!Condition(item, &condition, error)) return false;
      where_ += logic_ + condition;
      const std::string logic = ToLowerAscii(Trimmed(item.Get("logic")));
      if (logic != "" && logic != "and" && logic != "or") return Refuse("unknown logic: " + logic, error);
      logic_ = logic == "or" ? " OR " : " AND ";
      return true;
    }
    if (k == "order") {
      if (!OnlyAttributes(item, {"name", "asc"}, error)) return false;
      std::string c = Column(item.Get("name"));
      if (c.empty()) return Refuse("not a column name: " + item.Get("name"), error);
      const std::string asc = ToLowerAscii(Trimmed(item.Get("asc")));
      if (asc != "" && asc != "yes" && asc != "no") return Refuse("ASC is yes or no", error);
      order_.push_back(c + (asc == "no" ? " DESC" : " ASC"));
      return true;
    }
    if (k == "arg") {
      if (!OnlyAttributes(item, {"name", "type"}, error)) return false;
      const std::string name(Trimmed(item.Get("name")));
      const std::string type = ToLowerAscii(Trimmed(item.Get("type")));
      if (!IsPlainIdentifier(name)) return Refuse("not an argument name: " + name, error);
      if (!IsPlainIdentifier(type)) return Refuse("not an argument type: " + type, error);
      out->arguments.push_back({name, type});
      return true;
    }
    return Refuse("PBSELECT clause not supported: " + k, error);
  }

  static bool Refuse(std::string why, std::string* error) {
    *error = std::move(why);
    return false;
  }

  bool AddJoin(const Item& item, std::string* error) {
    if (!OnlyAttributes(item, {"left", "op", "right", "outer1", "outer2"}, error)) return false;
    const std::string left = Column(item.Get("left")), right = Column(item.Get("right"));
    if (left.empty() || right.empty()) return Refuse("a join relates two columns", error);
    const std::string op = Operator(item.Get("op"), true);
    if (op.empty()) return Refuse("unknown join operator: " + item.Get("op"), error);
    const std::string on = left + " " + op + " " + right;
    if (item.Has("outer1") && item.Has("outer2")) return Refuse("a join keeps the rows of one side", error);
    if (!item.Has("outer1") && !item.Has("outer2")) {
      inner_.push_back(on);
      return true;
    }
    const std::string l(Trimmed(item.Get("left"))), r(Trimmed(item.Get("right")));
    const std::string k(Trimmed(item.Has("outer1") ? item.Get("outer1") : item.Get("outer2")));
    if (!EqualsIgnoreCase(k, l) && !EqualsIgnoreCase(k, r)) {
      return Refuse("an outer join keeps its left or right", error);
    }
    const bool keep_left = EqualsIgnoreCase(k, l);
    OuterJoin j;
    j.kept = TableIndex(tables_, TableOf(keep_left ? l : r));
    j.other = TableIndex(tables_, TableOf(keep_left ? r : l));
    if (j.kept < 0 || j.other < 0 || j.kept == j.other) return Refuse("an outer join relates two of its tables", error);
    for (const OuterJoin& o : outer_)
      if (o.other == j.other) return Refuse("a table is outer joined twice", error);
    j.on = on;
    outer_.push_back(std::move(j));
    return true;
  }

  // Tables no outer join brings in, each followed by the tables joined to it.
  bool From(std::string* from, std::string* error) const {
    std::vector<bool> placed(tables_.size(), false);
    for (size_t t = 0; t < tables_.size(); ++t) {
      const bool joined = std::any_of(outer_.begin(), outer_.end(),
                                      [&](const OuterJoin& o) { return o.other == static_cast<int>(t); });
      if (joined) continue;
      if (!from->empty()) *from += ", ";
      *from += QuoteQualifiedName(tables_[t], 2);
      placed[t] = true;
      for (bool more = true; more;) {
        more = false;
        for (const OuterJoin& o : outer_) {
          if (!placed[static_cast<size_t>(o.kept)] || placed[static_cast<size_t>(o.other)]) continue;
          *from += " LEFT OUTER JOIN " + QuoteQualifiedName(tables_[static_cast<size_t>(o.other)], 2) + " ON " + o.on;
          placed[static_cast<size_t>(o.other)] = more = true;
        }
      }
    }
    if (std::find(placed.begin(), placed.end(), false) != placed.end()) {
      return Refuse("outer joins form a cycle", error);
    }
    return true;
  }

  std::vector<std::string> tables_;  // as written
  std::vector<std::string> columns_;
  std::vector<std::string> inner_;
  std::vector<OuterJoin> outer_;
  std::string where_;
  std::string logic_;  // before the next where clause
  std::vector<std::string> order_;
};

}  // namespace

bool TranslatePbSelect(std::string_view text, PbSelect* out, std::string* error) {
  std::vector<Item> items;
  PbSelect result;
  std::string why;
  const bool ok = Reader(text).Read(&items, &why) && Translator().Run(items, &result, &why);
  if (!ok) {
    if (error) *error = "PBSELECT: " + why;
    return false;
  }
  *out = std::move(result);
  return true;
}

bool RetrieveSelect(const Definition& definition, std::string* sql, std::vector<Argument>* arguments,
                    std::string* error) {
  *sql = definition.table.Get("retrieve");
  *arguments = definition.arguments;
  if (!IsPbSelect(*sql)) return true;
  PbSelect translated;
  if (!TranslatePbSelect(*sql, &translated, error)) return false;
  *sql = std::move(translated.sql);
  if (arguments->empty()) *arguments = std::move(translated.arguments);
  return true;
}

}  // namespace rt::dw
