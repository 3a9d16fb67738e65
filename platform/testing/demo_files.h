// The files that tests share, read from the source tree: the sample
// application's DataWindow objects (demo/objects/<name>.srd) and its schema
// (demo/schema.sql), and the platform's painter-written objects. A file
// that cannot be read fails the test and reads "".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rt::testing {

std::string DemoObject(std::string_view name);
// Defines each named object with the runtime.
void DefineDemoObjects(std::initializer_list<const char*> names);
std::string DemoSchema();
// The platform tests' own objects as the painter writes them
// (platform/tests/dw/objects/<name>.srd).
std::string PainterObject(std::string_view name);

}  // namespace rt::testing
