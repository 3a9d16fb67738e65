/*
 * Holds the parsed object source in memory: finds, changes and reorders its clauses and
 * properties, and converts the source's tilde escapes. Parse and Create leave the reading to the
 * syntax functions and turn a failure into a located error text. Lookups by name go through lazily
 * made indexes that speak in list positions, so code that shifts positions must clear them, while
 * adding at the end need not. The non-const lookups reuse the const ones, and the pointers they
 * return last until the list they point into is changed in size or order.
 */
#include "dw/syntax/definition.h"

#include <algorithm>

#include "core/names.h"
#include "dw/syntax/name_index.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {

namespace {

// The "name" property's value without a copy; "" for none.
std::string_view NameOf(const Clause& c) {
  // The view points into the property's own string, so it must not outlive a change of that value.
  const Property* p = c.Find("name");
  return p ? std::string_view(p->value) : std::string_view();
}

}  // namespace

// The special members are defined here, where name_index.h is included, because unique_ptr needs
// the complete NameIndex to destroy it.
NameIndexSlot::NameIndexSlot() = default;
NameIndexSlot::~NameIndexSlot() = default;
NameIndexSlot::NameIndexSlot(const NameIndexSlot&) {}
// The owner's list is being replaced as well, so the old index would describe items that are gone.
// Self-assignment changes no list and keeps it.
NameIndexSlot& NameIndexSlot::operator=(const NameIndexSlot& other) {
  if (this != &other) index_.reset();
  return *this;
}
NameIndexSlot::NameIndexSlot(NameIndexSlot&&) noexcept = default;
NameIndexSlot& NameIndexSlot::operator=(NameIndexSlot&&) noexcept = default;

// Const because const lookups call it; the first of them allocates the index through the mutable
// pointer.
NameIndex& NameIndexSlot::get() const {
  if (!index_) index_ = std::make_unique<NameIndex>();
  return *index_;
}

void NameIndexSlot::Clear() const {
  if (index_) index_->Clear();
}

void Clause::Append(Property p) { props_.push_back(std::move(p)); }

void Clause::Insert(size_t at, Property p) {
  // A position past the end is clamped and appends. Otherwise later properties move up by one,
  // which makes their indexed positions stale.
  props_.insert(props_.begin() + static_cast<std::ptrdiff_t>(std::min(at, props_.size())), std::move(p));
  index_.Clear();
}

void Clause::Assign(std::vector<Property> props) {
  props_ = std::move(props);
  index_.Clear();
}

const Property* Clause::Find(std::string_view name) const {
  // Short clauses are scanned directly and never build an index; from 32 properties on the index
  // is used.
  if (props_.size() < kIndexedProps) {
    for (const Property& p : props_)
      if (EqualsIgnoreCase(p.name, name)) return &p;
    return nullptr;
  }
  const size_t at = index_.get().Find(name, props_.size(), [&](size_t i) { return std::string_view(props_[i].name); });
  return at == NameIndex::npos ? nullptr : &props_[at];
}

Property* Clause::Find(std::string_view name) {
  return const_cast<Property*>(static_cast<const Clause*>(this)->Find(name));
}

std::string Clause::Get(std::string_view name, std::string_view fallback) const {
  const Property* p = Find(name);
  return p ? p->value : std::string(fallback);
}

void Clause::Set(std::string_view name, std::string value, bool quoted) {
  // An existing property keeps its place and the spelling of its name, so the clause's index stays
  // valid. Changing an object's "name" this way still has to be reported to the Definition through
  // ObjectRenamed.
  if (Property* p = Find(name)) {
    p->value = std::move(value);
    p->quoted = quoted;
    return;
  }
  props_.push_back(Property{std::string(name), std::move(value), quoted});
}

bool Clause::Remove(std::string_view name) {
  const Property* p = Find(name);
  if (!p) return false;
  // Only the first match goes; a later property of the same name is what Find returns next.
  props_.erase(props_.begin() + (p - props_.data()));
  index_.Clear();
  return true;
}

std::unique_ptr<Definition> Definition::Parse(std::string_view source, std::string* error) {
  auto d = std::make_unique<Definition>();
  syntax::Error e;
  if (!syntax::ReadSource(source, d.get(), &e)) {
    if (error) *error = syntax::Located(source, e);
    return nullptr;
  }
  if (error) error->clear();
  return d;
}

bool Definition::Create(std::string_view clauses, std::string* error) {
  syntax::Error e;
  size_t end = 0;
  // The count before reading marks where the new objects start, so they can be cut off again.
  size_t before = objects.size();
  bool ok = syntax::CreateObjects(*this, clauses, 0, &end, &e);
  // Reading stopped at end; blanks may follow, but anything else refuses the whole text.
  if (ok && clauses.find_first_not_of(" \t\r\n", end) != std::string_view::npos) {
    objects.resize(before);  // trailing text: nothing is created
    NamesChanged();
    e = {end, "clause expected"};
    ok = false;
  }
  if (error) *error = ok ? std::string() : syntax::Located(clauses, e);
  return ok;
}

int Definition::ColumnIndex(std::string_view name) const {
  // A leading '#' is always taken as a number, never as a name: with three columns "#3" gives 3,
  // while "#0" and "#4" give 0.
  if (!name.empty() && name[0] == '#') {
    int n = syntax::SmallNumber(name.substr(1)).value_or(0);
    return n >= 1 && n <= static_cast<int>(columns.size()) ? n : 0;
  }
  const size_t at = column_names_.get().Find(name, columns.size(), [&](size_t i) { return NameOf(columns[i].clause); });
  return at == NameIndex::npos ? 0 : static_cast<int>(at) + 1;
}

const Clause* Definition::FindBand(std::string_view name) const {
  for (const Clause& b : bands)
    if (EqualsIgnoreCase(b.kind, name)) return &b;
  return nullptr;
}

Clause* Definition::FindBand(std::string_view name) {
  return const_cast<Clause*>(static_cast<const Definition*>(this)->FindBand(name));
}

const Clause* Definition::FindObject(std::string_view name) const {
  const size_t at = object_names_.get().Find(name, objects.size(), [&](size_t i) { return NameOf(objects[i]); });
  return at == NameIndex::npos ? nullptr : &objects[at];
}

Clause* Definition::FindObject(std::string_view name) {
  return const_cast<Clause*>(static_cast<const Definition*>(this)->FindObject(name));
}

const Clause* Definition::ColumnObject(int index) const {
  if (index < 1) return nullptr;
  // The key is the id as text, so column 3 is looked up as "3". Objects of other kinds yield an
  // empty key, which no index of 1 or more can match.
  const size_t at = column_objects_.get().Find(std::to_string(index), objects.size(), [&](size_t i) {
    const Property* id = objects[i].kind == "column" ? objects[i].Find("id") : nullptr;
    return id ? std::string_view(id->value) : std::string_view();
  });
  return at == NameIndex::npos ? nullptr : &objects[at];
}

Clause* Definition::ColumnObject(int index) {
  return const_cast<Clause*>(static_cast<const Definition*>(this)->ColumnObject(index));
}

void Definition::ObjectRenamed(const Clause& object, std::string_view before) {
  // A clause that is not an element of objects, such as a band, has no position in this index and
  // is ignored.
  if (&object < objects.data() || &object >= objects.data() + objects.size()) return;
  // Call this after the rename: the new name is read from the object, the old one comes from the
  // caller.
  object_names_.get().Renamed(static_cast<size_t>(&object - objects.data()), before, NameOf(object));
}

void Definition::ColumnRenamed(int index, std::string_view before) {
  if (index < 1 || index > static_cast<int>(columns.size())) return;
  const size_t at = static_cast<size_t>(index) - 1;
  column_names_.get().Renamed(at, before, NameOf(columns[at].clause));
}

void Definition::NamesChanged() {
  object_names_.Clear();
  column_names_.Clear();
  column_objects_.Clear();
}

const Group* Definition::FindGroup(int level) const {
  for (const Group& g : groups)
    if (g.level == level) return &g;
  return nullptr;
}

Group* Definition::FindGroup(int level) {
  return const_cast<Group*>(static_cast<const Definition*>(this)->FindGroup(level));
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A tilde at the very end has nothing to escape and is kept.
    if (c != '~' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    char n = text[i + 1];
    switch (n) {
      case '"':
      case '\'':
      case '~': out += n; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      // This continues the for loop and skips the ++i below, so the next character is handled on
      // its own: "~x" stays "~x".
      default: out += c; continue;  // not an escape: the tilde stays
    }
    // Steps over the escaped character, so "~~t" gives a tilde and a t, not a tab.
    ++i;
  }
  return out;
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(text, &out);
  return out;
}

void AppendEscaped(std::string_view text, std::string* out) {
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Single quotes pass through unchanged, although Unescape also accepts them escaped. Each
    // tilde is doubled, so Unescape restores the exact text.
    const char* escape = c == '"' ? "~\"" : c == '~' ? "~~" : c == '\t' ? "~t" : c == '\n' ? "~n" : c == '\r' ? "~r" : nullptr;
    if (!escape) continue;
    // Copies the plain run since the last escape in one piece. For a"b it appends a, then the
    // escaped quote, and the b follows after the loop.
    out->append(text.substr(from, i - from));
    *out += escape;
    from = i + 1;
  }
  out->append(text.substr(from));
}

bool Definition::MoveObject(std::string_view object, std::string_view band, bool to_top) {
  const Clause* found = FindObject(object);
  if (!found) return false;
  const auto it = objects.begin() + (found - objects.data());
  const std::string b = ToLowerAscii(band);
  if (!b.empty()) {
    bool known = b == "header" || b == "detail" || b == "summary" || b == "footer" || b == "background" ||
                 b == "foreground";
    for (const Group& g : groups) {
      // Group bands exist only for levels in groups: "header.2" is refused when there is no group
      // of level 2.
      known = known || b == "header." + std::to_string(g.level) || b == "trailer." + std::to_string(g.level);
    }
    // The band is checked before anything is changed, so a refusal leaves the object where it was.
    if (!known) return false;
    it->Set("band", b, false);
  }
  // The clause is moved out before erase destroys its slot. The end of the list is the top of the
  // drawing order: moving a to the top of a, b, c gives b, c, a.
  Clause moved = std::move(*it);
  objects.erase(it);
  objects.insert(to_top ? objects.end() : objects.begin(), std::move(moved));
  NamesChanged();
  return true;
}

}  // namespace rt::dw
