#include "testing/runtime_fixture.h"

namespace pb::testing {

void LoadAllLibraries() {
  for (const char* lib : {"dataserv", "toolbar", "gridkit", "ctlkit", "smsdesk"}) {
    ASSERT_EQ(Runtime::Get().LoadLibrary(lib), 1) << Runtime::Get().LastLoadError();
  }
}

}  // namespace pb::testing
