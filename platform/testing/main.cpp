// Main of every test program. Classes that a test file defines register
// with the runtime here, as a library's would when loaded.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/library.h"
#include "core/runtime.h"

RT_MODULE_CLASSES()

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (rt::Runtime::Get().Register(rt::LocalClasses(), "tests") != 1) {
    std::fprintf(stderr, "%s\n", rt::Runtime::Get().LastLoadError().c_str());
    return 1;
  }
  return RUN_ALL_TESTS();
}
