/*
 * Reads the PBSELECT text in one pass with a recursive-descent reader over a single cursor.
 * ReadSelect takes one member, then its unions and trailing clauses; ReadMember takes the clauses
 * in the parentheses through ReadItem, which returns to ReadSelect for a nested query and to
 * ReadUnion for a union written among the clauses. Unions are flattened, so their members land in
 * the same Query. The first failure sets the error text and is passed straight up, leaving the
 * Query partly filled.
 */
#include "dw/sql/pbselect_reader.h"

#include <algorithm>

#include "core/names.h"
#include "dw/syntax/definition.h"
#include "dw/syntax/syntax_parser.h"

namespace rt::dw::pbselect {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Read(Query* query, std::string* error) {
    if (!ReadSelect(query, 0, error)) return false;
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
  // The word at the cursor, without moving.
  std::string PeekWord() {
    const size_t at = pos_;
    std::string w = Word();
    pos_ = at;
    return ToLowerAscii(w);
  }
  // Whether "word(" or "word (" follows.
  bool AtClause() {
    const size_t at = pos_;
    // The comma expression skips blanks before trying the '('. The cursor goes back whatever the
    // outcome, so the clause can then be read from its start.
    const bool clause = !Word().empty() && (Blanks(), Take('('));
    pos_ = at;
    return clause;
  }

  // PBSELECT( clauses ), then its unions and the clauses after it.
  bool ReadSelect(Query* query, int depth, std::string* error) {
    Blanks();
    if (!ReadMember(query, &query->members.emplace_back(), depth, error)) return false;
    for (;;) {
      Blanks();
      const std::string word = PeekWord();
      if (word == "union") {
        Word();
        Blanks();
        if (!ReadUnion(query, depth, error)) return false;
        continue;
      }
      // Stops at what belongs to the caller. After a NEST, a following LOGIC="and" has '=' rather
      // than '(' and so is left to the enclosing clause; a second PBSELECT( looks like a clause
      // and needs its own test.
      if (word == "pbselect" || !AtClause()) return true;
      if (!ReadItem(query, &query->tail, depth, error)) return false;
    }
  }

  bool ReadMember(Query* query, Member* member, int depth, std::string* error) {
    // Depth grows by one for a NEST, for a union in parentheses and for a union among the clauses,
    // so this check bounds the recursion of all three.
    if (depth > kMaxNesting) return Fail("PBSELECT nested too deeply", error);
    if (!EqualsIgnoreCase(Word(), "pbselect")) return Fail("PBSELECT expected", error);
    Blanks();
    if (!Take('(')) return Fail("'(' expected after PBSELECT", error);
    // Kept as an index because the pointer may dangle once the vector grows; member must not be
    // used after this.
    const size_t index = static_cast<size_t>(member - query->members.data());
    for (;;) {
      Blanks();
      if (Take(')')) return true;
      // A union among the clauses adds members, which may move this one.
      std::vector<Item> items = std::move(query->members[index].items);
      const bool ok = ReadItem(query, &items, depth, error);
      // Put back before ok is looked at, so the items read so far stay with their member on
      // failure too.
      query->members[index].items = std::move(items);
      if (!ok) return false;
    }
  }

  // After UNION: [ALL], then PBSELECT(...) or ( PBSELECT(...) ), whose
  // members join the query.
  bool ReadUnion(Query* query, int depth, std::string* error) {
    const bool all = PeekWord() == "all";
    if (all) {
      Word();
      Blanks();
    }
    if (PeekWord() == "pbselect") {
      // The flag is set before reading, while the new member is still the last one.
      query->members.emplace_back().all = all;
      return ReadMember(query, &query->members.back(), depth, error);
    }
    if (!Take('(')) return Fail("'(' expected after union", error);
    Query inner;
    if (!ReadSelect(&inner, depth + 1, error)) return false;
    Blanks();
    if (!Take(')')) return Fail("')' expected after the union's PBSELECT", error);
    // front() is valid because a successful ReadSelect has added at least one member. Later inner
    // members keep the flags from their own unions.
    inner.members.front().all = all;
    for (Member& m : inner.members) query->members.push_back(std::move(m));
    for (Item& i : inner.tail) query->tail.push_back(std::move(i));
    return true;
  }

  bool ReadValue(std::string* value, std::string* error) {
    if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
      // The end is one past the closing quote, so the content is end - pos_ - 2 long: for "car" in
      // quotes at 10, the end is 15 and the length 3.
      const size_t end = syntax::QuotedEnd(text_, pos_);
      if (end == std::string_view::npos) return Fail("unterminated string", error);
      *value = Unescape(text_.substr(pos_ + 1, end - pos_ - 2));
      pos_ = end;
      return true;
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != ')' && text_[pos_] != '(' &&
           text_[pos_] != '"' && text_[pos_] != '\'' && text_[pos_] != '=') {
      ++pos_;
    }
    // A bare value needs at least one character, while a quoted one may be empty.
    if (pos_ == start) return Fail("value expected", error);
    *value = std::string(text_.substr(start, pos_ - start));
    return true;
  }

  bool ReadItem(Query* query, std::vector<Item>* items, int depth, std::string* error) {
    Item item;
    item.kind = ToLowerAscii(Word());
    // Text that ends before the closing ')' also arrives here with no word, which ends the loop in
    // ReadMember.
    if (item.kind.empty()) return Fail("clause expected", error);
    Blanks();
    if (item.kind == "union") return ReadUnion(query, depth + 1, error);
    if (!Take('(')) return Fail("'(' expected after " + item.kind, error);
    for (bool first = true;; first = false) {
      Blanks();
      if (Take(')')) break;
      const size_t at = pos_;
      std::string name = Word();
      Blanks();
      // VERSION(400) shows the other path: Word takes "400", no '=' follows, so the cursor returns
      // to the 4 and ReadValue reads it into bare. Only the first entry may lack a name.
      if (!name.empty() && Take('=')) {
        Blanks();
        name = ToLowerAscii(name);
        if (PeekWord() == "pbselect") {
          if (item.nest) return Fail("one NEST in " + item.kind, error);
          item.nest = std::make_unique<Query>();
          if (!ReadSelect(item.nest.get(), depth + 1, error)) return false;
          continue;
        }
        std::string value;
        if (!ReadValue(&value, error)) return false;
        item.attrs.emplace_back(std::move(name), std::move(value));
      } else if (first) {
        pos_ = at;  // VERSION(400)
        if (!ReadValue(&item.bare, error)) return false;
      } else {
        return Fail("'=' expected in " + item.kind, error);
      }
    }
    items->push_back(std::move(item));
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

// The name must be given in lower case, as stored. Of repeated names the first wins, and a missing
// one gives the same result as an empty value; Has tells them apart.
std::string Item::Get(std::string_view name) const {
  for (const auto& [n, v] : attrs)
    if (n == name) return v;
  return "";
}

bool Item::Has(std::string_view name) const {
  return std::any_of(attrs.begin(), attrs.end(), [&](const auto& a) { return a.first == name; });
}

// Members are appended, so the query should come in empty.
bool ReadQuery(std::string_view text, Query* query, std::string* error) { return Reader(text).Read(query, error); }

}  // namespace rt::dw::pbselect
