#include "testing/database.h"

#include "core/binding.h"
#include "db/embedded_sql.h"

namespace rt::testing {

::testing::AssertionResult TempDatabase::Connect(const std::filesystem::path& file) {
  trans_.DBMS = "SQLite";
  trans_.Database = file.string();
  if (trans_.Connect().value() != 0) {
    return ::testing::AssertionFailure() << "cannot connect to " << (file.empty() ? "memory" : file.string()) << ": "
                                         << trans_.SQLErrText.str();
  }
  return ::testing::AssertionSuccess();
}

void TempDatabase::Disconnect() {
  if (trans_.IsConnected()) trans_.Disconnect();
}

void TempDatabase::Run(std::string_view sql, const std::vector<Any>& params) {
  ASSERT_EQ(db::Execute(trans_, sql, params).value(), 0) << sql << ": " << trans_.SQLErrText.str();
}

void TempDatabase::Exec(std::string_view sql, const std::vector<Any>& params) {
  ASSERT_NO_FATAL_FAILURE(Run(sql, params));
  ASSERT_EQ(trans_.Commit().value(), 0);
}

std::string TempDatabase::Query(std::string_view sql, const std::vector<Any>& params) {
  std::vector<Any> into = {Any(String())};
  const Long rc = db::SelectInto(trans_, sql, params, into);
  if (rc.value() == 100) return "<none>";
  if (rc.value() != 0) {
    ADD_FAILURE() << sql << ": " << trans_.SQLErrText.str();
    return "<error>";
  }
  const String s = ArgTraits<String>::From(into[0]);
  return s.IsNull() ? "<null>" : s.str();
}

}  // namespace rt::testing
