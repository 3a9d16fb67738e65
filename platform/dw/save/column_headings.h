// The heading of each table column in saved files: the text of the header
// band's text object named <column>_t when there is one (the default text
// of a text that holds an expression), else the column's name.
#pragma once

#include <string>
#include <vector>

#include "dw/syntax/definition.h"

namespace rt::dw {

std::vector<std::string> ColumnHeadings(const Definition& definition);

}  // namespace rt::dw
