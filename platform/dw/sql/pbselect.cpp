/*
 * Turns a PBSELECT text into one SQL SELECT plus the arguments its ARG clauses declare. ReadQuery
 * parses the text into a Query; Translate then gives each member SELECT a fresh MemberTranslator,
 * feeds it the clauses through Add and has Sql assemble them. WHERE and HAVING clauses gather in
 * Conditions, which calls Translate again for a nested SELECT. One argument vector is shared by
 * all nesting levels, while ORDER clauses are collected per Translate call and written after its
 * last SELECT. A refusal travels up as false with a reason in the error string, and the first one
 * ends the translation.
 */
#include "dw/sql/pbselect.h"

#include <algorithm>
#include <unordered_map>

#include "core/names.h"
#include "dw/sql/pbselect_operand.h"
#include "dw/sql/pbselect_reader.h"
#include "dw/sql/sql_arguments.h"
#include "dw/sql/sql_identifier.h"

namespace rt::dw {
namespace {

using pbselect::Item;
using pbselect::Member;
using pbselect::OperandReader;
using pbselect::Query;
using pbselect::QuotedName;
using pbselect::SplitName;
using pbselect::Token;

// Compares with fixed ASCII blanks, so unlike std::isspace the result depends neither on the
// locale nor on whether char is signed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Returns false so a caller can set the reason and fail in one return statement. The pointer is
// written unchecked: helpers in this namespace need a real string, which TranslatePbSelect
// supplies from a local.
bool Refuse(std::string why, std::string* error) {
  *error = std::move(why);
  return false;
}

// The tokens of `text` as one operand: `refused` names what it is not when
// the reader says nothing more.
bool WholeOperand(std::span<const Token> tokens, std::string_view text, std::string_view refused, std::string* sql,
                  std::string* error) {
  OperandReader reader(tokens);
  std::string why;
  // AtEnd matters as much as Operand: text that begins with an operand but goes on is refused
  // instead of losing its tail.
  if (reader.Operand(sql, &why) && reader.AtEnd()) return true;
  return Refuse(why.empty() ? std::string(refused) + ": " + std::string(Trimmed(text)) : why, error);
}

bool WholeOperand(std::string_view text, std::string_view refused, std::string* sql, std::string* error) {
  std::vector<Token> tokens;
  if (!Tokenize(text, &tokens)) return Refuse(std::string(refused) + ": " + std::string(Trimmed(text)), error);
  return WholeOperand(tokens, text, refused, sql, error);
}

constexpr std::string_view kNoOperand = "not a column, argument or literal";

// The operator in upper case with single blanks; "" when it is none.
std::string Operator(std::string_view op, bool comparison_only) {
  // Builds the normal form the tables below are searched with: " not \t like " is trimmed, its run
  // of blanks becomes one, and the result is "NOT LIKE". "< =" keeps its inner blank and so
  // matches nothing.
  std::string norm;
  for (const char c : Trimmed(op)) {
    if (IsBlank(c)) {
      if (!norm.empty() && norm.back() != ' ') norm += ' ';
    } else {
      norm += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
  }
  // What is returned equals an entry of one of these two tables, so no other text can reach the
  // SQL as an operator.
  static constexpr std::string_view kComparisons[] = {"=", "<>", "!=", "<", "<=", ">", ">="};
  static constexpr std::string_view kWords[] = {"LIKE", "NOT LIKE", "IS",     "IS NOT",
                                                "IN",   "NOT IN",   "BETWEEN", "NOT BETWEEN"};
  for (std::string_view k : kComparisons)
    if (norm == k) return norm;
  // Joins ask for comparisons only; where and having clauses may also use the word operators.
  if (!comparison_only)
    for (std::string_view k : kWords)
      if (norm == k) return norm;
  return "";
}

// Checks the shape of a clause before its values are used. An attribute outside the list is
// refused, not ignored, so a misspelt one cannot silently change the query.
bool OnlyAttributes(const Item& item, std::initializer_list<std::string_view> names, std::string* error) {
  for (const auto& [n, v] : item.attrs) {
    if (std::find(names.begin(), names.end(), n) == names.end()) return Refuse("unknown " + item.kind + " attribute: " + n, error);
  }
  // VERSION(400) is the case let through here: its value stands without a name.
  if (!item.bare.empty() && item.kind != "version") return Refuse(item.kind + " needs named values", error);
  if (item.nest && item.kind != "where" && item.kind != "having") return Refuse("a NEST belongs in a where clause", error);
  return true;
}

// A table: its name's parts and its alias.
struct Table {
  std::vector<std::string> name;
  std::string alias;
  std::string Sql() const { return QuotedName(name) + (alias.empty() ? "" : " " + QuoteIdentifier(alias)); }
};

// Both table numbers index MemberTranslator's tables_. For a full join the kept table is simply
// the one on the left of the join.
struct OuterJoin {
  int kept = 0;   // the table every row of which stays
  int other = 0;  // the table joined to it, whose rows also all stay when full
  bool full = false;
  std::string on;
};

// Declared ahead because the recursion runs in a circle: Translate uses MemberTranslator, that
// uses Conditions, and Conditions::Right calls Translate for a NEST.
bool Translate(const Query& query, int depth, std::string* sql, std::vector<Argument>* arguments, std::string* error);

// The where or having clauses: each "EXP1 OP EXP2" (or a NEST) joined by
// the LOGIC of the one before; groups are the unbalanced parentheses that
// open EXP1 and close EXP2.
class Conditions {
 public:
  Conditions(int depth, std::vector<Argument>* arguments) : depth_(depth), arguments_(arguments) {}

  // Appends one clause to the text. A refusal may leave the text and the group count half updated,
  // so the object must not be used after a false; Translate gives up at once.
  bool Add(const Item& w, std::string* error) {
    if (!OnlyAttributes(w, {"exp1", "op", "exp2", "logic"}, error)) return false;
    const std::string op = Operator(w.Get("op"), false);
    if (op.empty()) return Refuse("unknown operator: " + w.Get("op"), error);
    std::vector<Token> left, right;
    for (auto [attr, tokens] : {std::pair{"exp1", &left}, {"exp2", &right}}) {
      if (!Tokenize(w.Get(attr), tokens)) {
        return Refuse(std::string(kNoOperand) + ": " + std::string(Trimmed(w.Get(attr))), error);
      }
    }
    // Group parentheses are taken off before the operands are read, since neither side is balanced
    // alone. In EXP1="( c.qty" one opens, and in EXP2="1 and 2 )" one closes, leaving "c.qty" and
    // "1 and 2" to translate.
    const int opens = Unmatched(left, true), closes = Unmatched(right, false);
    if (opens < 0 || closes < 0) return Refuse("unbalanced parentheses in " + w.kind, error);
    // Opens are added before closes are checked, so a group may open and close within a single
    // clause. The count never drops below zero: a close with no open group is refused right here,
    // not in Done.
    depth_open_ += opens;
    if (closes > depth_open_) return Refuse("unbalanced parentheses in " + w.kind, error);
    depth_open_ -= closes;
    std::string l, r;
    const std::span<const Token> lt = std::span<const Token>(left).subspan(static_cast<size_t>(opens));
    const std::span<const Token> rt = std::span<const Token>(right).first(right.size() - static_cast<size_t>(closes));
    if (!WholeOperand(lt, w.Get("exp1"), kNoOperand, &l, error)) return false;
    if (!Right(op, w, rt, &r, error)) return false;
    // The group parentheses go back around the translated clause. With the two clauses of the
    // header's example the text grows from "(A > B" to "(A > B OR A BETWEEN 1 AND 2)", where A and
    // B stand for the translated operands.
    text_ += logic_ + std::string(static_cast<size_t>(opens), '(') + l + " " + op + " " + r +
             std::string(static_cast<size_t>(closes), ')');
    const std::string logic = ToLowerAscii(Trimmed(w.Get("logic")));
    if (logic != "" && logic != "and" && logic != "or") return Refuse("unknown logic: " + logic, error);
    // Stored for the next clause to prepend. The first clause finds it empty, and the LOGIC of the
    // last one is checked but never written. A missing LOGIC counts as AND.
    logic_ = logic == "or" ? " OR " : " AND ";
    return true;
  }

  bool Done(std::string* out, std::string* error) const {
    // Groups may span clauses, so one left open can be detected only after the last clause has
    // been added.
    if (depth_open_ != 0) return Refuse("unbalanced parentheses in the where clauses", error);
    *out = text_;
    return true;
  }

 private:
  // How many group parentheses open the tokens (leading) or close them
  // (trailing): those no parenthesis of the operand matches; -1 when they
  // stand anywhere else.
  static int Unmatched(const std::vector<Token>& tokens, bool leading) {
    // Holds the positions of parentheses still open. For a leading count, "((a)" pushes 0 and 1,
    // pops 1 and keeps 0, giving 1. For a trailing count, "f(x))" pairs its inner parentheses and
    // counts one extra close.
    std::vector<size_t> open;
    size_t closes = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i].Is("(")) {
        if (!leading && closes) return -1;
        open.push_back(i);
      } else if (tokens[i].Is(")")) {
        if (!open.empty()) {
          if (!leading && closes) return -1;
          open.pop_back();
        } else {
          // On the leading side a close without an open can belong to no group, because groups
          // close in EXP2.
          if (leading) return -1;
          ++closes;
        }
      } else if (!leading && closes) {
        return -1;
      }
    }
    if (!leading) return open.empty() ? static_cast<int>(closes) : -1;
    // The unmatched opens must be exactly the first tokens, because Add cuts that many off the
    // front. "a ( b" leaves position 1 open where 0 is needed, so it yields -1.
    for (size_t k = 0; k < open.size(); ++k)
      if (open[k] != k) return -1;
    return static_cast<int>(open.size());
  }

  // Translates the right side, whose form depends on the operator. The tokens arrive without the
  // closing group parentheses, while the untouched EXP2 text serves for messages.
  bool Right(const std::string& op, const Item& w, std::span<const Token> tokens, std::string* sql,
             std::string* error) {
    const std::string text(Trimmed(w.Get("exp2")));
    if (w.nest) {
      // EXP2 may still hold group closes next to a NEST: with EXP2=")" the tokens are empty here
      // and Add writes the parenthesis after the nested SELECT.
      if (!tokens.empty()) return Refuse("a where clause has an EXP2 or a NEST", error);
      // What remains for a NEST is the comparisons, IN and NOT IN.
      if (op.find("LIKE") != std::string::npos || op.find("IS") == 0 || op.find("BETWEEN") != std::string::npos) {
        return Refuse(op + " takes no NEST", error);
      }
      std::string nested;
      // ARG clauses inside the nested SELECT land in the same vector as the outer ones, in the
      // order they are translated.
      if (!Translate(*w.nest, depth_ + 1, &nested, arguments_, error)) return false;
      *sql = "(" + nested + ")";
      return true;
    }
    OperandReader reader(tokens);
    std::string why;
    if (op == "IN" || op == "NOT IN") {
      if (reader.List(sql, &why) && reader.AtEnd()) return true;
      return Refuse(why.empty() ? "a list in parentheses expected: " + text : why, error);
    }
    if (op == "IS" || op == "IS NOT") {
      if (tokens.size() != 1 || !tokens[0].IsWord("null")) return Refuse(op + " takes null", error);
      *sql = "NULL";
      return true;
    }
    if (op == "BETWEEN" || op == "NOT BETWEEN") {
      std::string low, high;
      // The short circuit keeps the order low, "and", high. If the reader gives no reason of its
      // own, as when the "and" is absent, the general message is used.
      if (reader.Operand(&low, &why) && reader.TakeWord("and") && reader.Operand(&high, &why) && reader.AtEnd()) {
        *sql = low + " AND " + high;
        return true;
      }
      return Refuse(why.empty() ? "between takes two operands joined by and: " + text : why, error);
    }
    return WholeOperand(tokens, text, kNoOperand, sql, error);
  }

  int depth_;
  std::vector<Argument>* arguments_;
  std::string text_;
  std::string logic_;  // before the next clause
  int depth_open_ = 0;
};

// One SELECT: its clauses in any order, translated in SQL's order.
class MemberTranslator {
 public:
  MemberTranslator(int depth, std::vector<Argument>* arguments)
      : arguments_(arguments), where_(depth, arguments), having_(depth, arguments) {}

  // Checks one clause and stores its SQL in the part it belongs to. ORDER clauses are handed out
  // as pointers instead, since they apply to the whole union; the item must therefore outlive the
  // list.
  bool Add(const Item& item, std::vector<const Item*>* orders, std::string* error) {
    const std::string& k = item.kind;
    if (k == "version") return OnlyAttributes(item, {}, error);
    if (k == "distinct") {
      distinct_ = true;
      return OnlyAttributes(item, {}, error);
    }
    if (k == "table") return AddTable(item, error);
    if (k == "column" || k == "compute") {
      if (!OnlyAttributes(item, {"name"}, error)) return false;
      std::string c;
      // A COLUMN is a plain name of up to three parts, quoted part by part. A COMPUTE may be
      // whatever the operand reader takes.
      if (k == "column") {
        std::vector<std::string> parts;
        if (!SplitName(item.Get("name"), 3, &parts)) return Refuse("not a column name: " + item.Get("name"), error);
        c = QuotedName(parts);
      } else if (!WholeOperand(item.Get("name"), "not a computed column", &c, error)) {
        return false;
      }
      columns_.push_back(std::move(c));
      return true;
    }
    if (k == "join") return AddJoin(item, error);
    if (k == "where") return where_.Add(item, error);
    if (k == "having") return having_.Add(item, error);
    if (k == "group") {
      if (!OnlyAttributes(item, {"name"}, error)) return false;
      std::string g;
      if (!WholeOperand(item.Get("name"), "not a column name", &g, error)) return false;
      groups_.push_back(std::move(g));
      return true;
    }
    if (k == "order") {
      if (!OnlyAttributes(item, {"name", "asc"}, error)) return false;
      orders->push_back(&item);
      return true;
    }
    if (k == "arg") return AddArgument(item, arguments_, error);
    return Refuse("PBSELECT clause not supported: " + k, error);
  }

  // Assembles the stored parts once all clauses are in. Checks that need the complete set, such as
  // closed groups and outer joins without a cycle, happen here.
  bool Sql(std::string* sql, std::string* error) const {
    if (tables_.empty() || columns_.empty()) return Refuse("a PBSELECT needs a TABLE and a COLUMN", error);
    std::string from, where, having;
    if (!From(&from, error) || !where_.Done(&where, error) || !having_.Done(&having, error)) return false;
    *sql = std::string(distinct_ ? "SELECT DISTINCT " : "SELECT ") + Joined(columns_, ", ") + " FROM " + from;
    // The where text needs its own parentheses because AND binds tighter than OR: with join J and
    // clauses "A OR B" the result is "J AND (A OR B)", not "J AND A OR B".
    if (!inner_.empty()) where = Joined(inner_, " AND ") + (where.empty() ? "" : " AND (" + where + ")");
    if (!where.empty()) *sql += " WHERE " + where;
    if (!groups_.empty()) *sql += " GROUP BY " + Joined(groups_, ", ");
    if (!having.empty()) *sql += " HAVING " + having;
    return true;
  }

  const std::vector<std::string>& columns() const { return columns_; }

  // Static because ARG clauses after the closing parenthesis are added by Translate without a
  // MemberTranslator.
  static bool AddArgument(const Item& item, std::vector<Argument>* arguments, std::string* error) {
    if (!OnlyAttributes(item, {"name", "type"}, error)) return false;
    const std::string name(Trimmed(item.Get("name")));
    const std::string type = ToLowerAscii(Trimmed(item.Get("type")));
    if (!IsPlainIdentifier(name)) return Refuse("not an argument name: " + name, error);
    if (!IsPlainIdentifier(type)) return Refuse("not an argument type: " + type, error);
    arguments->push_back({name, type});
    return true;
  }

  static std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? std::string(separator) : "") + parts[i];
    return s;
  }

 private:
  bool AddTable(const Item& item, std::string* error) {
    if (!OnlyAttributes(item, {"name", "alias"}, error)) return false;
    Table t;
    if (!SplitName(item.Get("name"), 2, &t.name)) return Refuse("not a table name: " + item.Get("name"), error);
    if (item.Has("alias")) {
      std::vector<std::string> alias;
      if (!SplitName(item.Get("alias"), 1, &alias)) return Refuse("not a table alias: " + item.Get("alias"), error);
      t.alias = alias[0];
    }
    // Columns name a table by its alias when it has one.
    table_keys_.emplace(Key(t.alias.empty() ? t.name : std::vector<std::string>{t.alias}, t.name.size()),
                        static_cast<int>(tables_.size()));
    // The push comes after the key is stored, so the stored number is this table's index.
    // outer_of_ grows in the same step and shares that index.
    tables_.push_back(std::move(t));
    outer_of_.push_back(-1);
    return true;
  }

  // The first `parts` parts of a name, to find a table by; names hold no NUL.
  static std::string Key(const std::vector<std::string>& name, size_t parts) {
    std::string key;
    // The NUL after each part keeps the boundaries apart, so "a"."bc" and "ab"."c" get different
    // keys. Lower case makes the lookup ignore ASCII case.
    for (size_t i = 0; i < parts && i < name.size(); ++i) key += ToLowerAscii(name[i]) + '\0';
    return key;
  }

  // The table a column of a join belongs to; -1 when none.
  int TableOf(const std::vector<std::string>& column) const {
    // A column without a qualifier names no table, so it cannot take part in an outer join.
    // Otherwise all parts but the last form the key: "c.owner" looks up "c".
    if (column.size() < 2) return -1;
    const auto it = table_keys_.find(Key(column, column.size() - 1));
    return it == table_keys_.end() ? -1 : it->second;
  }

  // Inner joins become plain conditions for the WHERE. Outer joins look up their tables at once,
  // so the TABLE clauses they refer to must have been added before them.
  bool AddJoin(const Item& item, std::string* error) {
    if (!OnlyAttributes(item, {"left", "op", "right", "outer1", "outer2"}, error)) return false;
    std::vector<std::string> left, right;
    if (!SplitName(item.Get("left"), 3, &left) || !SplitName(item.Get("right"), 3, &right)) {
      return Refuse("a join relates two columns", error);
    }
    const std::string op = Operator(item.Get("op"), true);
    if (op.empty()) return Refuse("unknown join operator: " + item.Get("op"), error);
    const std::string on = QuotedName(left) + " " + op + " " + QuotedName(right);
    if (!item.Has("outer1") && !item.Has("outer2")) {
      inner_.push_back(on);
      return true;
    }
    // OUTER1 or OUTER2 names the column whose table keeps all its rows; both
    // keep the rows of both tables.
    OuterJoin j;
    j.full = item.Has("outer1") && item.Has("outer2");
    bool keep_left = true;
    for (const char* attr : {"outer1", "outer2"}) {
      if (!item.Has(attr)) continue;
      std::vector<std::string> kept;
      if (!SplitName(item.Get(attr), 3, &kept)) return Refuse("an outer join keeps its left or right", error);
      // Which side is kept follows from the column named, not from the attribute used: OUTER1
      // naming the right column keeps the right table.
      const bool is_left = QuotedName(kept) == QuotedName(left), is_right = QuotedName(kept) == QuotedName(right);
      if (!is_left && !is_right) return Refuse("an outer join keeps its left or right", error);
      if (!j.full) keep_left = is_left;
    }
    // Each attribute has been matched to a side by now; this makes sure they are not both the same
    // side.
    if (j.full && SameColumn(item.Get("outer1"), item.Get("outer2"))) return Refuse("a full outer join keeps both sides", error);
    j.kept = TableOf(keep_left ? left : right);
    j.other = TableOf(keep_left ? right : left);
    if (j.kept < 0 || j.other < 0 || j.kept == j.other) return Refuse("an outer join relates two of its tables", error);
    j.on = on;
    // A table is brought in by at most one outer join, which From relies on. A second JOIN for it
    // with the same kept table and kind extends the ON condition with AND; another kept table or
    // kind is refused.
    if (const int earlier = outer_of_[static_cast<size_t>(j.other)]; earlier >= 0) {
      // Composite keys come as one join clause per column.
      OuterJoin& o = outer_[static_cast<size_t>(earlier)];
      if (o.kept != j.kept || o.full != j.full) return Refuse("a table is outer joined twice", error);
      o.on += " AND " + on;
      return true;
    }
    outer_of_[static_cast<size_t>(j.other)] = static_cast<int>(outer_.size());
    outer_.push_back(std::move(j));
    return true;
  }

  // Whether OUTER1 and OUTER2 name the same column.
  static bool SameColumn(const std::string& a, const std::string& b) {
    std::vector<std::string> x, y;
    return SplitName(a, 3, &x) && SplitName(b, 3, &y) && QuotedName(x) == QuotedName(y);
  }

  // Tables no outer join brings in, each followed by the tables joined to it.
  bool From(std::string* from, std::string* error) const {
    std::vector<std::vector<size_t>> joined_to(tables_.size());  // outer joins by kept table
    for (size_t i = 0; i < outer_.size(); ++i) joined_to[static_cast<size_t>(outer_[i].kept)].push_back(i);
    std::vector<bool> placed(tables_.size(), false);
    for (size_t t = 0; t < tables_.size(); ++t) {
      if (outer_of_[t] >= 0) continue;
      if (!from->empty()) *from += ", ";
      *from += tables_[t].Sql();
      placed[t] = true;
      std::vector<size_t> next = {t};
      // Loops by index because next grows inside the body, and push_back would invalidate
      // iterators.
      for (size_t k = 0; k < next.size(); ++k) {
        for (const size_t i : joined_to[next[k]]) {
          const OuterJoin& o = outer_[i];
          *from += std::string(o.full ? " FULL OUTER JOIN " : " LEFT OUTER JOIN ") +
                   tables_[static_cast<size_t>(o.other)].Sql() + " ON " + o.on;
          placed[static_cast<size_t>(o.other)] = true;
          next.push_back(static_cast<size_t>(o.other));
        }
      }
    }
    // If A is joined to B and B to A, neither is a starting point, so both stay unplaced and are
    // caught here.
    if (std::find(placed.begin(), placed.end(), false) != placed.end()) return Refuse("outer joins form a cycle", error);
    return true;
  }

  std::vector<Argument>* arguments_;
  bool distinct_ = false;
  std::vector<Table> tables_;
  // An aliased table is found by its alias alone. When a key repeats, the first table stays, since
  // emplace does not overwrite.
  std::unordered_map<std::string, int> table_keys_;  // see Key
  std::vector<int> outer_of_;  // per table, the outer join that brings it in, -1 for none
  std::vector<std::string> columns_;  // and computed columns, in the order written
  std::vector<std::string> inner_;
  std::vector<OuterJoin> outer_;
  Conditions where_, having_;
  std::vector<std::string> groups_;
};

// One ORDER clause as SQL; in a union by the position of the column it
// names in the first SELECT.
bool Order(const Item& item, const std::unordered_map<std::string, size_t>* positions, std::string* sql,
           std::string* error) {
  std::string key;
  if (!WholeOperand(item.Get("name"), "not a column name", &key, error)) return false;
  const std::string asc = ToLowerAscii(Trimmed(item.Get("asc")));
  if (asc != "" && asc != "yes" && asc != "no") return Refuse("ASC is yes or no", error);
  if (positions) {
    // The lookup compares translated SQL text, so the operand reader must write a column the same
    // way as QuotedName for the two to match.
    const auto it = positions->find(key);
    if (it == positions->end()) return Refuse("the ORDER of a union names no column it selects: " + key, error);
    key = std::to_string(it->second);
  }
  *sql = key + (asc == "no" ? " DESC" : " ASC");
  return true;
}

// The query's SQL; false when refused.
bool Translate(const Query& query, int depth, std::string* sql, std::vector<Argument>* arguments, std::string* error) {
  // Points into the query's items, which stay unchanged for the whole call. ORDER clauses from
  // inside the members come first, then those of the tail.
  std::vector<const Item*> orders;
  std::vector<std::string> first_columns;
  std::string out;
  for (const Member& member : query.members) {
    MemberTranslator t(depth, arguments);
    for (const Item& item : member.items)
      if (!t.Add(item, &orders, error)) return false;
    std::string select;
    if (!t.Sql(&select, error)) return false;
    // An empty out marks the first member, since Sql never yields an empty text on success. Its
    // columns set the count the others must match and the positions ORDER uses.
    if (out.empty()) {
      first_columns = t.columns();
    } else {
      if (t.columns().size() != first_columns.size()) return Refuse("the SELECTs of a union differ in columns", error);
      out += member.all ? " UNION ALL " : " UNION ";
    }
    out += select;
  }
  for (const Item& item : query.tail) {
    if (item.kind == "order") {
      if (!OnlyAttributes(item, {"name", "asc"}, error)) return false;
      orders.push_back(&item);
    } else if (item.kind == "arg") {
      if (!MemberTranslator::AddArgument(item, arguments, error)) return false;
    } else {
      return Refuse("PBSELECT clause not supported after its ')': " + item.kind, error);
    }
  }
  std::unordered_map<std::string, size_t> positions;  // of the first SELECT's columns, from 1
  // If a column is selected twice, emplace keeps the lower position.
  for (size_t i = 0; i < first_columns.size(); ++i) positions.emplace(first_columns[i], i + 1);
  std::vector<std::string> keys;
  for (const Item* item : orders) {
    std::string key;
    if (!Order(*item, query.members.size() > 1 ? &positions : nullptr, &key, error)) return false;
    keys.push_back(std::move(key));
  }
  if (!keys.empty()) out += " ORDER BY " + MemberTranslator::Joined(keys, ", ");
  *sql = std::move(out);
  return true;
}

}  // namespace

// The result is built in a local and moved out only on success, so on failure out is left as it
// was. The error pointer may be null here.
bool TranslatePbSelect(std::string_view text, PbSelect* out, std::string* error) {
  Query query;
  PbSelect result;
  std::string why;
  const bool ok = pbselect::ReadQuery(text, &query, &why) && Translate(query, 0, &result.sql, &result.arguments, &why);
  if (!ok) {
    if (error) *error = "PBSELECT: " + why;
    return false;
  }
  *out = std::move(result);
  return true;
}

// On failure sql still holds the untranslated PBSELECT text, so callers must check the result
// before using it. Text that is no PBSELECT passes through unchanged.
bool RetrieveSelect(const Definition& definition, std::string* sql, std::vector<Argument>* arguments,
                    std::string* error) {
  *sql = definition.table.Get("retrieve");
  *arguments = definition.arguments;
  if (!IsPbSelect(*sql)) return true;
  PbSelect translated;
  if (!TranslatePbSelect(*sql, &translated, error)) return false;
  *sql = std::move(translated.sql);
  // The two argument lists are not merged: a single declared argument is enough to leave out those
  // of the ARG clauses.
  if (arguments->empty()) *arguments = std::move(translated.arguments);
  return true;
}

}  // namespace rt::dw
