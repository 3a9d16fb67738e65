// Menus. A menu object (a menu bar, a drop-down or a command: all the same
// kind) holds its items, Item[], in creation order, each an object of its
// own class named after it (see child_list.h). A menu class builds its items
// in its constructor:
//
//   class m_grid : public Menu {
//     RT_DECLARE_CLASS(m_grid)
//    public:
//     Menu& m_sort = AddItem<m_sort_item>("m_sort", "排序");
//   };
//
// ParentWindow is the window whose menu bar it is, or the active window at
// the moment it was last popped up. PopMenu shows the items at x, y (layout
// units, relative to that window); the user chooses one (user.h), and its
// selected and clicked events have run when PopMenu returns. Items that are
// hidden or disabled cannot be chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/child_list.h"

namespace rt::ui {

class Window;

class Menu : public GraphicObject {
  RT_DECLARE_CLASS(Menu)

 public:
  Menu();
  ~Menu() override;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  RT_VARIABLE(String, Text);
  RT_VARIABLE(Boolean, Checked) = false;
  RT_VARIABLE(String, MicroHelp);
  RT_VARIABLE(Boolean, ShiftToRight) = false;
  RT_VARIABLE(String, Shortcut);
  // Toolbar values: picture (a bitmap file or an image number), picture
  // when down, caption, tip, sort order, space before it.
  RT_VARIABLE(String, ToolbarItemName);
  RT_VARIABLE(String, ToolbarItemDownName);
  RT_VARIABLE(String, ToolbarItemText);
  RT_VARIABLE(String, ToolbarItemTip);
  RT_VARIABLE(Integer, ToolbarItemOrder) = Integer(0);
  RT_VARIABLE(Integer, ToolbarItemSpace) = Integer(0);
  RT_VARIABLE(Boolean, ToolbarItemVisible) = true;
  RT_VARIABLE(Boolean, ToolbarItemDown) = false;

  virtual Long clicked() { return Long(0); }
  virtual Long selected() { return Long(0); }

  // Items.
  template <class T = Menu>
  T& AddItem(std::string_view name, String text = String("")) {
    T& item = items_.Add<T>(name);
    item.Text = text;
    return item;
  }
  Menu& AddItem(std::string_view name, std::string_view class_name, String text);
  Array<Ref<Menu>> Item() const { return items_.AsArray(); }
  const std::vector<Menu*>& items() const { return items_.items(); }
  // By name through sub-menus ("m_edit.m_copy").
  Menu* FindItem(std::string_view path) const;
  // The text as shown: without the "&" markers and the tab and what follows.
  std::string Caption() const;

  Ref<Window> ParentWindow() const;
  // For this menu and all its items.
  void SetParentWindow(Window* w);

  // 1 after the chosen item's clicked event ran or the popup was dismissed;
  // -1 when the menu has no item to show.
  Integer PopMenu(Integer x, Integer y);
  Integer Check();
  Integer Uncheck();
  Integer Enable();
  Integer Disable();

 private:
  ChildList<Menu> items_{*this};
  Ref<Window> parent_window_;
};

}  // namespace rt::ui
