#include "testing/runtime_fixture.h"

namespace rt::testing {

void LoadAllLibraries() {
  for (const char* lib : {"dataserv", "toolbar", "gridkit", "ctlkit", "smsdesk"}) {
    ASSERT_EQ(Runtime::Get().LoadLibrary(lib), 1) << Runtime::Get().LastLoadError();
  }
}

}  // namespace rt::testing
