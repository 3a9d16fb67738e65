// The painter's SELECT form, translated to SQL:
//   PBSELECT( VERSION(400) TABLE(NAME="car") TABLE(NAME="owner")
//     COLUMN(NAME="car.name") JOIN(LEFT="car.owner" OP="=" RIGHT="owner.id" OUTER1="car.owner")
//     WHERE(EXP1="car.qty" OP=">" EXP2=":al_qty" LOGIC="and") ORDER(NAME="car.name" ASC=yes)
//     ARG(NAME="al_qty" TYPE=number) )
// Tables and columns go into the SQL as quoted identifiers (anything else
// is refused); a where operand is a column, a ":name" argument placeholder
// (bound later, see sql_arguments.h), a number, a string literal in single
// quotes with its quotes doubled, or null. An outer join keeps every row of
// the table its OUTER1 (or OUTER2) column names. Inner joins and the where
// clauses, joined by their LOGIC, make the WHERE. Nothing here throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dw/syntax/definition.h"

namespace rt::dw {

struct PbSelect {
  std::string sql;                  // with ":name" placeholders
  std::vector<Argument> arguments;  // the ARG clauses
};

// False and the reason for text that is no PBSELECT this translation takes.
bool TranslatePbSelect(std::string_view text, PbSelect* out, std::string* error);

// The SELECT a definition retrieves with: its retrieve text, or the
// translation of its PBSELECT; the declared arguments, or the PBSELECT's
// when the definition declares none.
bool RetrieveSelect(const Definition& definition, std::string* sql, std::vector<Argument>* arguments,
                    std::string* error);

}  // namespace rt::dw
