/*
 * Registers the tab class and keeps its selection as a 1-based page number, 0 meaning no page yet.
 * Script calls and user choices both go through SelectTab(Integer), which checks the index, asks
 * selectionchanging, and only then stores the page and raises selectionchanged.
 */
#include "ui/tab.h"

#include <string>

#include "core/library.h"
#include "core/names.h"
#include "core/runtime.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(Tab, "tab", "dragobject") {
  c.Property("selectedtab", &Tab::SelectedTab)
      .Property("control", &Tab::ControlArray)
      .Function<Integer(Integer)>("selecttab", &Tab::SelectTab)
      .Function<Integer(String)>("selecttab", &Tab::SelectTab)
      .Event("selectionchanging", &Tab::selectionchanging)
      .Event("selectionchanged", &Tab::selectionchanged);
}

UserObject& Tab::AddPage(std::string_view name, std::string_view class_name, String text) {
  WindowObject& made = pages_.Add(name, class_name);
  auto* page = dynamic_cast<UserObject*>(&made);
  if (!page) {
    // The control is already in pages_ by now, so it is taken out again before the throw.
    pages_.Remove(made);
    throw RuntimeError(ErrorCode::kClassNotFound, std::string(class_name) + " is no tab page");
  }
  Adopted(*page, text);
  return *page;
}

void Tab::Adopted(UserObject& page, const String& text) {
  page.Text = text;
  if (selected_ == 0) selected_ = 1;
}

UserObject* Tab::Page(int index) const {
  if (index < 1 || index > static_cast<int>(pages_.size())) return nullptr;
  return dynamic_cast<UserObject*>(pages_.items()[static_cast<size_t>(index - 1)]);
}

Integer Tab::SelectTab(Integer index) {
  if (index.IsNull() || !Page(index.value())) return Integer(-1);
  const int old = selected_;
  if (old == index.value()) return Integer(1);
  Runtime& rt = Runtime::Get();
  const Integer from(static_cast<int16_t>(old));
  // Handlers still see the old page as selected; an answer of 1 returns before selected_ changes.
  if (AnsweredOne(rt.Deliver(*this, "selectionchanging", {from, index}))) return Integer(-1);
  selected_ = index.value();
  rt.Deliver(*this, "selectionchanged", {from, index});
  return Integer(1);
}

Integer Tab::SelectTab(String page_name) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    // The match is on the page's class name; the first hit wins, and position 0 becomes page 1.
    if (EqualsIgnoreCase(pages_.items()[i]->Class().name(), page_name.str())) {
      return SelectTab(Integer(static_cast<int16_t>(i + 1)));
    }
  }
  return Integer(-1);
}

bool Tab::OnUserChoose(int64_t index) {
  if (!Page(static_cast<int>(index))) return false;
  const Integer i(static_cast<int16_t>(index));
  // The result is dropped, so clicked follows even when the change was refused or the page was
  // already selected.
  SelectTab(i);
  Runtime::Get().Deliver(*this, "clicked", {i});
  return true;
}

}  // namespace rt::ui
