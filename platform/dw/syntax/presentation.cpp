/*
 * Derives the presentation code and the band list from a definition without changing it. In
 * Processing the first match wins, so the order of the tests decides when a definition fits
 * several styles.
 */
#include "dw/syntax/presentation.h"

#include <algorithm>
#include <vector>

#include "core/names.h"

namespace rt::dw {

namespace {

bool HasPrefixed(const Clause& c, std::string_view prefix) {
  return std::any_of(c.props().begin(), c.props().end(), [&](const Property& p) {
    // The name must be longer than the prefix, so "grid." alone does not count.
    return p.name.size() > prefix.size() && EqualsIgnoreCase(std::string_view(p.name).substr(0, prefix.size()), prefix);
  });
}

bool HasClause(const std::vector<Clause>& clauses, std::string_view kind) {
  return std::any_of(clauses.begin(), clauses.end(), [&](const Clause& c) { return c.kind == kind; });
}

}  // namespace

std::string Processing(const Definition& d) {
  if (const Property* p = d.datawindow.Find("processing")) return p->value;
  if (HasClause(d.others, "richtext") || HasPrefixed(d.datawindow, "richtext.")) return "7";
  if (HasClause(d.others, "crosstab") || HasPrefixed(d.datawindow, "crosstab.")) return "4";
  if (HasClause(d.others, "graph")) return "3";
  if (HasPrefixed(d.datawindow, "label.")) return "2";
  // all_of is true for an empty list, so without the first test a definition with no objects would
  // answer "5".
  const bool reports = !d.objects.empty() &&
                       std::all_of(d.objects.begin(), d.objects.end(), [](const Clause& o) { return o.kind == "report"; });
  if (reports) return "5";
  if (HasPrefixed(d.datawindow, "grid.")) return "1";
  return "0";
}

std::string BandNames(const Definition& d) {
  std::vector<int> levels;
  for (const Group& g : d.groups) levels.push_back(g.level);
  // Groups may be stored in any order: levels 2 and 1 are listed as 1, then 2.
  std::sort(levels.begin(), levels.end());
  std::string s = "header\tdetail\tsummary\tfooter";
  for (int l : levels) s += "\theader." + std::to_string(l) + "\ttrailer." + std::to_string(l);
  return s;
}

}  // namespace rt::dw
