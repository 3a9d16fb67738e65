// A test fixture that leaves the runtime fresh after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "core/runtime.h"
#include "ui/reset.h"
#include "ui/scripted_user.h"

namespace rt::testing {

class RuntimeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Runtime::Get().Reset();
    ui::Reset();
  }
  Runtime& runtime() { return Runtime::Get(); }
};

// Loads the named class libraries; fails the test when one is missing.
void LoadLibraries(std::initializer_list<const char*> names);
// Loads the five class libraries.
void LoadAllLibraries();

// A runtime test with a scripted user, who goes (reporting what it did not
// do) before the runtime is reset.
class ScriptedUserTest : public RuntimeTest {
 protected:
  void TearDown() override {
    user_.reset();
    RuntimeTest::TearDown();
  }
  ui::ScriptedUser& user() { return *user_; }

 private:
  std::optional<ui::ScriptedUser> user_{std::in_place};
};

}  // namespace rt::testing
