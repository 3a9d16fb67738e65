#include "m_dw_popmenu_list2.h"

#include "core/library.h"
#include "ui/window.h"

using rt::Long;
using rt::Ref;
using Popmenu = m_dw_popmenu_list2;

namespace {

struct ItemSpec {
  const char* name;
  const char* text;
  const char* request;  // nullptr: a separator
  Ref<rt::ui::Menu> Popmenu::*variable;
};

constexpr ItemSpec kItems[] = {
    {"m_sort", "综合排序", "ue_sort", &Popmenu::m_sort},
    {"m_filter", "条件过滤", "ue_filter", &Popmenu::m_filter},
    {"m_-3", "-", nullptr, &Popmenu::m_sep_3},
    {"m_find", "字符查找", "ue_find", &Popmenu::m_find},
    {"m_replace", "字符替换", "ue_replace", &Popmenu::m_replace},
    {"m_-4", "-", nullptr, &Popmenu::m_sep_4},
    {"m_count", "统计指标", "ue_statistic", &Popmenu::m_count},
    {"m_visible", "字段显示", "ue_visible", &Popmenu::m_visible},
    {"m_-5", "-", nullptr, &Popmenu::m_sep_5},
    {"m_导出数据", "导出数据", "ue_daochu", &Popmenu::m_daochu},
    {"m_-", "-", nullptr, &Popmenu::m_sep},
    {"m_图形分析", "图形分析", "ue_graph", &Popmenu::m_graph},
    {"m_abc分析", "ABC分析", "ue_abc_graph", &Popmenu::m_abc},
    {"m_-6", "-", nullptr, &Popmenu::m_sep_6},
    {"m_preview", "打印预览", "ue_print", &Popmenu::m_preview},
    {"m_print", "打印设置", "ue_print_setup", &Popmenu::m_print},
};

}  // namespace

RT_DEFINE_CLASS(m_dw_popmenu_list2_item, "menu") {}

RT_DEFINE_CLASS(m_dw_popmenu_list2, "menu") {
  for (const ItemSpec& item : kItems) c.Property(item.name, item.variable);
}

m_dw_popmenu_list2::m_dw_popmenu_list2() {
  for (const ItemSpec& spec : kItems) {
    rt::ui::Menu* item = nullptr;
    if (spec.request) {
      m_dw_popmenu_list2_item& command = AddItem<m_dw_popmenu_list2_item>(spec.name, spec.text);
      command.SetRequest(spec.request);
      item = &command;
    } else {
      item = &AddItem(spec.name, spec.text);
    }
    this->*spec.variable = rt::RefOf(*item);
  }
}

// The request is triggered, not posted: a dialog the window opens has
// closed when this returns. A window without the event answers that
// nothing ran, which is no failure; a failure inside it ends this script.
Long m_dw_popmenu_list2_item::clicked() {
  const Ref<rt::ui::Window> owner = ParentWindow();
  owner->TriggerEvent(request_);
  return Long(0);
}
