#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_findattrib.h"

namespace {

class OptionRecordsTest : public rt::testing::RuntimeTest {};

TEST_F(OptionRecordsTest, CreatedRecordsHoldTheirInitialValues) {
  rt::testing::LoadAllLibraries();
  struct Case {
    const char* record;
    const char* field;
    const char* initial;  // the value as text; "[]" an empty array, "null" a null reference
  };
  const std::vector<Case> cases = {
      {"u_xsv_findattrib", "ipo_requestor", "null"},      {"u_xsv_findattrib", "is_find", ""},
      {"u_xsv_findattrib", "is_replacewith", ""},         {"u_xsv_findattrib", "ib_wholewordvisible", "true"},
      {"u_xsv_findattrib", "ib_wholewordenabled", "true"}, {"u_xsv_findattrib", "ib_wholeword", "false"},
      {"u_xsv_findattrib", "ib_matchcasevisible", "true"}, {"u_xsv_findattrib", "ib_matchcaseenabled", "true"},
      {"u_xsv_findattrib", "ib_matchcase", "false"},      {"u_xsv_findattrib", "ib_directionvisible", "true"},
      {"u_xsv_findattrib", "ib_directionenabled", "true"}, {"u_xsv_findattrib", "is_direction", ""},
      {"u_xsv_findattrib", "ib_lookvisible", "true"},     {"u_xsv_findattrib", "ib_lookenabled", "true"},
      {"u_xsv_findattrib", "ii_lookindex", "0"},          {"u_xsv_findattrib", "is_lookdata", "[]"},
      {"u_xsv_findattrib", "is_lookdisplay", "[]"},       {"u_xsv_linkageattrib", "is_mastercolarg", "[]"},
      {"u_xsv_linkageattrib", "is_detailcolarg", "[]"},   {"u_xsv_linkageattrib", "is_mastertable", ""},
      {"u_xsv_linkageattrib", "is_detailtable", ""},      {"u_xsv_querylinkageattrib", "is_column", "[]"},
      {"u_xsv_querylinkageattrib", "is_table", ""},
  };
  for (const Case& c : cases) {
    rt::Ref<rt::PowerObject> record = runtime().Create(c.record);
    const rt::Any v = record->GetProperty(c.field);
    std::string text;
    if (v.type() == rt::Type::kArray) {
      text = v.array().items.empty() ? "[]" : "?";
    } else if (v.type() == rt::Type::kObject) {
      text = v.IsNull() || !v.object().IsValid() ? "null" : "object";
    } else {
      text = rt::ToString(v).str();
    }
    EXPECT_EQ(text, c.initial) << c.record << "." << c.field;
    EXPECT_EQ(runtime().Destroy(record), 1);
  }
}

TEST_F(OptionRecordsTest, FieldsTakeWhatTheApplicationSets) {
  rt::testing::LoadAllLibraries();
  rt::Ref<rt::PowerObject> record = runtime().Create("u_xsv_findattrib");
  record->SetProperty("is_find", rt::String("宝马"));
  record->SetProperty("ipo_requestor", record);
  record->SetProperty("ii_lookindex", rt::Integer(2));
  auto& find = rt::Deref<u_xsv_findattrib>(record);
  EXPECT_EQ(find.is_find.str(), "宝马");
  EXPECT_EQ(find.ipo_requestor, record);
  EXPECT_EQ(find.ii_lookindex.value(), 2);
}

}  // namespace
