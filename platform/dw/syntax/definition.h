// A DataWindow object definition: the parsed form of the object source text
// (the text that Describe("DataWindow.Syntax") answers and that
// Modify("create ...") extends). One parser reads it; one writer writes it.
//
// The definition is a list of clauses, each a kind and its properties in
// source order. Dotted property names are kept as written ("font.face",
// "edit.limit", "header.height"); values are kept unescaped. Nested lists
// that have their own meaning (table columns, retrieval arguments, a
// group's `by` list) are parsed into their own members; everything else
// round-trips as it was read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dw/syntax/column_type.h"

namespace rt::dw {

class NameIndex;

// A name index kept beside the list it indexes (name_index.h): made on
// first use, copied as empty and never part of a comparison.
class NameIndexSlot {
 public:
  NameIndexSlot();
  ~NameIndexSlot();
  NameIndexSlot(const NameIndexSlot&);
  NameIndexSlot& operator=(const NameIndexSlot&);
  NameIndexSlot(NameIndexSlot&&) noexcept;
  NameIndexSlot& operator=(NameIndexSlot&&) noexcept;
  friend bool operator==(const NameIndexSlot&, const NameIndexSlot&) { return true; }

  NameIndex& get() const;
  // Everything is indexed again on the next lookup.
  void Clear() const;

 private:
  mutable std::unique_ptr<NameIndex> index_;
};

struct Property {
  std::string name;   // as written, compared without regard to case
  std::string value;  // unescaped: "~t" is a tab, "~"" a double quote ...
  bool quoted = true;  // written back in double quotes
  friend bool operator==(const Property&, const Property&) = default;
};

// One clause: "datawindow(...)", a band, "table(...)", one table column,
// "group(...)", or a drawn object ("text(...)", "column(...)" ...).
class Clause {
 public:
  Clause() = default;
  explicit Clause(std::string kind) : kind(std::move(kind)) {}

  std::string kind;  // lower case

  // The properties in source order. Changed only through the members
  // below, which keep the clause's name index.
  const std::vector<Property>& props() const { return props_; }
  // Adds a property at the end, even beside one of the same name (as read).
  void Append(Property p);
  void Insert(size_t at, Property p);
  void Assign(std::vector<Property> props);
  template <class Pred>
  void EraseIf(Pred pred) {
    std::erase_if(props_, pred);
    index_.Clear();
  }

  // The first property of that name.
  const Property* Find(std::string_view name) const;
  Property* Find(std::string_view name);
  // The value, or `fallback` when the property is absent.
  std::string Get(std::string_view name, std::string_view fallback = "") const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // Replaces the value in place or appends the property.
  void Set(std::string_view name, std::string value, bool quoted = true);
  bool Remove(std::string_view name);
  // The object's name ("name" property), "" when it has none.
  std::string name() const { return Get("name"); }
  friend bool operator==(const Clause&, const Clause&) = default;

 private:
  // Clauses this long look their properties up through an index.
  static constexpr size_t kIndexedProps = 32;

  std::vector<Property> props_;
  NameIndexSlot index_;
};

// A column of the table: its clause (type, name, dbname, key, values,
// updatewhereclause, identity, initial, validation ...) and its parsed type.
struct TableColumn {
  Clause clause{"column"};
  ColumnType type;
  std::string name() const { return clause.name(); }
  friend bool operator==(const TableColumn&, const TableColumn&) = default;
};

struct Argument {
  std::string name;
  std::string type;  // as written: "string", "number", "date", "stringlist" ...
  friend bool operator==(const Argument&, const Argument&) = default;
};

// One value of a stored row (the `data(...)` clause): its text as written
// ("~" escapes undone), and whether it was quoted or the bare word null.
struct StoredValue {
  std::string text;
  bool quoted = false;
  bool null = false;
  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

struct Group {
  Clause clause{"group"};  // level, header.height, trailer.height, by, newpage ...
  int level = 0;
  std::vector<std::string> by;  // column names or expressions
  friend bool operator==(const Group&, const Group&) = default;
};

class Definition {
 public:
  // Parses a whole object source. nullptr and an error text naming what and
  // where for a malformed source; never throws, never crashes.
  static std::unique_ptr<Definition> Parse(std::string_view source, std::string* error);
  // Parses the clauses of a Modify "create ..." statement and adds the
  // objects; false and an error text when it cannot.
  bool Create(std::string_view clauses, std::string* error);
  // The object source, which Parse reads back to an equal definition.
  // Retrieval arguments are written twice: as the table's
  // `arguments=(("as_model", string),...)` list and, unless the retrieve
  // text already holds "arg(" clauses (a PBSELECT does), as the table
  // property `argument.clauses="arg(name = ~"as_model~" type = string) ..."`,
  // because some callers scan the syntax for the arg( form. Parse drops
  // `argument.clauses`, since it follows from the arguments.
  std::string Write() const;
  // The same in two parts, around the `data(...)` clause of the stored
  // rows (DataClause writes it), for writers that stream the rows.
  std::string WriteBeforeData() const;
  std::string WriteAfterData() const;

  std::string release = "9";
  Clause datawindow{"datawindow"};
  // "header", "summary", "footer", "detail" in source order.
  std::vector<Clause> bands;
  std::vector<Group> groups;  // by level
  Clause table{"table"};      // retrieve, update, updatewhere, sort, filter ...
  std::vector<TableColumn> columns;
  std::vector<Argument> arguments;
  // Drawn objects in definition order.
  std::vector<Clause> objects;
  // Clauses the definition keeps only to write back (htmltable, export ...).
  std::vector<Clause> others;
  // The stored rows of `data(...)`: values in column order, row after row.
  std::vector<StoredValue> data;

  // Lookups by name go through indexes of the objects and columns, which
  // follow objects and columns added at the end by themselves. Code that
  // changes them otherwise in place reports it: a rename of an object or a
  // column, or NamesChanged for anything else (a removal, a reorder, a
  // changed column id).

  // 1-based index of a table column by name (or "#n"); 0 when none.
  int ColumnIndex(std::string_view name) const;
  Clause* FindBand(std::string_view name);
  const Clause* FindBand(std::string_view name) const;
  // The first drawn object with that name; nullptr when none.
  Clause* FindObject(std::string_view name);
  const Clause* FindObject(std::string_view name) const;
  // The first display column object of table column `index` (its "id"), if any.
  const Clause* ColumnObject(int index) const;
  Clause* ColumnObject(int index);
  // The group of that level; nullptr when none.
  const Group* FindGroup(int level) const;
  Group* FindGroup(int level);

  // `object` (one of `objects`) or table column `index` (1-based) was
  // called `before` until now.
  void ObjectRenamed(const Clause& object, std::string_view before);
  void ColumnRenamed(int index, std::string_view before);
  void NamesChanged();
  // Moves an object to a band ("" keeps its band: header, detail, summary,
  // footer, background, foreground, header.N or trailer.N of a group) and
  // to the top or the bottom of the drawing order; false for an unknown
  // object or band.
  bool MoveObject(std::string_view object, std::string_view band, bool to_top);

  friend bool operator==(const Definition&, const Definition&) = default;

 private:
  NameIndexSlot object_names_;
  NameIndexSlot column_names_;
  NameIndexSlot column_objects_;  // by the objects' id
};

// The source's escapes: "~t" tab, "~n" line feed, "~r" carriage return,
// "~"" and "~'" quotes, "~~" a tilde.
std::string Unescape(std::string_view text);
std::string Escape(std::string_view text);
void AppendEscaped(std::string_view text, std::string* out);

// Writes a `data(...)` clause a value at a time into `out`, which the
// caller may empty between values; nothing at all when no value comes.
class DataClause {
 public:
  explicit DataClause(std::string* out) : out_(out) {}
  // A value's text ("~" escapes undone), quoted or not, or null.
  void Add(std::string_view text, bool quoted, bool null);
  void Add(const StoredValue& v) { Add(v.text, v.quoted, v.null); }
  void Close();

 private:
  std::string* out_;
  bool any_ = false;
};

// The items of a parenthesized list value kept as written, such as a
// report's nest_arguments `(("vin"),("price"))`: quoted items unescaped,
// bare items as they are, nested lists as their text. nullopt when `list`
// is no well-formed list.
std::optional<std::vector<std::string>> ListItems(std::string_view list);

}  // namespace rt::dw
