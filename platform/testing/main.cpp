// Main of every test program. Classes that a test file defines register
// with the runtime here, as a library's would when loaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/library.h"
#include "core/runtime.h"
#include "ui/scripted_user.h"

RT_MODULE_CLASSES()

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A scripted step that never ran fails the test it belongs to.
  rt::ui::SetUnfinishedScriptHandler([](const std::vector<std::string>& unfinished) {
    std::string text = "the scripted user did not do everything it was given:";
    for (const std::string& line : unfinished) text += "\n  " + line;
    ADD_FAILURE() << text;
  });
  if (rt::Runtime::Get().Register(rt::LocalClasses(), "tests") != 1) {
    std::fprintf(stderr, "%s\n", rt::Runtime::Get().LastLoadError().c_str());
    return 1;
  }
  return RUN_ALL_TESTS();
}
