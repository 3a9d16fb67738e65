#include "dw/syntax/definition.h"

#include <algorithm>

#include "core/names.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw {

const Property* Clause::Find(std::string_view name) const {
  for (const Property& p : props)
    if (EqualsIgnoreCase(p.name, name)) return &p;
  return nullptr;
}

Property* Clause::Find(std::string_view name) {
  return const_cast<Property*>(static_cast<const Clause*>(this)->Find(name));
}

std::string Clause::Get(std::string_view name, std::string_view fallback) const {
  const Property* p = Find(name);
  return p ? p->value : std::string(fallback);
}

void Clause::Set(std::string_view name, std::string value, bool quoted) {
  if (Property* p = Find(name)) {
    p->value = std::move(value);
    p->quoted = quoted;
    return;
  }
  props.push_back(Property{std::string(name), std::move(value), quoted});
}

bool Clause::Remove(std::string_view name) {
  auto it = std::find_if(props.begin(), props.end(), [&](const Property& p) { return EqualsIgnoreCase(p.name, name); });
  if (it == props.end()) return false;
  props.erase(it);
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
  size_t before = objects.size();
  bool ok = syntax::CreateObjects(*this, clauses, 0, &end, &e);
  if (ok && clauses.find_first_not_of(" \t\r\n", end) != std::string_view::npos) {
    objects.resize(before);  // trailing text: nothing is created
    e = {end, "clause expected"};
    ok = false;
  }
  if (error) *error = ok ? std::string() : syntax::Located(clauses, e);
  return ok;
}

int Definition::ColumnIndex(std::string_view name) const {
  if (!name.empty() && name[0] == '#') {
    int n = syntax::SmallNumber(name.substr(1)).value_or(0);
    return n >= 1 && n <= static_cast<int>(columns.size()) ? n : 0;
  }
  for (size_t i = 0; i < columns.size(); ++i)
    if (EqualsIgnoreCase(columns[i].name(), name)) return static_cast<int>(i) + 1;
  return 0;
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
  if (name.empty()) return nullptr;
  for (const Clause& o : objects)
    if (EqualsIgnoreCase(o.name(), name)) return &o;
  return nullptr;
}

Clause* Definition::FindObject(std::string_view name) {
  return const_cast<Clause*>(static_cast<const Definition*>(this)->FindObject(name));
}

const Clause* Definition::ColumnObject(int index) const {
  if (index < 1) return nullptr;
  std::string id = std::to_string(index);
  for (const Clause& o : objects)
    if (o.kind == "column" && o.Get("id") == id) return &o;
  return nullptr;
}

Clause* Definition::ColumnObject(int index) {
  return const_cast<Clause*>(static_cast<const Definition*>(this)->ColumnObject(index));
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
      default: out += c; continue;  // not an escape: the tilde stays
    }
    ++i;
  }
  return out;
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': out += "~\""; break;
      case '~': out += "~~"; break;
      case '\t': out += "~t"; break;
      case '\n': out += "~n"; break;
      case '\r': out += "~r"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace rt::dw
