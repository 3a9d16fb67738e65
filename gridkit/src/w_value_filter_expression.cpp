// The condition rows as one filter text with its readable text, and the
// filter text read back into condition rows.
//
// Each used row becomes one bracketed condition followed by its connector:
//   text, no format      (name    = 'jetta') And
//   numeric, no format   (price    > 100)
//   date, no format      (String(sold,'yyyy-mm-dd')   >= '2024-01-05')
//   any with a format    (String(price,'#,##0')    = '1,200')
//   a match on a value with '%' or '_'   (Pos(name,'50%') > 0)
// Values and formats stand between quotes with their quotes and tildes
// escaped; a bare numeric value must be a plain number.
#include <optional>
#include <string>

#include "core/strings.h"
#include "dw/expr/literal_match.h"
#include "dw/expr/quoted_text.h"
#include "plain_number.h"
#include "ui/message_box.h"
#include "w_value_filter.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

struct Operator {
  const char* label;
  const char* text;
};

// In the order the operators are offered.
constexpr Operator kOperators[] = {
    {"等于", "    = "},   {"大于", "    > "},   {"大于等于", "   >= "}, {"小于", "    < "},     {"小于等于", "   <= "},
    {"不等于", "   <> "}, {"左匹配", " LLike "}, {"右匹配", " RLike "}, {"包含", " LRLike "},
};

const String kAnd(" And ");
const String kOr("  Or ");
constexpr const char* kIncomplete = "请完全输入当前查询条件的值";
constexpr const char* kNotNumber = "查询条件的值必须是数字";

bool Blank(const String& s) { return s.IsNull() || s.empty(); }

bool EndsWith(const String& s, const String& end) {
  return rt::Len(s) >= rt::Len(end) && rt::Right(s, rt::Len(end)) == end;
}

// The match a like operator text stands for.
std::optional<rt::dw::MatchKind> MatchOf(const String& op) {
  if (op == String(" LLike ")) return rt::dw::MatchKind::kStarts;
  if (op == String(" RLike ")) return rt::dw::MatchKind::kEnds;
  if (op == String(" LRLike ")) return rt::dw::MatchKind::kContains;
  return std::nullopt;
}

const char* OperatorOf(rt::dw::MatchKind kind) {
  switch (kind) {
    case rt::dw::MatchKind::kStarts: return " LLike ";
    case rt::dw::MatchKind::kEnds: return " RLike ";
    case rt::dw::MatchKind::kContains: break;
  }
  return " LRLike ";
}

enum class TypeClass { kText, kDate, kNumeric };

TypeClass ClassOf(const String& type) {
  const String key = rt::Lower(rt::Left(type, 4));
  if (key == String("char")) return TypeClass::kText;
  if (key == String("date")) return TypeClass::kDate;
  return TypeClass::kNumeric;
}

// A quoted literal's text: quotes dropped, tilde escapes undone; nullopt
// when it is no single literal.
std::optional<std::string> Unquoted(const std::string& s) {
  if (s.size() < 2 || s.front() != '\'' || s.back() != '\'') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '~' && i + 2 < s.size()) {
      out += s[++i];
    } else if (s[i] == '\'' || s[i] == '~') {
      return std::nullopt;  // the literal would have ended here
    } else {
      out += s[i];
    }
  }
  return out;
}

bool PlainName(const std::string& s) {
  if (s.empty()) return false;
  for (char ch : s) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                    static_cast<unsigned char>(ch) >= 0x80;
    if (!ok) return false;
  }
  return true;
}

// One condition as this dialog writes it.
struct Condition {
  String column;
  String label;  // the operator's label
  String value;  // the comparison text
  String connector;
};

}  // namespace

String w_value_filter::of_eqdata(String as_eqlabel) {
  const String label = rt::Trim(as_eqlabel);
  for (const Operator& op : kOperators)
    if (label == String(op.label)) return String(op.text);
  return String("");
}

String w_value_filter::of_eqlabel(String as_eqdata) {
  for (const Operator& op : kOperators)
    if (as_eqdata == String(op.text)) return String(op.label);
  return String("");
}

void w_value_filter::Refuse(const Long& row, const char* text) {
  rt::ui::MessageBox("系统提示", text);
  dw_filter.ScrollToRow(row);
  dw_filter.SetColumn(String("filter_coldata"));
  dw_filter.SetFocus();
}

Integer w_value_filter::of_buildfilterstr() {
  dw_filter.AcceptText();
  String filter("");
  String label = is_filterlabel;
  for (int32_t row = 1; row <= dw_filter.RowCount().value(); ++row) {
    const auto item = [&](const char* column) { return dw_filter.GetItemString(row, String(column)); };
    const String column = item("filter_colname");
    const String collabel = item("filter_collabel");
    const String type = item("filter_coltype");
    const String eq = item("filter_eq");
    const String shown = item("filter_coldata");
    String value = item("filter_colfilterdata");
    String logic = item("filter_logic");
    String format = item("filter_format");
    if (Blank(column)) continue;
    if (Blank(logic) && row != dw_filter.RowCount().value()) continue;
    // A column outside the catalogue would be written into the filter as
    // it was typed.
    const bool catalogued =
        idw_collabel &&
        idw_collabel->Find("col_name='" + rt::dw::QuotedText(column) + "'", 1, idw_collabel->RowCount()) > Long(0);
    String op = of_eqdata(eq);
    if (!catalogued || op.empty() || Blank(value)) {
      Refuse(row, kIncomplete);
      return Integer(-1);
    }
    if (format.IsNull()) format = String("");
    const TypeClass kind = ClassOf(type);
    const String label_logic =
        Blank(logic) ? String("") : (logic == kAnd ? String(" 且 ") : String(" 或 "));
    if (logic.IsNull()) logic = String("");
    const std::optional<rt::dw::MatchKind> match = MatchOf(op);
    // A '%' or '_' of the user's value matches itself.
    const bool literal = match && rt::dw::HasWildcard(value.str());
    const String compared = value;
    if (op == String(" LLike ")) value = value + "%";
    if (op == String(" RLike ")) value = "%" + value;
    if (op == String(" LRLike ")) value = "%" + value + "%";
    if (rt::Pos(op, String("Like")) > Long(0)) op = String(" Like ");
    if (kind == TypeClass::kNumeric && format.empty() && !gridkit_detail::PlainNumber(value.str())) {
      Refuse(row, kNotNumber);
      return Integer(-1);
    }

    label += collabel + " " + eq + " " + shown + label_logic;
    const String quoted = "'" + rt::dw::QuotedText(value) + "'";
    if (literal) {
      String subject = column;
      if (!format.empty()) {
        subject = "String(" + column + ",'" + rt::dw::QuotedText(format) + "')";
      } else if (kind == TypeClass::kDate) {
        subject = "String(" + column + ",'yyyy-mm-dd')";
      }
      filter += "(" + rt::dw::LiteralMatch(subject.str(), *match, compared.str()) + ")" + logic;
    } else if (!format.empty()) {
      filter += "(String(" + column + ",'" + rt::dw::QuotedText(format) + "')" + op + quoted + ")" + logic;
    } else if (kind == TypeClass::kText) {
      filter += "(" + column + op + quoted + ")" + logic;
    } else if (kind == TypeClass::kDate) {
      filter += "(String(" + column + ",'yyyy-mm-dd')" + op + quoted + ")" + logic;
    } else {
      filter += "(" + column + op + value + ")" + logic;
    }
  }
  if (EndsWith(filter, kAnd) || EndsWith(filter, kOr)) filter = rt::Left(filter, rt::Len(filter) - Long(5));
  if (EndsWith(label, String(" 且 ")) || EndsWith(label, String(" 或 ")))
    label = rt::Left(label, rt::Len(label) - rt::Len(String(" 且 ")));
  is_filter = filter.IsNull() ? String("") : filter;
  is_filterlabel = label.IsNull() ? String("") : label;
  return Integer(1);
}

// The first connector outside quoted text; 0 for none.
Long w_value_filter::of_getandorfirstpos(String as_filter) {
  const std::string& s = as_filter.str();
  char quote = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    if (quote) {
      if (ch == '~') {
        ++i;
      } else if (ch == quote) {
        quote = 0;
      }
      continue;
    }
    if (ch == '\'' || ch == '"') {
      quote = ch;
      continue;
    }
    if (s.compare(i, 5, kAnd.str()) == 0 || s.compare(i, 5, kOr.str()) == 0)
      return rt::Len(String(s.substr(0, i))) + Long(1);
  }
  return Long(0);
}

namespace {

// A condition without its brackets, followed by its connector if it has
// one, as the build writes it; nullopt for any other form.
// A condition that matches the value as it stands (Pos or Right), as the
// build writes a value holding '%' or '_'.
std::optional<Condition> ReadLiteralCondition(w_value_filter& w, const std::string& t) {
  Condition c;
  String rest(t);
  c.connector = String("");
  if (EndsWith(rest, kAnd) || EndsWith(rest, kOr)) {
    c.connector = rt::Right(rest, Long(5));
    rest = rt::Left(rest, rt::Len(rest) - Long(5));
  }
  const std::optional<rt::dw::LiteralMatchParts> parts = rt::dw::ReadLiteralMatch(rest.str());
  if (!parts || parts->negated) return std::nullopt;
  std::string name = parts->subject;
  if (name.rfind("String(", 0) == 0) {
    const size_t comma = name.find(',');
    if (comma == std::string::npos) return std::nullopt;
    name = name.substr(7, comma - 7);
  }
  if (!PlainName(name)) return std::nullopt;
  c.column = String(name);
  c.label = w.of_eqlabel(String(OperatorOf(parts->kind)));
  c.value = String(parts->text);
  return c;
}

std::optional<Condition> ReadCondition(w_value_filter& w, const std::string& t) {
  if (t.rfind("Pos(", 0) == 0 || t.rfind("Right(", 0) == 0) return ReadLiteralCondition(w, t);
  Condition c;
  size_t end = 0;  // just after the column part
  std::string name;
  if (t.rfind("String(", 0) == 0) {
    const size_t comma = t.find(',');
    if (comma == std::string::npos || t.compare(comma, 2, ",'") != 0) return std::nullopt;
    size_t i = comma + 2;  // through the format literal
    while (i < t.size() && t[i] != '\'') i += t[i] == '~' ? 2 : 1;
    if (i + 1 >= t.size() || t[i + 1] != ')') return std::nullopt;
    name = t.substr(7, comma - 7);
    end = i + 2;
  } else {
    end = t.find(' ');
    if (end == std::string::npos) return std::nullopt;
    name = t.substr(0, end);
  }
  if (!PlainName(name) || t.size() < end + 6) return std::nullopt;
  String op(t.substr(end, 6));
  String rest(t.substr(end + 6));
  c.connector = String("");
  if (EndsWith(rest, kAnd) || EndsWith(rest, kOr)) {
    c.connector = rt::Right(rest, Long(5));
    rest = rt::Left(rest, rt::Len(rest) - Long(5));
  }
  std::string value = rest.str();
  if (!value.empty() && value.front() == '\'') {
    const std::optional<std::string> text = Unquoted(value);
    if (!text) return std::nullopt;
    value = *text;
  } else if (!gridkit_detail::PlainNumber(value)) {
    return std::nullopt;
  }
  const bool starts = !value.empty() && value.front() == '%';
  const bool ends = value.size() > 1 && value.back() == '%';
  if (starts && ends) {
    value = value.substr(1, value.size() - 2);
    op = String(" LRLike ");
  } else if (starts) {
    value = value.substr(1);
    op = String(" RLike ");
  } else if (ends) {
    value.pop_back();
    op = String(" LLike ");
  }
  c.label = w.of_eqlabel(op);
  if (c.label.empty()) return std::nullopt;
  c.column = String(name);
  c.value = String(value);
  return c;
}

}  // namespace

Integer w_value_filter::of_insertrow(String as_filter) {
  const std::optional<Condition> c = ReadCondition(*this, as_filter.str());
  if (!c) return Integer(-1);
  if (!idw_collabel ||
      idw_collabel->Find("col_name='" + rt::dw::QuotedText(c->column) + "'", 1, idw_collabel->RowCount()) < Long(1))
    return Integer(-1);
  const Long row = dw_filter.InsertRow(0);
  dw_filter.ScrollToRow(row);
  dw_filter.SetItem(row, String("filter_colname"), c->column);
  dw_filter.itemchanged(row, dw_filter.ObjectOf("filter_colname"), c->column);
  dw_filter.SetItem(row, String("filter_eq"), c->label);
  dw_filter.itemchanged(row, dw_filter.ObjectOf("filter_eq"), c->label);
  String shown = c->value;
  if (idw_coldata) {
    const Long found = idw_coldata->Find("col_filterdata=\"" + rt::dw::QuotedText(c->value) + "\"", 1,
                                         idw_coldata->RowCount());
    if (found > Long(0)) shown = idw_coldata->GetItemString(found, String("col_data"));
  }
  dw_filter.SetItem(row, String("filter_coldata"), shown);
  dw_filter.itemchanged(row, dw_filter.ObjectOf("filter_coldata"), shown);
  if (!c->connector.empty()) dw_filter.SetItem(row, String("filter_logic"), c->connector);
  return Integer(1);
}

// A filter not written by this dialog starts the dialog with one empty row
// rather than with some of its conditions.
void w_value_filter::of_restorefiltertodw() {
  String work = is_filter;
  if (Blank(work)) return;
  std::vector<String> pieces;
  bool readable = true;
  for (;;) {
    const Long p = of_getandorfirstpos(work);
    String piece;
    if (p > Long(0)) {
      piece = rt::Left(work, p + Long(4));
      work = rt::Mid(work, p + Long(5));
      readable = readable && rt::Left(piece, Long(1)) == String("(") &&
                 rt::Mid(piece, p - Long(1), Long(1)) == String(")");
      piece = rt::Mid(piece, Long(2), rt::Len(piece) - Long(7)) + rt::Right(piece, Long(5));
    } else {
      readable = readable && rt::Len(work) >= Long(2) && rt::Left(work, Long(1)) == String("(") &&
                 rt::Right(work, Long(1)) == String(")");
      piece = rt::Mid(work, Long(2), rt::Len(work) - Long(2));
    }
    readable = readable && ReadCondition(*this, piece.str()).has_value();
    pieces.push_back(piece);
    if (p == Long(0)) break;
  }
  if (readable) {
    for (const String& piece : pieces) {
      if (of_insertrow(piece) == Integer(1)) continue;
      readable = false;  // a column the catalogue does not know
      break;
    }
  }
  if (!readable) {
    dw_filter.Reset();
    dw_filter.InsertRow(0);
  }
}
