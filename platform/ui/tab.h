// The tab control: its pages are user objects (Control[] of the tab, in
// creation order), one of them selected. Selecting a page raises
// selectionchanging (1 keeps the old page) and selectionchanged, whether
// the user or a script selects it.
#pragma once

#include <string_view>

#include "ui/user_object.h"

namespace rt::ui {

class Tab : public DragObject {
  RT_DECLARE_CLASS(Tab)

 public:
  RT_VARIABLE(Boolean, MultiLine) = false;
  RT_VARIABLE(Boolean, RaggedRight) = true;
  RT_VARIABLE(Boolean, ShowText) = true;
  RT_VARIABLE(Boolean, ShowPicture) = true;
  RT_VARIABLE(Boolean, BoldSelectedText) = false;
  RT_VARIABLE(Boolean, FixedWidth) = false;
  RT_VARIABLE(Boolean, PowerTips) = false;

  virtual Long selectionchanging(Integer oldindex, Integer newindex) { return Long(0); }
  virtual Long selectionchanged(Integer oldindex, Integer newindex) { return Long(0); }

  // A page of C++ class T; the first page added becomes the selected one.
  template <class T = UserObject>
  T& AddPage(std::string_view name, String text = String("")) {
    T& page = pages_.Add<T>(name);
    Adopted(page, text);
    return page;
  }
  UserObject& AddPage(std::string_view name, std::string_view class_name, String text);
  ControlList* Controls() override { return &pages_; }
  Array<Ref<WindowObject>> ControlArray() const { return pages_.AsArray(); }
  UserObject* Page(int index) const;

  // 0 when there are no pages.
  Integer SelectedTab() const { return Integer(static_cast<int16_t>(selected_)); }
  // 1, or -1 for a bad index or a refused change.
  Integer SelectTab(Integer index);
  Integer SelectTab(String page_name);

  // Selects the page, then clicked.
  bool OnUserChoose(int64_t index) override;

 private:
  void Adopted(UserObject& page, const String& text);

  ControlList pages_{*this};
  int selected_ = 0;
};

}  // namespace rt::ui
