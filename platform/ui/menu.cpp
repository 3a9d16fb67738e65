/*
 * Holds menu items as a tree, finds them by dotted name and runs popups. PopMenu marks the tree
 * with the active window, lets the current user choose, checks that the choice can be reached and
 * then raises selected and clicked on it.
 */
#include "ui/menu.h"

#include "core/library.h"
#include "core/runtime.h"
#include "ui/desktop.h"
#include "ui/user.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(Menu, "menu", "graphicobject") {
  c.Property("item", &Menu::Item)
      .Property("parentwindow", &Menu::ParentWindow)
      .Function("popmenu", &Menu::PopMenu)
      .Function("check", &Menu::Check)
      .Function("uncheck", &Menu::Uncheck)
      .Function("enable", &Menu::Enable)
      .Function("disable", &Menu::Disable)
      .Event("clicked", &Menu::clicked)
      .Event("selected", &Menu::selected);
}

Menu::Menu() = default;
Menu::~Menu() = default;

Menu& Menu::AddItem(std::string_view name, std::string_view class_name, String text) {
  Menu& item = items_.Add(name, class_name);
  item.Text = text;
  return item;
}

// For "m_edit.m_copy" it finds m_edit here, then m_copy among that item's own items. The first
// name not found ends the search with null.
Menu* Menu::FindItem(std::string_view path) const {
  const Menu* menu = this;
  while (menu) {
    const size_t dot = path.find('.');
    Menu* found = menu->items_.Find(path.substr(0, dot));
    if (!found || dot == std::string_view::npos) return found;
    path.remove_prefix(dot + 1);
    menu = found;
  }
  return nullptr;
}

// "&Save\tCtrl+S" gives "Save", and "A && B" gives "A & B". A lone "&" at the end is dropped.
std::string Menu::Caption() const {
  const std::string& text = Text.str();
  std::string out;
  for (size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
    if (text[i] == '&') {
      if (i + 1 == text.size() || text[i + 1] != '&') continue;
      ++i;  // "&&" shows one
    }
    out += text[i];
  }
  return out;
}

Ref<Window> Menu::ParentWindow() const { return parent_window_; }

void Menu::SetParentWindow(Window* w) {
  parent_window_ = w ? RefOf(*w) : Ref<Window>();
  for (Menu* item : items_.items()) item->SetParentWindow(w);
}

namespace {

// The chosen item lies under `menu` and the user can reach it: it and every
// menu above it up to `menu` are visible and enabled.
bool Choosable(const Menu& menu, const Menu& item) {
  // Running out of parents before meeting `menu` means the item belongs to another tree.
  for (const GraphicObject* o = &item; o; o = o->Parent()) {
    if (!o->Visible.value() || !o->Enabled.value()) return false;
    if (o == &menu) return true;
  }
  return false;
}

}  // namespace

Integer Menu::PopMenu(Integer x, Integer y) {
  if (items_.size() == 0) return Integer(-1);
  Runtime& rt = Runtime::Get();
  Ref<Menu> self = RefOf(*this);
  rt.Deliver(
      [&] {
        SetParentWindow(ActiveWindow());
        Menu* chosen = CurrentUser().ChoosePopupItem(*this, x.value(), y.value());
        // `self` is tested first: the menu may have been destroyed while the user was choosing,
        // and the other tests use it.
        if (!self || !chosen || chosen == this || !Choosable(*this, *chosen)) return;
        Ref<Menu> item = RefOf(*chosen);
        rt.Deliver(*chosen, "selected");
        // The selected script may destroy the item, so clicked is raised only if the reference
        // still holds.
        if (item) rt.Deliver(*item, "clicked");
      },
      Class().name() + ".popmenu");
  return Integer(1);
}

Integer Menu::Check() {
  Checked = true;
  return Integer(1);
}

Integer Menu::Uncheck() {
  Checked = false;
  return Integer(1);
}

Integer Menu::Enable() {
  Enabled = true;
  return Integer(1);
}

Integer Menu::Disable() {
  Enabled = false;
  return Integer(1);
}

}  // namespace rt::ui
