#include "tests/ui/ui_fixture.h"

#include "core/library.h"

namespace pb::ui::testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Note(const std::string& entry) { Journal().push_back(entry); }

PB_DEFINE_CLASS(t_button, "commandbutton") {}
PB_DEFINE_CLASS(t_edit, "singlelineedit") {}
PB_DEFINE_CLASS(t_mle, "multilineedit") {}
PB_DEFINE_CLASS(t_radio, "radiobutton") {}
PB_DEFINE_CLASS(t_check, "checkbox") {}
PB_DEFINE_CLASS(t_ddlb, "dropdownlistbox") {}
PB_DEFINE_CLASS(t_tree, "treeview") {}

}  // namespace pb::ui::testing
