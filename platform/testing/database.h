// A temporary SQLite database reached through one of the runtime's
// transactions (its own, or one given such as sqlca): in memory, or in a
// file. Disconnected when the object dies.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "db/transaction.h"

namespace rt::testing {

class TempDatabase {
 public:
  TempDatabase() : trans_(own_) {}
  explicit TempDatabase(db::Transaction& trans) : trans_(trans) {}
  ~TempDatabase() { Disconnect(); }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  // Connects to a fresh database in memory, or to the file `file`.
  ::testing::AssertionResult Connect(const std::filesystem::path& file = {});
  void Disconnect();

  // Runs a statement, inside the open transaction; fails the test on an
  // error.
  void Run(std::string_view sql, const std::vector<Any>& params = {});
  // Runs and commits a statement, so that a test's Rollback keeps it.
  void Exec(std::string_view sql, const std::vector<Any>& params = {});
  // One value as text ("<null>" for null, "<none>" for no row); an error
  // fails the test.
  std::string Query(std::string_view sql, const std::vector<Any>& params = {});

  db::Transaction& trans() { return trans_; }

 private:
  db::Transaction own_;
  db::Transaction& trans_;
};

}  // namespace rt::testing
