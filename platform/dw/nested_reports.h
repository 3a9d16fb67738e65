// The engines that report objects show: one per parent row for a report in
// the detail band, one for every row elsewhere, each with its DataObject.
// Retrieve only notes the arguments of the rows it gave; the nested rows
// are retrieved when a report is first asked for, so the work follows the
// reports shown, not the rows below every level.
//
// Each argument is one quoted expression of the report's nest_arguments
// per declared argument of the nested object (missing ones null),
// evaluated for its row; the retrieval runs through the nested report's
// transaction, else the parent's. A nested failure, or a bad argument
// expression (that report stays without rows), does not fail the parent.
// Reports nest at most Engine::kReportDepth deep, so an object that shows
// itself ends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"
#include "dw/syntax/definition.h"

namespace rt::db {
class Transaction;
}

namespace rt::dw {

class Engine;

class NestedReports {
 public:
  explicit NestedReports(Engine& owner) : owner_(owner) {}
  ~NestedReports();
  NestedReports(const NestedReports&) = delete;
  NestedReports& operator=(const NestedReports&) = delete;

  // How many report objects the owner is nested in.
  int nesting() const { return nesting_; }
  // The report object of that name; nullptr for none.
  const Clause* Find(std::string_view name) const;
  // What report `report` shows for a primary row (see Engine::NestedReport).
  Engine* ForRow(std::string_view report, int64_t row);
  // The report's engine for a parent row key (0 for a report outside the
  // detail band, or for no row), retrieved when due; nullptr when it
  // cannot be made.
  Engine* EngineFor(const Clause& report, uint64_t row);
  // Drops every nested report, or (not `all`) those whose object no longer
  // shows the DataObject they were made from.
  void Drop(bool all);
  // Notes the nest arguments of rows whose nested reports have none
  // retrieved yet, to retrieve each through `trans` when first asked for.
  void NoteArguments(db::Transaction& trans);

 private:
  struct Nested {
    std::string object;  // the dataobject it was made from
    bool retrieved = false;  // its rows came, or are due
    bool due = false;        // to be retrieved when asked for
    std::vector<Any> args;   // each nest argument as evaluated for the row
    std::vector<bool> bad;   // and whether that evaluation failed
    Ref<db::Transaction> trans;  // the parent's, unless the report has its own
    std::unique_ptr<Engine> engine;
  };
  // By report name (lower case) and the parent row's storage key.
  using Key = std::pair<std::string, uint64_t>;

  // The entry for a parent row key, its engine made without rows when
  // missing; nullptr when it cannot be made.
  Nested* For(const Clause& report, uint64_t row);
  // Retrieves a due entry with the arguments noted for it.
  void RetrieveDue(Nested& nested);

  Engine& owner_;
  std::map<Key, Nested> reports_;
  int nesting_ = 0;
};

}  // namespace rt::dw
