// The popup menu that changes how a list view shows its items: the view
// mode, a request to arrange by column 1 to 10 (the list view's columnclick
// event, which the application handles) and automatic arrangement. Its one
// top item m_viewitem carries the entries. mf_setparent names the list view
// it acts on, held by reference only; without one, every action that reaches
// the list view is the runtime's null-object error.
//
// Opening the view submenu (m_viewdisplay clicked) checks the item of the
// list view's present mode; choosing a mode sets it; "自动排列 &A" inverts
// its own mark, which starts unchecked, and sets the list view's automatic
// arrangement to it.
#pragma once

#include "ui/list_view.h"
#include "ui/menu.h"

// An item of the menu: what its clicked event does.
class m_view_pop_item : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_view_pop_item)

 public:
  enum class Action { kNone, kShowView, kSetView, kColumn, kAutoArrange };
  rt::Long clicked() override;
  void SetAction(Action action, int value = 0) {
    action_ = action;
    value_ = value;
  }

 private:
  Action action_ = Action::kNone;
  int value_ = 0;  // the view code or the column number
};

class m_view_pop : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_view_pop)

 public:
  m_view_pop();

  RT_VARIABLE(rt::Ref<rt::ui::ListView>, ilv_parent);
  RT_VARIABLE(rt::Ref<rt::ui::Menu>, m_viewitem);

  // 1 after storing a list view; -1, the target kept, for none.
  rt::Integer mf_setparent(rt::Ref<rt::ui::ListView> alv_parent);
};
