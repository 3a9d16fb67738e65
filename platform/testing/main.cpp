// Main of every test program. Classes that a test file defines register
// with the runtime here, as a library's would when loaded.
#include <gtest/gtest.h>

#include "core/library.h"
#include "core/runtime.h"

RT_MODULE_CLASSES()

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  rt::Runtime::Get().Register(rt::LocalClasses(), "tests");
  return RUN_ALL_TESTS();
}
