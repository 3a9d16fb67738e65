// The sample application's files that tests share: its DataWindow objects
// (demo/objects/<name>.srd) and its schema (demo/schema.sql), read from the
// source tree. A file that cannot be read fails the test and reads "".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rt::testing {

std::string DemoObject(std::string_view name);
// Defines each named object with the runtime.
void DefineDemoObjects(std::initializer_list<const char*> names);
std::string DemoSchema();

}  // namespace rt::testing
