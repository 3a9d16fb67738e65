// The popup menu the application shows over a grid. It does no work on the
// grid: each command item triggers, by name and without arguments, a user
// event of its ParentWindow (ue_sort, ue_filter, ue_find, ue_replace,
// ue_statistic, ue_visible, ue_daochu, ue_graph, ue_abc_graph, ue_print,
// ue_print_setup) and waits for it; a window without that event ignores the
// request. A null ParentWindow is the runtime's null-object error. The five
// "-" items are separators and do nothing.
//
// The sixteen items are top-level, in Item[] in the order below, each of a
// class named after it and held in an instance variable of that name.
#pragma once

#include <string>

#include "core/value.h"
#include "ui/menu.h"

// A command item: raises its request on the item's ParentWindow.
class m_dw_popmenu_list2_item : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dw_popmenu_list2_item)

 public:
  rt::Long clicked() override;
  void SetRequest(std::string event) { request_ = std::move(event); }

 private:
  std::string request_;
};

class m_dw_popmenu_list2 : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dw_popmenu_list2)

 public:
  m_dw_popmenu_list2();

  // The items' runtime names are in the .cpp (some are no C++ identifiers).
  rt::Ref<rt::ui::Menu> m_sort, m_filter, m_sep_3, m_find, m_replace, m_sep_4, m_count, m_visible, m_sep_5,
      m_daochu, m_sep, m_graph, m_abc, m_sep_6, m_preview, m_print;
};
