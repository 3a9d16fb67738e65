/*
 * Loads class libraries into the shared runtime, stopping at the first failure and reporting the
 * runtime's load error.
 */
#include "testing/runtime_fixture.h"

namespace rt::testing {

void LoadLibraries(std::initializer_list<const char*> names) {
  for (const char* lib : names) {
    ASSERT_EQ(Runtime::Get().LoadLibrary(lib), 1) << Runtime::Get().LastLoadError();
  }
}

void LoadAllLibraries() { LoadLibraries({"dataserv", "toolbar", "gridkit", "ctlkit", "smsdesk"}); }

}  // namespace rt::testing
