/*
 * Turns object source text into a Definition in two layers: Reader moves a cursor over the bytes
 * and yields raw clauses, and Builder sorts them into the definition's bands, table, groups, data
 * and objects. Table columns, arguments and group breaks first arrive as list text, then are read
 * again by a new Reader over the same whole text, which is why raw values keep their offsets.
 * ReadSource fills the definition clause by clause, so a failure leaves the earlier clauses in it,
 * while CreateObjects holds its clauses back until all have been accepted.
 */
#include "dw/syntax/syntax_parser.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/names.h"

namespace rt::dw::syntax {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// The dot belongs to a name, so "edit.style" is read as one property name and a release such as
// "12.5" passes the check in ReadRelease.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
// Characters of an unquoted value. In a list a comma also ends it.
bool IsBareChar(char c, bool in_list) {
  // The cast puts bytes from 0x80 up, as in UTF-8 text, above the blank; where char is signed they
  // would be negative and end the value.
  return static_cast<unsigned char>(c) > ' ' && c != 0x7F && c != '(' && c != ')' && c != '"' && c != '\'' &&
         c != '=' && !(in_list && c == ',');
}

// Past an unquoted value starting at `i`, with its parenthesized suffix
// ("char(20)"); npos when the suffix is unbalanced.
size_t BareEnd(std::string_view text, size_t i, bool in_list) {
  while (i < text.size() && IsBareChar(text[i], in_list)) ++i;
  // One suffix is taken and the value ends right after its ')': "char(20)x" gives 8, the offset of
  // the x.
  if (i < text.size() && text[i] == '(') return ListEnd(text, i);
  return i;
}

// A value as found in the text. The range from offset to end covers the quotes or parentheses too,
// so ReadItems can go back into a list by its offsets.
struct Value {
  std::string text;  // unescaped, or the list as written
  bool quoted = false;
  bool list = false;
  size_t offset = 0;  // where the value starts
  size_t end = 0;
};

// Pairs the property meant for the definition with its raw value, whose list flag and offset
// Builder needs for nested reads and error places.
struct RawProp {
  Property prop;
  Value value;
};

// props stays empty for a "data" clause and values for the other kinds. Builder moves the contents
// out, so a RawClause can be added once.
struct RawClause {
  std::string kind;  // lower case
  size_t offset = 0;
  std::vector<RawProp> props;
  std::vector<StoredValue> values;  // of a "data" clause
};

// A cursor over text[0, limit): offsets stay those of the whole text.
class Reader {
 public:
  // Cutting only the tail keeps positions equal to offsets in the whole text; a limit past the end
  // is clamped.
  Reader(std::string_view text, size_t pos, size_t limit, Error* error)
      : text_(text.substr(0, std::min(limit, text.size()))), pos_(pos), error_(error) {}

  size_t pos() const { return pos_; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' given at the end matches none of the delimiters the callers test for, so they need no
  // separate end check.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }
  bool Fail(size_t at, std::string message) {
    error_->offset = at;
    error_->message = std::move(message);
    return false;
  }

  // Gives "" without moving when no name character is here; callers turn that into their own
  // error.
  std::string Name() {
    size_t start = pos_;
    while (!AtEnd() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // The first character chooses between a quoted string, a list and a bare value. The cursor moves
  // past the value on success and stays at its start on failure.
  bool ReadValue(Value* v, bool in_list) {
    v->offset = pos_;
    char c = Peek();
    size_t end = npos;
    if (c == '"' || c == '\'') {
      end = QuotedEnd(text_, pos_);
      if (end == npos) return Fail(pos_, "unterminated string");
      // end lies past the closing quote, so both quotes come off the length: for "abc" at 0, end
      // is 5 and the text is the 3 bytes from 1.
      v->text = Unescape(text_.substr(pos_ + 1, end - pos_ - 2));
      v->quoted = true;
    } else if (c == '(') {
      end = ListEnd(text_, pos_);
      if (end == npos) return Fail(pos_, "unbalanced parenthesis");
      v->text = std::string(text_.substr(pos_, end - pos_));
      v->list = true;
    } else {
      end = BareEnd(text_, pos_, in_list);
      if (end == npos) return Fail(pos_, "unbalanced parenthesis");
      // Nothing was consumed, as at the end of the text or before a '='. Without this check
      // ReadStored and ReadItems would loop forever on a stray '='.
      if (end == pos_) return Fail(pos_, "value expected");
      v->text = std::string(text_.substr(pos_, end - pos_));
    }
    v->end = pos_ = end;
    return true;
  }

  // name=value pairs up to and including the closing ')'.
  bool ReadProps(std::vector<RawProp>* props) {
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return Fail(pos_, "')' expected");
      if (Peek() == ')') {
        ++pos_;
        return true;
      }
      size_t at = pos_;
      RawProp p;
      p.prop.name = Name();
      if (p.prop.name.empty()) return Fail(at, "property name expected");
      SkipBlanks();
      if (Peek() != '=') return Fail(pos_, "'=' expected after " + p.prop.name);
      ++pos_;
      SkipBlanks();
      // A comma may stay in a bare value here: x=1,2 has the one value "1,2", which the list
      // readers would split in two.
      if (!ReadValue(&p.value, false)) return false;
      p.prop.value = p.value.text;
      p.prop.quoted = p.value.quoted;
      props->push_back(std::move(p));
    }
  }

  bool ReadClause(RawClause* c) {
    c->offset = pos_;
    c->kind = ToLowerAscii(Name());
    if (c->kind.empty()) return Fail(c->offset, "clause expected");
    // The '[' must follow "header" directly. The number becomes part of the kind, so "header[2]"
    // is a band of its own.
    if (c->kind == "header" && Peek() == '[' && !ReadBandNumber(&c->kind)) return false;
    SkipBlanks();
    if (Peek() != '(') return Fail(pos_, "'(' expected after " + c->kind);
    ++pos_;
    if (c->kind == "data") return ReadStored(&c->values);
    return ReadProps(&c->props);
  }

  // "[2]" after "header": the numbered header bands of a crosstab.
  bool ReadBandNumber(std::string* kind) {
    const size_t open = pos_++;
    const size_t digits = pos_;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
    const std::optional<int> number = SmallNumber(text_.substr(digits, pos_ - digits));
    if (!number || *number < 1 || Peek() != ']') return Fail(open, "header band number expected");
    // The number is appended in its plain form, so "header[02]" becomes "header[2]", the spelling
    // IsNumberedHeader accepts.
    ++pos_;
    *kind += "[" + std::to_string(*number) + "]";
    return true;
  }

  // Stored values separated by commas or blanks, up to and including ')'.
  bool ReadStored(std::vector<StoredValue>* values) {
    // Commas count as blanks, so a run of them adds no value; an empty value has to be written as
    // a pair of quotes.
    for (;;) {
      while (!AtEnd() && (IsBlank(Peek()) || Peek() == ',')) ++pos_;
      if (AtEnd()) return Fail(pos_, "')' expected");
      if (Peek() == ')') {
        ++pos_;
        return true;
      }
      Value v;
      if (!ReadValue(&v, true)) return false;
      if (v.list) return Fail(v.offset, "a stored value cannot be a list");
      StoredValue& stored = values->emplace_back();
      // Only the bare word is null; in quotes it is ordinary text. A null keeps an empty text, so
      // the flag alone tells it from an empty string.
      stored.null = !v.quoted && EqualsIgnoreCase(v.text, "null");
      if (!stored.null) stored.text = std::move(v.text);
      stored.quoted = v.quoted;
    }
  }

  // Whether a clause ("kind(") starts here; the cursor does not move.
  bool AtClause() const {
    size_t i = pos_;
    while (i < text_.size() && IsNameChar(text_[i])) ++i;
    if (i == pos_) return false;
    while (i < text_.size() && IsBlank(text_[i])) ++i;
    return i < text_.size() && text_[i] == '(';
  }

  // The items of the list value `v`, separated by blanks or commas.
  bool ReadItems(const Value& v, std::vector<Value>* items) {
    // Jumps to just after the '(' wherever the cursor was, so one Reader can serve several lists
    // in turn, provided its limit reaches v.end.
    pos_ = v.offset + 1;
    for (;;) {
      while (!AtEnd() && (IsBlank(Peek()) || Peek() == ',')) ++pos_;
      // v.end is past the ')': for "(a)" at 0 it is 3, and position 2 stops the loop.
      if (pos_ + 1 >= v.end) return true;  // at the closing ')'
      Value item;
      if (!ReadValue(&item, true)) return false;
      items->push_back(std::move(item));
    }
  }

 private:
  std::string_view text_;
  size_t pos_;
  Error* error_;
};

// Builds a Definition from clauses, pulling out the lists that carry meaning.
class Builder {
 public:
  Builder(std::string_view text, Definition* d, Error* error) : text_(text), d_(d), error_(error) {}

  // Moves the clause's contents into the definition. A repeated datawindow, band or table clause
  // adds to the one already there, while groups, objects and other kinds become new entries each
  // time.
  bool Add(RawClause& c) {
    if (c.kind == "datawindow") return Append(c, &d_->datawindow);
    if (IsBandKind(c.kind)) {
      Clause* band = d_->FindBand(c.kind);
      if (!band) band = &d_->bands.emplace_back(c.kind);
      return Append(c, band);
    }
    if (c.kind == "table") return AddTable(c);
    if (c.kind == "group") return AddGroup(c);
    if (c.kind == "data") {
      for (StoredValue& v : c.values) d_->data.push_back(std::move(v));
      return true;
    }
    if (IsObjectKind(c.kind)) return Append(c, &d_->objects.emplace_back(c.kind));
    // A kind without special handling is kept rather than refused, so Write can put it out again.
    return Append(c, &d_->others.emplace_back(c.kind));
  }

 private:
  bool Fail(size_t at, std::string message) {
    error_->offset = at;
    error_->message = std::move(message);
    return false;
  }
  static bool Append(RawClause& c, Clause* to) {
    for (RawProp& p : c.props) to->Append(std::move(p.prop));
    return true;
  }
  bool IsList(const RawProp& p) {
    if (!p.value.list) return Fail(p.value.offset, p.prop.name + " must be a list");
    return true;
  }

  // Columns and arguments become entries of their own and argument.clauses is dropped, as the
  // writer can build it again. The remaining properties stay on the table clause in source order.
  bool AddTable(RawClause& c) {
    for (RawProp& p : c.props) {
      std::string name = ToLowerAscii(p.prop.name);
      if (name == "column") {
        if (!IsList(p) || !AddColumn(p.value)) return false;
      } else if (name == "arguments") {
        if (!IsList(p) || !AddArguments(p.value)) return false;
      } else if (name != "argument.clauses") {  // derived from the arguments
        d_->table.Append(std::move(p.prop));
      }
    }
    return true;
  }

  // Reads the inside of "column=(...)" as properties. The limit includes the ')' because ReadProps
  // needs it as its end.
  bool AddColumn(const Value& list) {
    Reader r(text_, list.offset + 1, list.end, error_);
    std::vector<RawProp> props;
    if (!r.ReadProps(&props)) return false;
    TableColumn col;
    const RawProp* type = nullptr;
    for (RawProp& p : props) {
      // The first type decides if there are several. The pointer stays valid because props no
      // longer grows.
      if (!type && EqualsIgnoreCase(p.prop.name, "type")) type = &p;
      // Copied, not moved: type points into props and its value is still read below.
      col.clause.Append(p.prop);
    }
    if (!type) return Fail(list.offset, "table column without a type");
    auto t = ColumnType::Parse(type->prop.value);
    if (!t) return Fail(type->value.offset, "unknown column type " + type->prop.value);
    col.type = *t;
    d_->columns.push_back(std::move(col));
    return true;
  }

  // The outer list gives the pairs, then the same Reader enters each one, which works because the
  // outer items are already collected. ((a, string), (b, number)) gives two arguments.
  bool AddArguments(const Value& list) {
    Reader r(text_, 0, list.end, error_);
    std::vector<Value> items;
    if (!r.ReadItems(list, &items)) return false;
    for (const Value& item : items) {
      if (!item.list) return Fail(item.offset, "an argument is (name, type)");
      std::vector<Value> parts;
      if (!r.ReadItems(item, &parts)) return false;
      // A bare comma inside a type would make a third part and fail here, so the writer quotes
      // such types.
      if (parts.size() != 2 || parts[0].list || parts[1].list) return Fail(item.offset, "an argument is (name, type)");
      d_->arguments.push_back({parts[0].text, parts[1].text});
    }
    return true;
  }

  // The break expressions go to g.by and not into the clause, since WriteGroup writes them from
  // there.
  bool AddGroup(RawClause& c) {
    Group g;
    bool has_level = false;
    for (RawProp& p : c.props) {
      std::string name = ToLowerAscii(p.prop.name);
      if (name == "by") {
        if (!IsList(p)) return false;
        Reader r(text_, 0, p.value.end, error_);
        std::vector<Value> items;
        if (!r.ReadItems(p.value, &items)) return false;
        for (const Value& item : items) {
          if (item.list) return Fail(item.offset, "a group breaks by columns or expressions");
          g.by.push_back(item.text);
        }
        continue;
      }
      // The first level sets g.level; it also stays in the clause like the other properties.
      if (name == "level" && !has_level) {
        auto level = SmallNumber(p.prop.value);
        if (!level) return Fail(p.value.offset, "group level must be a number");
        g.level = *level;
        has_level = true;
      }
      g.clause.Append(std::move(p.prop));
    }
    if (!has_level) {
      // Without a level the group takes the next place, so a third group gets 3. The property is
      // inserted too, so that the clause and g.level agree.
      g.level = static_cast<int>(d_->groups.size()) + 1;
      g.clause.Insert(0, Property{"level", std::to_string(g.level), false});
    }
    d_->groups.push_back(std::move(g));
    return true;
  }

  std::string_view text_;
  Definition* d_;
  Error* error_;
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Exported object files start with "$PBExportHeader$..." lines, the first
// one possibly after a two-letter encoding marker ("HA$PBExportHeader$").
void SkipExportHeader(std::string_view text, size_t* pos) {
  // Each pass drops one line, and *pos stays put when the line does not match. The marker is
  // looked for on the first line only.
  for (bool first = true;; first = false) {
    size_t i = *pos;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // i is at most text.size(), so the subtraction cannot wrap, and the length is tested before
    // the two letters are read.
    const bool marked = first && text.size() - i > 2 && IsAsciiLetter(text[i]) && IsAsciiLetter(text[i + 1]) &&
                        text.substr(i + 2, 9) == "$PBExport";
    if (!marked && (i >= text.size() || text[i] != '$')) return;
    size_t eol = text.find('\n', i);
    *pos = eol == npos ? text.size() : eol + 1;
  }
}

// The comment lines the painter writes before the release clause when the
// object has a comment ("//objectcomments ...").
void SkipCommentLines(std::string_view text, size_t* pos) {
  for (;;) {
    size_t i = *pos;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // substr accepts i at the very end and gives an empty view, so running out of text returns
    // here too.
    if (text.substr(i, 2) != "//") return;
    const size_t eol = text.find('\n', i);
    *pos = eol == npos ? text.size() : eol + 1;
  }
}

// Reads "release N;" when the text at *pos starts with it.
bool ReadRelease(std::string_view text, size_t* pos, Definition* d, Error* error) {
  // A missing release is no error: *pos and d->release stay as they were.
  size_t i = *pos;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  if (!EqualsIgnoreCase(text.substr(*pos, i - *pos), "release")) return true;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && text[i] == '(') return true;  // a clause named "release"
  size_t semicolon = text.find(';', i);
  if (semicolon == npos) {
    *error = {i, "';' expected after release"};
    return false;
  }
  std::string_view number = text.substr(i, semicolon - i);
  while (!number.empty() && IsBlank(number.back())) number.remove_suffix(1);
  // The semicolon found may lie far beyond the release, past other clauses; the blanks and
  // parentheses in between then fail this check.
  if (number.empty() || !std::all_of(number.begin(), number.end(), IsNameChar)) {
    *error = {i, "release number expected"};
    return false;
  }
  d->release = std::string(number);
  *pos = semicolon + 1;
  return true;
}

}  // namespace

std::pair<int, int> LineColumn(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  int line = 1;
  int column = 1;
  for (size_t i = 0; i < offset; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      // Continuation bytes of a UTF-8 character are not counted below, so a two-byte letter moves
      // the column by one.
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return {line, column};
}

std::string Located(std::string_view text, const Error& error) {
  auto [line, column] = LineColumn(text, error.offset);
  return "line " + std::to_string(line) + " column " + std::to_string(column) + ": " + error.message;
}

size_t QuotedEnd(std::string_view text, size_t open) {
  char quote = text[open];
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '~') {
      // Steps over the escaped character. A '~' as the last byte moves i past the end, which gives
      // npos.
      ++i;
    } else if (text[i] == quote) {
      return i + 1;
    }
  }
  return npos;
}

size_t ListEnd(std::string_view text, size_t open) {
  int depth = 0;
  size_t i = open;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      i = QuotedEnd(text, i);
      if (i == npos) return npos;
      continue;
    }
    if (c == '(') ++depth;
    // depth falls only on a ')': in "(a(b))" it goes 1, 2, 1, 0 and the result is 6.
    if (c == ')' && --depth == 0) return i + 1;
    ++i;
  }
  return npos;
}

// Runs the reader's own rules and asks whether they consume the whole value: "char(20)" passes, "a
// b" stops at 1 and "(1" gives npos. Commas pass, since these are the rules outside a list.
bool IsBareValue(std::string_view value) {
  if (value.empty()) return false;
  size_t end = value[0] == '(' ? ListEnd(value, 0) : BareEnd(value, 0, false);
  return end == value.size();
}

std::optional<int> SmallNumber(std::string_view digits) {
  // Six digits keep n at 999999 or below, so an int cannot overflow. Leading zeros are accepted:
  // "007" gives 7.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsObjectKind(std::string_view kind) {
  static constexpr std::array<std::string_view, 15> kKinds = {
      "text",   "column",   "compute", "line",  "rectangle", "roundrectangle", "ellipse",   "bitmap",
      "report", "groupbox", "button",  "graph", "ole",       "tableblob",      "inkpicture"};
  return std::any_of(kKinds.begin(), kKinds.end(), [&](std::string_view k) { return EqualsIgnoreCase(k, kind); });
}

bool IsBandKind(std::string_view kind) {
  for (std::string_view k : {"header", "summary", "footer", "detail"})
    if (EqualsIgnoreCase(k, kind)) return true;
  return IsNumberedHeader(kind);
}

bool IsNumberedHeader(std::string_view kind) {
  // Nine is the length of the shortest form, "header[1]"; the test also keeps the indexes below in
  // range.
  if (kind.size() < 9 || !EqualsIgnoreCase(kind.substr(0, 7), "header[") || kind.back() != ']') return false;
  // Seven characters stand before the digits and one after: "header[12]" has 10, which leaves 2
  // digits from position 7.
  const std::optional<int> number = SmallNumber(kind.substr(7, kind.size() - 8));
  // A leading zero is refused so that each numbered band has a single spelling.
  return number && *number >= 1 && kind[7] != '0';
}

bool ReadSource(std::string_view text, Definition* definition, Error* error) {
  *error = Error();
  size_t start = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  // The steps follow the order of the parts in the text, each starting where the last one stopped.
  // Nothing is cut from the front, so offsets still count the skipped bytes.
  SkipExportHeader(text, &start);
  SkipCommentLines(text, &start);
  while (start < text.size() && IsBlank(text[start])) ++start;
  if (!ReadRelease(text, &start, definition, error)) return false;
  // Some exports end with NUL bytes after the last clause.
  size_t end = text.size();
  while (end > start && (text[end - 1] == '\0' || IsBlank(text[end - 1]))) --end;
  // The limit leaves out the trailing NULs, which are not blanks and would be taken for the start
  // of another clause.
  Reader r(text, start, end, error);
  Builder builder(text, definition, error);
  bool any = false;
  for (;;) {
    r.SkipBlanks();
    if (r.AtEnd()) break;
    RawClause c;
    if (!r.ReadClause(&c) || !builder.Add(c)) return false;
    any = true;
  }
  // A text that holds just a release line ends here as well.
  if (!any) return r.Fail(r.pos(), "no clauses");
  return true;
}

namespace {
// Sets refused, which Reader::Fail does not, so a caller can tell a create that is not allowed
// from a syntax error.
bool Refuse(Error* error, size_t at, std::string message) {
  *error = {at, std::move(message), true};
  return false;
}
}  // namespace

bool CreateObjects(Definition& definition, std::string_view text, size_t begin, size_t* end, Error* error) {
  *error = Error();
  Reader r(text, begin, text.size(), error);
  // Clauses wait here until all are accepted, so an error in the third leaves the definition
  // without the first two.
  std::vector<Clause> made;
  std::unordered_set<std::string> made_names;  // lower case
  // A name can clash with an object already in the definition or with one made earlier in this
  // call. Objects without a name do not clash.
  auto taken = [&](const std::string& name) {
    if (name.empty()) return false;
    return definition.FindObject(name) || made_names.count(ToLowerAscii(name)) > 0;
  };
  do {
    r.SkipBlanks();
    RawClause raw;
    if (!r.ReadClause(&raw)) return false;
    if (!IsObjectKind(raw.kind)) return Refuse(error, raw.offset, "cannot create " + raw.kind);
    Clause c(raw.kind);
    for (RawProp& p : raw.props) c.Append(std::move(p.prop));
    if (taken(c.name())) return Refuse(error, raw.offset, "object name already exists: " + c.name());
    if (c.kind == "column") {
      std::string v = c.Get("id");
      // An id that is not a number becomes 0 and fails the range check below.
      int id = SmallNumber(v).value_or(0);
      if (v.empty()) {
        id = definition.ColumnIndex(c.name());  // an object for a column by name
        // The index found is stored, so the new object carries an id as if the source had given
        // one.
        if (id > 0) c.Set("id", std::to_string(id), false);
      }
      if (id < 1 || id > static_cast<int>(definition.columns.size()))
        return Refuse(error, raw.offset, "a column object needs the id of a table column");
    }
    if (!c.name().empty()) made_names.insert(ToLowerAscii(c.name()));
    made.push_back(std::move(c));
    // AtClause does not skip leading blanks, so this must come first; *end then lies past them
    // too.
    r.SkipBlanks();
  } while (r.AtClause());
  *end = r.pos();
  for (Clause& c : made) definition.objects.push_back(std::move(c));
  return true;
}

}  // namespace rt::dw::syntax

namespace rt::dw {

// Quotes are removed from the items and a nested list stays text: (a, "b c", (d)) gives a, b c and
// (d). Content that is not a list of values, such as (a=b), gives nullopt.
std::optional<std::vector<std::string>> ListItems(std::string_view list) {
  while (!list.empty() && (list.front() == ' ' || list.front() == '\t')) list.remove_prefix(1);
  while (!list.empty() && (list.back() == ' ' || list.back() == '\t')) list.remove_suffix(1);
  // The list must end where the text does: "(a) (b)" is refused because its first list ends at 3.
  if (list.empty() || list[0] != '(' || syntax::ListEnd(list, 0) != list.size()) return std::nullopt;
  syntax::Error error;
  syntax::Reader r(list, 0, list.size(), &error);
  // ReadItems works from the range alone, so the value is filled in by hand.
  syntax::Value whole;
  whole.offset = 0;
  whole.end = list.size();
  whole.list = true;
  std::vector<syntax::Value> items;
  if (!r.ReadItems(whole, &items)) return std::nullopt;
  std::vector<std::string> out;
  for (auto& item : items) out.push_back(std::move(item.text));
  return out;
}

}  // namespace rt::dw
