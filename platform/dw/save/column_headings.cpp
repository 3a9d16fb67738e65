/*
 * Builds one heading per table column in definition order, so the result can be indexed by column
 * number from 0. An object of another kind or band is passed over, and a matching text counts even
 * when empty.
 */
#include "dw/save/column_headings.h"

#include "core/names.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

std::vector<std::string> ColumnHeadings(const Definition& definition) {
  std::vector<std::string> headings;
  headings.reserve(definition.columns.size());
  for (const TableColumn& column : definition.columns) {
    const Clause* text = definition.FindObject(column.name() + "_t");
    if (text && text->kind == "text" && EqualsIgnoreCase(text->Get("band"), "header")) {
      std::string plain, expression;
      SplitPropertyExpression(text->Get("text"), &plain, &expression);
      headings.push_back(std::move(plain));
    } else {
      headings.push_back(column.name());
    }
  }
  return headings;
}

}  // namespace rt::dw
