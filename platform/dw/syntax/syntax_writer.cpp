/*
 * Writes a Definition back as source text in a fixed order: release, datawindow, bands, table,
 * data, groups, objects, other clauses. Property values go through WriteValue, which adds quotes
 * where the parser could not read them bare. Write puts the stored data between WriteBeforeData
 * and WriteAfterData, and DataClause opens its clause on the first value, so a definition without
 * data gets no data clause.
 */
#include <string>

#include "core/names.h"
#include "dw/syntax/definition.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {
namespace {

// Quotes the source had are kept; otherwise they are added when needed: char(20) stays bare, while
// a value with a blank or an empty one is quoted.
void WriteValue(std::string& out, std::string_view value, bool quoted) {
  if (!quoted && syntax::IsBareValue(value)) {
    out += value;
    return;
  }
  out += '"';
  AppendEscaped(value, &out);
  out += '"';
}

void WriteProps(std::string& out, const std::vector<Property>& props) {
  for (const Property& p : props) {
    out += p.name;
    out += '=';
    WriteValue(out, p.value, p.quoted);
    out += ' ';
  }
}

void WriteClause(std::string& out, const Clause& c) {
  out += c.kind;
  out += '(';
  WriteProps(out, c.props());
  out += ")\n";
}

// The arguments as the arg( clauses a PBSELECT would hold.
std::string ArgClauses(const std::vector<Argument>& args) {
  std::string s;
  for (const Argument& a : args) {
    if (!s.empty()) s += ' ';
    s += "arg(name = \"" + a.name + "\" type = " + a.type + ")";
  }
  return s;
}

void WriteTable(std::string& out, const Definition& d) {
  if (d.columns.empty() && d.table.props().empty() && d.arguments.empty()) return;
  out += "table(";
  for (const TableColumn& c : d.columns) {
    out += "column=(";
    WriteProps(out, c.clause.props());
    out += ")\n ";
  }
  WriteProps(out, d.table.props());
  if (!d.arguments.empty()) {
    out += "arguments=(";
    for (size_t i = 0; i < d.arguments.size(); ++i) {
      if (i) out += ',';
      out += '(';
      WriteValue(out, d.arguments[i].name, true);
      out += ", ";
      const std::string& type = d.arguments[i].type;
      WriteValue(out, type, type.find(',') != std::string::npos);  // a bare comma would end the item
      out += ')';
    }
    out += ") ";
    // A retrieve text with "arg(" in any case already carries arguments, so argument.clauses is
    // left out.
    if (ToLowerAscii(d.table.Get("retrieve")).find("arg(") == std::string::npos) {
      out += "argument.clauses=";
      WriteValue(out, ArgClauses(d.arguments), true);
      out += ' ';
    }
  }
  out += ")\n";
}


void WriteGroup(std::string& out, const Group& g) {
  out += "group(";
  // AddGroup always leaves a level in the clause; this serves a group that was built without one.
  if (!g.clause.Has("level")) out += "level=" + std::to_string(g.level) + ' ';
  WriteProps(out, g.clause.props());
  // Written even without breaks, since an empty list reads back as no items.
  out += "by=(";
  for (size_t i = 0; i < g.by.size(); ++i) {
    if (i) out += ", ";
    WriteValue(out, g.by[i], true);
  }
  out += " ) )\n";
}

}  // namespace

// "data( "a", 1, null, ...)": a value stays bare only when it reads back as itself.
void DataClause::Add(std::string_view text, bool quoted, bool null) {
  *out_ += any_ ? ", " : "data( ";
  any_ = true;
  if (null) {
    *out_ += "null";
    return;
  }
  // Unquoted, a comma would split the value in two and the word null would read back as a null.
  const bool bare = !quoted && text.find(',') == std::string_view::npos && !EqualsIgnoreCase(text, "null");
  WriteValue(*out_, text, !bare);
}

void DataClause::Close() {
  if (any_) *out_ += " )\n";
}

std::string Definition::WriteBeforeData() const {
  std::string out = "release " + (release.empty() ? std::string("9") : release) + ";\n";
  WriteClause(out, datawindow);
  for (const Clause& b : bands) WriteClause(out, b);
  WriteTable(out, *this);
  return out;
}

std::string Definition::WriteAfterData() const {
  std::string out;
  for (const Group& g : groups) WriteGroup(out, g);
  for (const Clause& o : objects) WriteClause(out, o);
  for (const Clause& o : others) WriteClause(out, o);
  return out;
}

std::string Definition::Write() const {
  std::string out = WriteBeforeData();
  DataClause clause(&out);
  for (const StoredValue& v : data) clause.Add(v);
  clause.Close();
  return out + WriteAfterData();
}

}  // namespace rt::dw
