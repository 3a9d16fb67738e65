/*
 * Checks that libraries load by name, that a class registered by one of them can then be found and
 * created by name in either case, and that a failed load returns -1 and leaves a message naming
 * the library.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"

namespace {

class LibraryLoading : public rt::testing::RuntimeTest {};

TEST_F(LibraryLoading, TheFiveLibrariesLoadByNameAndTheirClassesAreMadeByName) {
  rt::testing::LoadAllLibraries();
  EXPECT_EQ(runtime().LoadLibrary("DataServ"), 1);  // a second load is a no-op
  for (const char* lib : {"ctlkit", "dataserv", "gridkit", "smsdesk", "toolbar"}) {
    auto loaded = runtime().LoadedLibraries();
    // Loaded names are compared in lower case, so the mixed-case load above must not add a second
    // spelling.
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), lib), loaded.end()) << lib;
  }
  const rt::ClassInfo* info = runtime().FindClass("U_XSV_DWOBJECTATTRIB");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->library(), "dataserv");
  EXPECT_TRUE(info->IsA("nonvisualobject"));

  rt::Ref<rt::PowerObject> record = runtime().Create("u_xsv_dwobjectattrib");
  EXPECT_EQ(record->GetProperty("is_header").as<rt::String>().str(), "");
  // Non-ASCII text must come back unchanged through the untyped property access.
  record->SetProperty("is_header", rt::String("车型"));
  EXPECT_EQ(record->GetProperty("is_header").as<rt::String>().str(), "车型");
}

TEST_F(LibraryLoading, AMissingLibraryFailsWithAReason) {
  EXPECT_EQ(runtime().LoadLibrary("no_such_library"), -1);
  EXPECT_NE(runtime().LastLoadError().find("no_such_library"), std::string::npos);
}

}  // namespace
