/*
 * Builds the source of a grid or tabular layout from a SELECT. SyntaxFromSQL screens the style,
 * the text and the connection, then Describe prepares the statement and finds each column's name,
 * origin and type, stepping to a first row only if some declared type says nothing. NameColumns
 * then makes the names unique, and Build lays out a header text and a column object for each,
 * using those names for widths and labels. An error text that stays empty is what marks success.
 */
#include "dw/sql/syntax_from_sql.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

#include "core/names.h"
#include "db/driver.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/syntax/definition.h"
#include "dw/sql/sql_arguments.h"
#include "dw/sql/sql_identifier.h"

namespace rt::dw {

namespace {

// The size given to a char column whose length is not declared.
constexpr int kUnboundedText = 255;

bool Contains(std::string_view upper, std::string_view word) { return upper.find(word) != std::string_view::npos; }

std::string Upper(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes from 0x80 up can be.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The numbers in "(p, s)" after the type's name.
std::vector<int> TypeArguments(std::string_view decl) {
  // "NUMERIC(10, 2)" gives 10 and 2. An argument without digits is kept as -1, so "VARCHAR(MAX)"
  // gives a single -1 and the positions still hold. A number above 1000000 drops them all, well
  // before v could overflow.
  std::vector<int> out;
  const size_t open = decl.find('(');
  if (open == std::string_view::npos) return out;
  int v = -1;
  for (size_t i = open + 1; i < decl.size() && decl[i] != ')'; ++i) {
    if (std::isdigit(static_cast<unsigned char>(decl[i]))) {
      v = (v < 0 ? 0 : v) * 10 + (decl[i] - '0');
      if (v > 1000000) return {};
    } else if (decl[i] == ',') {
      out.push_back(v);
      v = -1;
    }
  }
  out.push_back(v);
  return out;
}

// The column type for a declared type; nullopt when it says nothing (none
// declared, or BLOB), so that the value decides. *sized is set when a char
// length was declared rather than defaulted.
std::optional<ColumnType> FromDeclared(std::string_view declared, bool* sized) {
  const std::string decl = Upper(declared);
  const std::vector<int> args = TypeArguments(decl);
  // Folds an argument that is absent and one without digits into the same -1.
  const auto arg = [&](size_t i) { return i < args.size() && args[i] >= 0 ? args[i] : -1; };
  ColumnType t;
  *sized = false;
  // The tests from here on look for substrings, so their order decides: DATETIME and TIMESTAMP
  // contain DATE and TIME and must come before them. BIT is compared whole.
  if (decl.empty() || Contains(decl, "BLOB") || Contains(decl, "BYTEA")) return std::nullopt;
  if (Contains(decl, "CHAR") || Contains(decl, "TEXT") || Contains(decl, "CLOB") || Contains(decl, "STRING")) {
    t.kind = ColumnKind::kChar;
    *sized = Contains(decl, "CHAR") && arg(0) > 0;
    // "VARCHAR(30)" gives 30 with *sized true; "TEXT" gives 255 with *sized false, and so does
    // "VARCHAR(0)".
    t.size = *sized ? arg(0) : kUnboundedText;
  } else if (Contains(decl, "DATETIME") || Contains(decl, "TIMESTAMP")) {
    t.kind = ColumnKind::kDateTime;
  } else if (Contains(decl, "DATE")) {
    t.kind = ColumnKind::kDate;
  } else if (Contains(decl, "TIME")) {
    t.kind = ColumnKind::kTime;
  } else if (Contains(decl, "INT") || Contains(decl, "BOOL") || decl == "BIT") {
    t.kind = ColumnKind::kLong;
  } else if (Contains(decl, "REAL") || Contains(decl, "FLOA") || Contains(decl, "DOUB")) {
    t.kind = ColumnKind::kNumber;
  } else {  // NUMERIC, DECIMAL, NUMBER, MONEY and what SQLite gives numeric affinity
    t.kind = ColumnKind::kDecimal;
    // The scale is the second argument: "NUMERIC(10, 2)" gives 2. "DECIMAL(10)" has none, and the
    // clamp turns the -1 into 0.
    t.size = std::clamp(arg(1), 0, Decimal::kMaxScale);
  }
  return t;
}

ColumnType FromValue(db::ValueKind kind) {
  ColumnType t;
  if (kind == db::ValueKind::kInteger) {
    t.kind = ColumnKind::kLong;
  } else if (kind == db::ValueKind::kFloat) {
    t.kind = ColumnKind::kNumber;
  } else if (kind == db::ValueKind::kDecimal) {
    t.kind = ColumnKind::kDecimal;
  } else {
    // Text, null and the kinds not named above keep ColumnType's default kind.
    t.size = kUnboundedText;
  }
  return t;
}

// "style(type=grid)" -> "grid"; "" without a style clause.
std::string StyleType(std::string_view presentation) {
  const std::string text = ToLowerAscii(presentation);
  const size_t style = text.find("style");
  // No style clause at all is accepted and leads to the tabular layout.
  if (style == std::string::npos) return "";
  size_t i = text.find("type", style);
  // A style clause without a type gives "?", which the caller takes as a sign to quote the whole
  // presentation in its error.
  if (i == std::string::npos) return "?";
  // In "style(type=grid)" the word type is at 6, so i becomes 10, moves past '=' to 11, and end
  // stops at 15 on the ')'.
  i += 4;
  while (i < text.size() && (text[i] == ' ' || text[i] == '=')) ++i;
  size_t end = i;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  return text.substr(i, end - i);
}

bool IsName(std::string_view s) {
  // The name goes into the syntax without quotes, so blanks, operators and a leading digit have to
  // be kept out.
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

struct ResultColumn {
  std::string name;
  std::string dbname;
  std::string table;
  ColumnType type;
  bool declared_size = false;
};

// Lower-case names that are unique and valid; an expression that is no
// name becomes compute_0001 and so on.
void NameColumns(std::vector<ResultColumn>& columns, const std::vector<std::string>& raw) {
  // raw runs parallel to columns, one result name for each. The first column to use a name keeps
  // it, and later ones give way.
  std::set<std::string> used;
  int computes = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    std::string name = ToLowerAscii(raw[i]);
    if (!IsName(name)) {
      const std::string n = std::to_string(++computes);
      // Pads to four digits: 12 gives compute_0012. The min keeps the subtraction from wrapping
      // below zero once the count has five digits.
      name = "compute_" + std::string(4 - std::min<size_t>(4, n.size()), '0') + n;
    }
    // A clash is first resolved with the table: a second id, from table owner, becomes owner_id.
    if (used.count(name) && !columns[i].table.empty() && IsName(columns[i].table)) {
      name = ToLowerAscii(columns[i].table) + "_" + name;
    }
    const std::string base = name;
    // The suffix goes on the base each time, so a third "n" becomes n_3 and not n_2_3. The loop
    // also covers a table-prefixed name that is itself taken.
    for (int k = 2; used.count(name); ++k) name = base + "_" + std::to_string(k);
    used.insert(name);
    columns[i].name = name;
  }
}

// Display width in the layout's units: about 30 a character, within reason.
int WidthFor(const ResultColumn& c) {
  // Needs the final name, so NameColumns has to run first. A char(20) column called city gets 20 *
  // 30 + 20 = 620; a text column of size 255 is held to 40 characters, 1220. A name longer than
  // the data widens the column, up to the same 40.
  int chars = 10;
  switch (c.type.kind) {
    case ColumnKind::kChar: chars = std::clamp(c.type.size, 4, 40); break;
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: chars = 19; break;
    default: break;
  }
  chars = std::max(chars, static_cast<int>(std::min<size_t>(c.name.size(), 40)));
  return chars * 30 + 20;
}

Clause Object(std::string kind, std::vector<Property> props) {
  Clause c(std::move(kind));
  c.Assign(std::move(props));
  return c;
}

Property P(std::string name, std::string value, bool quoted = true) {
  return Property{std::move(name), std::move(value), quoted};
}

Definition Build(const std::vector<ResultColumn>& columns, std::string_view sql, bool grid) {
  Definition d;
  d.datawindow.Assign({P("units", "0", false), P("timer_interval", "0", false), P("color", "1073741824", false),
                       P("processing", grid ? "1" : "0", false), P("print.margin.left", "110", false),
                       P("print.margin.right", "110", false), P("print.margin.top", "96", false),
                       P("print.margin.bottom", "96", false)});
  d.bands = {Object("header", {P("height", "80", false)}), Object("summary", {P("height", "0", false)}),
             Object("footer", {P("height", "0", false)}), Object("detail", {P("height", "84", false)})};
  // The running left edge, shared by a column's header and its detail object so that they line up.
  int x = 9;
  for (size_t i = 0; i < columns.size(); ++i) {
    const ResultColumn& c = columns[i];
    TableColumn tc;
    tc.type = c.type;
    // dbname is the name in the database and may differ from name, which was made unique for the
    // layout.
    tc.clause.Assign({P("type", c.type.ToString(), false), P("updatewhereclause", "yes", false),
                      P("name", c.name, false), P("dbname", c.dbname)});
    d.columns.push_back(std::move(tc));
    const int width = WidthFor(c);
    const std::string align = c.type.kind == ColumnKind::kChar ? "0" : "1";
    const std::vector<Property> look = {P("font.face", "Arial"), P("font.height", "-10"), P("font.weight", "400"),
                                        P("background.mode", "1"), P("background.color", "536870912")};
    std::vector<Property> header = {P("band", "header", false), P("alignment", "2"),  P("text", c.name),
                                    P("border", "0"),          P("color", "33554432"), P("x", std::to_string(x)),
                                    P("y", "8"),               P("height", "64"),     P("width", std::to_string(width)),
                                    P("name", c.name + "_t", false)};
    header.insert(header.end(), look.begin(), look.end());
    d.objects.push_back(Object("text", std::move(header)));
    // The id is the 1-based position in d.columns, so both lists must be filled in the same order.
    // edit.limit takes the size only where a char length was declared, not the default of 255.
    std::vector<Property> column = {P("band", "detail", false),
                                    P("id", std::to_string(i + 1), false),
                                    P("alignment", align),
                                    P("tabsequence", std::to_string((i + 1) * 10), false),
                                    P("border", "0"),
                                    P("color", "33554432"),
                                    P("x", std::to_string(x)),
                                    P("y", "4"),
                                    P("height", "76"),
                                    P("width", std::to_string(width)),
                                    P("format", "[general]"),
                                    P("name", c.name, false),
                                    P("edit.limit", std::to_string(c.declared_size ? c.type.size : 0), false),
                                    P("edit.case", "any", false),
                                    P("edit.autoselect", "yes", false),
                                    P("edit.autohscroll", "yes", false)};
    column.insert(column.end(), look.begin(), look.end());
    d.objects.push_back(Object("column", std::move(column)));
    // Tabular columns stand 10 units apart, grid columns touch: after a first column 320 wide, the
    // second starts at 339 or at 329.
    x += width + (grid ? 0 : 10);
  }
  d.table.Assign({P("retrieve", std::string(sql))});
  return d;
}

std::string Describe(db::Transaction& trans, std::string_view sql, bool grid, std::string* error) {
  // Prepared without parameter values; column names and declared types are then read before any
  // row is fetched.
  db::Statement stmt(trans, sql, {});
  if (!stmt.ok()) {
    *error = trans.SQLErrText.str();
    return "";
  }
  const int n = stmt.ColumnCount();
  if (n == 0) {
    *error = "The statement returns no columns";
    return "";
  }
  const db::DriverStatement& described = *stmt.driver();
  if (!described.ReadOnly()) {  // stepping it below would change the database
    *error = "The statement changes the database";
    return "";
  }
  // Sized once up front, so the reference taken in the loop stays valid.
  std::vector<ResultColumn> columns(static_cast<size_t>(n));
  std::vector<std::string> raw;
  bool stepped = false, has_row = false;
  for (int i = 0; i < n; ++i) {
    ResultColumn& c = columns[static_cast<size_t>(i)];
    raw.push_back(stmt.ColumnName(i));
    c.dbname = described.ColumnOrigin(i);
    if (!c.dbname.empty() && SplitQualifiedName(c.dbname, 2).empty()) {  // would reach an Update's SQL
      *error = "The table column name is not a plain identifier: " + c.dbname;
      return "";
    }
    // Has to come before the next line: a computed column has no origin and must keep an empty
    // table, which it would lose if its result name were already in dbname. "car.id" gives "car".
    c.table = c.dbname.substr(0, c.dbname.find('.'));
    if (c.dbname.empty()) c.dbname = raw.back();
    const std::string declared = stmt.ColumnDeclType(i);
    if (const std::optional<ColumnType> t = FromDeclared(declared, &c.declared_size)) {
      c.type = *t;
      continue;
    }
    // Steps at most once, however many columns lack a usable type, because a second step would
    // move off the first row.
    if (!stepped) {
      stepped = true;
      has_row = stmt.Step();
      if (stmt.failed()) {
        *error = trans.SQLErrText.str();
        return "";
      }
    }
    // With no row to look at, the column is typed as for a null value, which means text of size
    // 255.
    c.type = FromValue(has_row ? described.Kind(i) : db::ValueKind::kNull);
  }
  NameColumns(columns, raw);
  trans.Succeed();
  return Build(columns, sql, grid).Write();
}

}  // namespace

// The checks run from the cheapest up, so a wrong style, an empty text or a PBSELECT is reported
// even without a connection. Just one reason is given, that of the first check that fails.
std::string SyntaxFromSQL(db::Transaction& trans, std::string_view sql, std::string_view presentation,
                          std::string* error) {
  std::string why;
  std::string out;
  const std::string style = StyleType(presentation);
  if (!style.empty() && style != "grid" && style != "tabular") {
    why = "Presentation style " + (style == "?" ? std::string(presentation) : style) + " is not supported";
  } else if (sql.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    why = "No SELECT statement";
  } else if (IsPbSelect(sql)) {
    why = "A PBSELECT statement is not supported; give the SELECT as SQL";
  } else if (!trans.IsConnected()) {
    why = "Transaction not connected";
  } else {
    out = Describe(trans, sql, style == "grid", &why);
  }
  if (error) *error = why;
  // The result depends on why alone, so each failing path must set it.
  return why.empty() ? out : "";
}

}  // namespace rt::dw

rt::String rt::db::Transaction::SyntaxFromSQL(String sql, String presentation, String& error) {
  std::string why;
  std::string syntax = dw::SyntaxFromSQL(*this, sql.str(), presentation.str(), &why);
  // Assigned on success too, so text left in error from an earlier call is cleared.
  error = String(why);
  return String(std::move(syntax));
}
