/*
 * Applies a text of create, destroy and assignment statements to the host's definition. Modifier
 * moves one cursor through the text, and each statement takes effect before the next is read, so
 * later ones see what earlier ones did. The first error ends the run and becomes the answer, with
 * earlier statements left in place; an empty string means success. The host is told of changes
 * once, at the end. Names are resolved with the same lookups that Describe uses.
 */
#include <algorithm>
#include <cctype>

#include "core/names.h"
#include "dw/syntax/properties.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// Dots belong to a path, so "salary.color" is read as one word, and "#" allows a column number, as
// in "#3.color".
bool IsPathChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '#'; }

// Sets a property, keeping the spelling of one already there and writing
// new names in lower case. A value that cannot stand unquoted in the source
// is kept as quoted, so the syntax reads back the same.
void Put(Clause& c, std::string_view lower_name, const std::string& value, bool quoted) {
  quoted = quoted || !syntax::IsBareValue(value);
  c.Set(c.Has(lower_name) ? c.Find(lower_name)->name : std::string(lower_name), value, quoted);
}

// "edit.name" belongs to no style, so it survives a switch.
bool IsStyleProperty(const Property& p) { return !EditStyleOfProperty(ToLowerAscii(p.name)).empty(); }

// Drops every edit-style property unless the column already has `style`.
void SwitchStyle(Clause& column, std::string_view style) {
  if (EditStyleOf(column) == style) return;
  column.EraseIf(IsStyleProperty);
}

class Modifier {
 public:
  Modifier(PropertyHost& host, std::string_view text) : host_(host), d_(host.definition()), text_(text) {}

  std::string Run() {
    std::string error;
    try {
      error = Statements();
    } catch (...) {
      error = kFailed;  // an allocation failure or a failing host
    }
    if (changed_) host_.DefinitionChanged();  // also for what was applied before an error
    return error;
  }

  static constexpr const char* kFailed = "Modify failed.";

 private:
  std::string Statements() {
    for (;;) {
      SkipBlanks();
      if (pos_ >= text_.size()) return "";
      size_t start = pos_;
      std::string word = Path();
      if (word.empty()) return Syntax(start);
      std::string lower = ToLowerAscii(word);
      // Without a blank right after it, the word is not a keyword: "destroy=1" goes to Assignment,
      // which refuses it for lack of a dot.
      bool keyword = pos_ < text_.size() && IsBlank(text_[pos_]);
      std::string error;
      if (keyword && lower == "create") {
        error = Create();
      } else if (keyword && lower == "destroy") {
        error = Destroy();
      } else {
        error = Assignment(start, word);
      }
      if (!error.empty()) return error;
    }
  }

  std::string Create() {
    SkipBlanks();
    syntax::Error e;
    size_t end = 0;
    // On success, end is where reading resumes. A refusal brings its own message, and other
    // failures get the general one.
    if (!syntax::CreateObjects(d_, text_, pos_, &end, &e))
      return Located(e.offset, e.refused ? e.message : "incorrect syntax");
    pos_ = end;
    changed_ = true;
    return "";
  }

  // Removes a drawn object by name. With the word "column" before the name, the table column goes
  // too, along with the objects that show it.
  std::string Destroy() {
    SkipBlanks();
    std::string name = Path();
    bool column = EqualsIgnoreCase(name, "column");
    if (column) {
      size_t before = pos_;
      SkipBlanks();
      std::string next = Path();
      if (next.empty()) {
        pos_ = before;  // "destroy column" of an object named column
        column = false;
      } else {
        name = next;
      }
    }
    if (name.empty()) return Syntax(pos_);
    if (column) return DestroyColumn(name);
    const Clause* object = d_.FindObject(name);
    if (!object) return "Unknown object name: " + name;
    // The object points into this vector, so its distance from data() is its index. The erase
    // moves later objects, so NamesChanged must come before the next lookup by name.
    d_.objects.erase(d_.objects.begin() + (object - d_.objects.data()));
    d_.NamesChanged();
    changed_ = true;
    return "";
  }

  std::string DestroyColumn(const std::string& name) {
    int index = d_.ColumnIndex(name);
    if (!index) return "Unknown object name: " + name;
    // The host hears of the removal while the column and its objects are still in place.
    host_.ColumnRemoved(index);
    std::string id = std::to_string(index);
    auto& objects = d_.objects;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&](const Clause& o) { return o.kind == "column" && o.Get("id") == id; }),
                  objects.end());
    // Column objects name their table column by position.
    for (Clause& o : objects) {
      if (o.kind != "column") continue;
      // Ids are resolved against the full column list, so the column itself is erased only after
      // this loop. Removing column 2 of 4 turns ids 3 and 4 into 2 and 3.
      int other = d_.ColumnIndex("#" + o.Get("id"));
      if (other > index) o.Set("id", std::to_string(other - 1), o.Find("id")->quoted);
    }
    d_.columns.erase(d_.columns.begin() + (index - 1));
    d_.NamesChanged();
    changed_ = true;
    return "";
  }

  std::string Assignment(size_t start, const std::string& path) {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '=') return Syntax(pos_);
    ++pos_;
    SkipBlanks();
    size_t value_at = pos_;
    std::string value;
    bool quoted = pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'');
    if (quoted) {
      size_t end = syntax::QuotedEnd(text_, pos_);
      if (end == npos) return Syntax(pos_);
      value = Unescape(text_.substr(pos_ + 1, end - pos_ - 2));
      pos_ = end;
    } else {
      while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
      if (pos_ == value_at) return Syntax(value_at);  // no value
      value = std::string(text_.substr(value_at, pos_ - value_at));
    }
    // Only the first dot splits: "datawindow.header.2.height" gives the object "datawindow" and
    // the property "header.2.height".
    size_t dot = path.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size()) return Syntax(start);
    std::string object = path.substr(0, dot);
    std::string property = ToLowerAscii(path.substr(dot + 1));
    if (property.find('#') != std::string::npos) return "Unknown property name: " + path;
    std::string error;
    if (EqualsIgnoreCase(object, "datawindow")) {
      error = SetDataWindow(path, property, value, quoted);
    } else if (IsExportPath(d_, object)) {
      error = SetDataWindow(path, "export." + property, value, quoted);
    } else {
      error = SetObject(path, object, property, value, quoted, value_at);
    }
    // The setters finish their checks before they write, so an error returned here means that this
    // statement changed nothing.
    if (error.empty()) changed_ = true;
    return error;
  }

  std::string SetDataWindow(const std::string& path, const std::string& property, const std::string& value,
                            bool quoted) {
    // Describe computes these from the definition, so there is no stored property to set.
    for (std::string_view fixed : {"objects", "bands", "syntax", "column.count", "table.arguments"})
      if (property == fixed) return "Read-only property: " + path;
    if (property.substr(0, 6) == "table.") {
      std::string name = TableProperty(property.substr(6));
      if (!d_.table.Has(name) && !IsKnownTableProperty(property.substr(6))) return "Unknown property name: " + path;
      Put(d_.table, name, value, quoted);
      return "";
    }
    BandProperty band = FindBandProperty(d_, property);
    if (!band.band.empty()) {
      // A property the definition already holds can be set even when the tables do not list it.
      // The table, the DataWindow and drawn objects follow the same rule.
      if (!band.known && !(band.clause && band.clause->Has(band.property))) return "Unknown property name: " + path;
      // A band the definition does not state gets its clause along with its first property.
      if (!band.clause) band.clause = &d_.bands.emplace_back(band.band);
      Put(*band.clause, band.property, value, quoted);
      return "";
    }
    if (!d_.datawindow.Has(property) && !IsKnownDataWindowProperty(property)) return "Unknown property name: " + path;
    Put(d_.datawindow, property, value, quoted);
    return "";
  }

  std::string SetObject(const std::string& path, const std::string& name, const std::string& property,
                        const std::string& value, bool quoted, size_t value_at) {
    PropertyTarget t = FindTarget(d_, name);
    if (!t) return "Unknown object name: " + name;
    if (property == "type" || property == "id" || property == "coltype") return "Read-only property: " + path;
    if (property == "name") {
      if (t.object) {
        // Copied before Put overwrites it, since ObjectRenamed needs the old name.
        const std::string before = t.object->name();
        Put(*t.object, "name", value, quoted);
        d_.ObjectRenamed(*t.object, before);
      }
      if (t.column) {
        const std::string before = t.column->name();
        Put(t.column->clause, "name", value, false);
        d_.ColumnRenamed(t.column_index, before);
      }
      return "";
    }
    // Tested before the object, in the order DescribeObject reads, so the value set is the one
    // read back. This also serves a column with no object.
    if (t.column && (IsTableColumnProperty(property) || t.column->clause.Has(property))) {
      Put(t.column->clause, property, value, quoted);
      return "";
    }
    std::string kind = t.kind();
    if (!t.object || !(t.object->Has(property) || IsKnownProperty(kind, property)))
      return "Unknown property name: " + path;
    if (kind == "column" && property == "edit.style") {
      std::string style = ToLowerAscii(value);
      if (!IsEditStyle(style)) return Located(value_at, "invalid value");
      // Setting "dddw" on a column with "edit.limit" drops that property, after which EditStyleOf
      // answers "edit", so the style is written out. For "edit" nothing is written, as that is the
      // answer without any style property.
      SwitchStyle(*t.object, style);
      if (style != "edit" && EditStyleOf(*t.object) != style) Put(*t.object, "edit.style", style, quoted);
      return "";
    }
    std::string_view style = EditStyleOfProperty(property);
    // Setting "dddw.name" on an "edit" column thus switches its style and drops properties such as
    // "edit.limit".
    if (kind == "column" && !style.empty()) SwitchStyle(*t.object, style);
    Put(*t.object, property, value, quoted);
    return "";
  }

  std::string Located(size_t offset, std::string_view what) const {
    auto [line, column] = syntax::LineColumn(text_, offset);
    return "Line " + std::to_string(line) + "  Column " + std::to_string(column) + ": " + std::string(what) + ".";
  }
  std::string Syntax(size_t offset) const { return Located(offset, "incorrect syntax"); }

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  // A name or property path; "[2]" after a part, as in
  // "DataWindow.Header[2].Height", numbers a header band.
  std::string Path() {
    const size_t start = pos_;
    for (;;) {
      while (pos_ < text_.size() && IsPathChar(text_[pos_])) ++pos_;
      // A bracket is taken only after some path text and only around digits; otherwise the path
      // ends in front of it.
      if (pos_ == start || pos_ >= text_.size() || text_[pos_] != '[') break;
      size_t close = pos_ + 1;
      while (close < text_.size() && std::isdigit(static_cast<unsigned char>(text_[close]))) ++close;
      if (close == pos_ + 1 || close >= text_.size() || text_[close] != ']') break;
      pos_ = close + 1;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  PropertyHost& host_;
  Definition& d_;
  // A view of the caller's text, which must outlive the Modifier.
  std::string_view text_;
  size_t pos_ = 0;
  bool changed_ = false;
};

}  // namespace

std::string Modify(PropertyHost& host, std::string_view statements) {
  // Also catches what escapes Run, such as an exception from DefinitionChanged, which is called
  // outside Run's own try.
  try {
    return Modifier(host, statements).Run();
  } catch (...) {
    return Modifier::kFailed;
  }
}

}  // namespace rt::dw
