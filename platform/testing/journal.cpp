/*
 * Keeps one process-wide list of entries, created at first use and appended to.
 */
#include "testing/journal.h"

namespace rt::testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Note(const std::string& entry) { Journal().push_back(entry); }

}  // namespace rt::testing
