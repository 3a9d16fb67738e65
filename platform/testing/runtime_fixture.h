// A test fixture that leaves the runtime fresh after each test.
#pragma once

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "ui/reset.h"

namespace rt::testing {

class RuntimeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Runtime::Get().Reset();
    ui::Reset();
  }
  Runtime& runtime() { return Runtime::Get(); }
};

// Loads the five class libraries; fails the test when one is missing.
void LoadAllLibraries();

}  // namespace rt::testing
