// The painter's SELECT form read into its clauses (see pbselect.h for the
// form): PBSELECT(...), the members its unions add and the clauses written
// after its parenthesis, each clause with its named values unescaped and a
// where clause's NEST read as a query of its own. Queries nest at most
// kMaxNesting deep. Nothing here throws.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::dw::pbselect {

inline constexpr int kMaxNesting = 8;

struct Query;

// One clause: "TABLE(NAME="car")" or "VERSION(400)".
struct Item {
  std::string kind;                                        // lower case
  std::vector<std::pair<std::string, std::string>> attrs;  // lower-case name, unescaped value
  std::string bare;                                        // the value of a clause without names
  std::unique_ptr<Query> nest;                             // NEST = PBSELECT(...) of a where clause
  std::string Get(std::string_view name) const;
  bool Has(std::string_view name) const;
};

// One SELECT of a query.
struct Member {
  bool all = false;  // UNION ALL before it
  std::vector<Item> items;
};

struct Query {
  std::vector<Member> members;
  std::vector<Item> tail;  // after the closing parenthesis: ORDER, ARG
};

// False and the reason, with its offset, for text that is no PBSELECT.
bool ReadQuery(std::string_view text, Query* query, std::string* error);

}  // namespace rt::dw::pbselect
