/*
 * Object names become paths under two folders given by macros, and Read loads each file whole, in
 * binary mode so that line ends stay as stored.
 */
#include "testing/demo_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/runtime.h"

namespace rt::testing {

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // EXPECT is needed, as a fatal assertion cannot be used in a function that returns a value. An
  // empty file fails just like a missing one.
  EXPECT_FALSE(text.str().empty()) << "cannot read " << path;
  return text.str();
}

}  // namespace

std::string DemoObject(std::string_view name) {
  return Read(std::string(RT_DEMO_FOLDER) + "/objects/" + std::string(name) + ".srd");
}

void DefineDemoObjects(std::initializer_list<const char*> names) {
  for (const char* name : names) Runtime::Get().DefineObject(name, DemoObject(name));
}

std::string DemoSchema() { return Read(std::string(RT_DEMO_FOLDER) + "/schema.sql"); }

std::string PainterObject(std::string_view name) {
  return Read(std::string(RT_PAINTER_OBJECTS_FOLDER) + "/" + std::string(name) + ".srd");
}

}  // namespace rt::testing
