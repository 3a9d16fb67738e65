// The painter's SELECT form, translated to SQL:
//   PBSELECT( VERSION(400) DISTINCT () TABLE(NAME="car" ALIAS="c") TABLE(NAME="owner")
//     COLUMN(NAME="c.name") COMPUTE(NAME="count(*)")
//     JOIN(LEFT="c.owner" OP="=" RIGHT="owner.id" OUTER1="c.owner")
//     WHERE(EXP1="( c.qty" OP=">" EXP2=":al_qty" LOGIC="or")
//     WHERE(EXP1="c.qty" OP="between" EXP2="1 and 2 )")
//     GROUP(NAME="c.name") HAVING(EXP1="count(*)" OP=">" EXP2="1") )
//   UNION PBSELECT( ... ) ORDER(NAME="c.name" ASC=yes) ARG(NAME="al_qty" TYPE=number)
// ORDER and ARG stand inside the parentheses or after them, where the
// painter writes them; a union is "UNION [ALL] PBSELECT(...)" after them or
// "UNION( PBSELECT(...) )" among the clauses, and orders by the positions
// of its first SELECT's columns. Tables and columns go into the SQL as
// quoted identifiers; operands (COMPUTE, where and having sides, GROUP and
// ORDER names) are what pbselect_operand.h takes. A where clause compares,
// takes like, in (a list or a NEST = PBSELECT(...)), between, or is null;
// the parentheses that open its EXP1 and close its EXP2 group the clauses,
// which join by their LOGIC. An outer join keeps every row of the table
// its OUTER1 or OUTER2 column names, of both tables when it has both.
// Inner joins and the where clauses make the WHERE. What cannot be
// translated is refused with a reason that names it. Nothing here throws.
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
