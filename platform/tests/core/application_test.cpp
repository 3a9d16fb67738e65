/*
 * Checks which object GetApplication answers: the default, one the host has set, and the default
 * again once that one is destroyed or null is set.
 */
#include "core/application.h"

#include <gtest/gtest.h>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"

namespace {

class dealer_app : public rt::Application {
  RT_DECLARE_CLASS(dealer_app)
};

}  // namespace

RT_DEFINE_CLASS(dealer_app, "application") {}

namespace {

using ApplicationTest = rt::testing::RuntimeTest;

TEST_F(ApplicationTest, DefaultUntilTheHostSetsItsOwnAndAfterItDies) {
  EXPECT_EQ(rt::GetApplication()->ClassName().str(), "application");
  rt::Ref<rt::PowerObject> made = runtime().Create("dealer_app");
  // Create answers a general reference, so a typed one is built from the same life; destroying
  // made therefore also ends the application that was set.
  rt::SetApplication(rt::Ref<rt::Application>::FromLife(made.life()));
  EXPECT_EQ(rt::GetApplication()->ClassName().str(), "dealer_app");
  EXPECT_TRUE(rt::GetApplication()->IsA("application"));
  runtime().Destroy(made);
  EXPECT_EQ(rt::GetApplication()->ClassName().str(), "application");
}

TEST_F(ApplicationTest, ReachableByNameAndResetByNull) {
  dealer_app app;
  rt::SetApplication(rt::RefOf(app));
  rt::Any got = runtime().CallGlobal("GetApplication");
  ASSERT_EQ(got.type(), rt::Type::kObject);
  EXPECT_EQ(got.object()->ClassName().str(), "dealer_app");
  // A null reference brings the default back while app itself is still alive.
  rt::SetApplication(rt::Ref<rt::Application>());
  EXPECT_EQ(rt::GetApplication()->ClassName().str(), "application");
}

}  // namespace
