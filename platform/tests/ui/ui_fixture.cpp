/*
 * Registers the fixture's control classes with the runtime under their parent class names, so that
 * they can be created by name.
 */
#include "tests/ui/ui_fixture.h"

#include "core/library.h"

namespace rt::ui::testing {

RT_DEFINE_CLASS(t_button, "commandbutton") {}
RT_DEFINE_CLASS(t_edit, "singlelineedit") {}
RT_DEFINE_CLASS(t_mle, "multilineedit") {}
RT_DEFINE_CLASS(t_radio, "radiobutton") {}
RT_DEFINE_CLASS(t_check, "checkbox") {}
RT_DEFINE_CLASS(t_ddlb, "dropdownlistbox") {}
RT_DEFINE_CLASS(t_tree, "treeview") {}

}  // namespace rt::ui::testing
