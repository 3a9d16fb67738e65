// Grids from object source for tests: the definition set (its error in the
// failure), rows imported from ImportString text, and what a traced engine
// received.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "dw/engine.h"

namespace rt::testing {

// Gives `engine` the object `source`, then imports `rows` when given.
// Use as ASSERT_TRUE(Define(dw.engine(), kSource)).
::testing::AssertionResult Define(dw::Engine& engine, std::string_view source, std::string_view rows = {});

// An engine of its own over `source`; the test fails when it is refused.
std::unique_ptr<dw::Engine> MakeEngine(std::string_view source);

// The texts a traced engine received, as "Op: text".
std::vector<std::string> Sent(const dw::Engine& engine);
// The same, and the record emptied.
std::vector<std::string> TakeSent(dw::Engine& engine);

// The strings of an array, in order.
std::vector<std::string> Strings(const Array<String>& a);

}  // namespace rt::testing
