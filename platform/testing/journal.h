// A journal a test's objects write what happens to them into, in order
// ("cb_ok.clicked"); the test reads and clears it.
#pragma once

#include <string>
#include <vector>

namespace rt::testing {

std::vector<std::string>& Journal();
void Note(const std::string& entry);

}  // namespace rt::testing
