/*
 * Helpers that load a dw::Engine for a test and turn its trace and string arrays into plain
 * vectors that are easy to compare.
 */
#include "testing/grid.h"

namespace rt::testing {

::testing::AssertionResult Define(dw::Engine& engine, std::string_view source, std::string_view rows) {
  std::string error;
  if (engine.SetDefinition(source, &error) != 1) return ::testing::AssertionFailure() << "the object: " << error;
  // Rows go in after the definition; with no rows the import is skipped altogether.
  if (!rows.empty()) {
    const int64_t imported = engine.ImportString(rows);
    if (imported < 0) return ::testing::AssertionFailure() << "the rows: ImportString answered " << imported;
  }
  return ::testing::AssertionSuccess();
}

std::unique_ptr<dw::Engine> MakeEngine(std::string_view source) {
  auto engine = std::make_unique<dw::Engine>();
  // EXPECT_TRUE records a failure but doesn't stop, so the caller gets an engine even when the
  // definition was refused.
  EXPECT_TRUE(Define(*engine, source));
  return engine;
}

std::vector<std::string> Sent(const dw::Engine& engine) {
  std::vector<std::string> out;
  for (const auto& e : engine.trace()) out.push_back(e.op + ": " + e.text);
  return out;
}

// Copies before clearing, so each call gives only what was traced since the last one; Sent leaves
// the trace in place.
std::vector<std::string> TakeSent(dw::Engine& engine) {
  std::vector<std::string> out = Sent(engine);
  engine.ClearTrace();
  return out;
}

std::vector<std::string> Strings(const Array<String>& a) {
  std::vector<std::string> out;
  for (const String& s : a) out.push_back(s.str());
  return out;
}

}  // namespace rt::testing
