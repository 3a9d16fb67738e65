/*
 * Builds a popup menu that drives a list view. The constructor lays out the tree and stores an
 * action and a number in its items; a click switches on that action and applies it to the list
 * view held by the root menu, which is found by climbing the parents. mf_setparent therefore has
 * to supply the list view before an item that needs it is clicked.
 */
#include "m_view_pop.h"

#include <string>

#include "core/library.h"

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::ui::ListView;
using rt::ui::ListViewView;
using rt::ui::Menu;
using Action = m_view_pop_item::Action;

namespace {

struct ItemSpec {
  const char* name;
  const char* text;
  const char* microhelp;
  Action action;
  int value;
};

// The row order is shared with kViewOrder: clicked checks the item at the index where the view was
// found, so view 2, at index 1, marks m_smallicon. The constructor also counts on m_details being
// last.
constexpr ItemSpec kDisplay[] = {
    {"m_largeicon", "大图标 &g", "Displays items by using large icons", Action::kSetView, 0},
    {"m_smallicon", "小图标 &s", "Displays items by using small icons", Action::kSetView, 2},
    {"m_list", "列表 &L", "Displays items in a list", Action::kSetView, 3},
    {"m_details", "详细资料 &D", "Displays information about each item", Action::kSetView, 1},
};
// The order in which the open submenu looks for the present mode.
constexpr int kViewOrder[] = {0, 2, 3, 1};

m_view_pop_item& Add(Menu& parent, const ItemSpec& spec) {
  m_view_pop_item& item = parent.AddItem<m_view_pop_item>(spec.name, spec.text);
  item.MicroHelp = spec.microhelp;
  item.SetAction(spec.action, spec.value);
  return item;
}

// The target of the menu at the root of the item's tree.
ListView& Target(const Menu& item) {
  // Starts at the item itself and climbs, so items at different depths reach the same root.
  for (const rt::ui::GraphicObject* o = &item; o; o = o->Parent()) {
    if (auto* menu = dynamic_cast<const m_view_pop*>(o)) return *menu->ilv_parent;
  }
  throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "the item is on no view menu");
}

}  // namespace

m_view_pop::m_view_pop() {
  Menu& viewitem = AddItem<m_view_pop_item>("m_viewitem", "浏览 &V");
  m_viewitem = rt::RefOf(viewitem);
  Menu& display =
      Add(viewitem, {"m_viewdisplay", "浏览 &V", "Contains commands for customizing display of items", Action::kShowView, 0});
  for (const ItemSpec& spec : kDisplay) Add(display, spec);
  // Disabled by position, as the row added last. It can still carry the check mark when the list
  // view is in view 1.
  display.items().back()->Enabled = false;  // m_details
  Add(viewitem, {"m_dash11", "-", "", Action::kNone, 0});
  Menu& arrange = Add(viewitem, {"m_arrangeicons", "排列图标 &I", "Contains commands for arranging items", Action::kNone, 0});
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "m_" + std::to_string(n), text = std::to_string(n);
    m_view_pop_item& column = arrange.AddItem<m_view_pop_item>(name, rt::String(text));
    column.SetAction(Action::kColumn, n);
    // Starts hidden; once made visible, item 3 sends columnclick with 3.
    column.Visible = false;
  }
  Add(arrange, {"m_dash12", "-", "", Action::kNone, 0}).ShiftToRight = true;
  Add(arrange, {"m_autoarrange", "自动排列 &A", "Arranges the icons automatically", Action::kAutoArrange, 0})
      .ShiftToRight = true;
}

Integer m_view_pop::mf_setparent(Ref<ListView> alv_parent) {
  // An invalid reference leaves the earlier target in place.
  if (!alv_parent.IsValid()) return Integer(-1);
  ilv_parent = alv_parent;
  return Integer(1);
}

Long m_view_pop_item::clicked() {
  switch (action_) {
    case Action::kNone:
      break;
    case Action::kSetView:
      Target(*this).View = static_cast<ListViewView>(value_);
      break;
    case Action::kShowView: {
      // The marks are cleared first, so a view outside kViewOrder ends with none set.
      for (Menu* item : items()) item->Checked = false;
      const int view = static_cast<int>(Target(*this).View);
      for (size_t i = 0; i < std::size(kViewOrder); ++i) {
        if (view == kViewOrder[i]) {
          items()[i]->Checked = true;
          break;
        }
      }
      break;
    }
    case Action::kColumn:
      Target(*this).TriggerEvent("columnclick", {Integer(static_cast<int16_t>(value_))});
      break;
    case Action::kAutoArrange:
      // Flipped first, because the list view takes over the new state.
      Checked = !Checked.value();
      Target(*this).AutoArrange = Checked;
      break;
  }
  return Long(0);
}

RT_DEFINE_CLASS(m_view_pop_item, "menu") {}

RT_DEFINE_CLASS(m_view_pop, "menu") { c.Function("mf_setparent", &m_view_pop::mf_setparent); }
