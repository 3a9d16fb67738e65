/*
 * Holds the items and the selection of list boxes and drop-down lists in two parallel vectors, one
 * with the texts and one with a flag for each. Whatever adds or removes an item must do the same
 * to both, since an index checked against the items is then used on the flags. Selecting from a
 * script changes state without raising an event; only the paths for the user's choice raise
 * selectionchanged. The drop-down list also mirrors the selection in its text and remembers that
 * modified is still owed.
 */
#include "ui/list_boxes.h"

#include <algorithm>

#include "core/library.h"
#include "core/names.h"
#include "core/runtime.h"

namespace rt::ui {

// SelectItem is overloaded, so each registration spells out its signature. The one by index is
// virtual, so a drop-down list runs its own version.
RT_DEFINE_NAMED_CLASS(ListControl, "listcontrol", "dragobject") {
  c.Function("additem", &ListControl::AddItem)
      .Function("insertitem", &ListControl::InsertItem)
      .Function("deleteitem", &ListControl::DeleteItem)
      .Function("finditem", &ListControl::FindItem)
      .Function<Integer(String, Integer)>("selectitem", &ListControl::SelectItem)
      .Function<Integer(Integer)>("selectitem", &ListControl::SelectItem)
      .Function("text", &ListControl::ItemText)
      .Function("totalitems", &ListControl::TotalItems)
      .Function("reset", &ListControl::Reset)
      .Function("selectedindex", &ListControl::SelectedIndex)
      .Function("selecteditem", &ListControl::SelectedItem)
      .Function("dirlist", &ListControl::DirList)
      .Event("selectionchanged", &ListControl::selectionchanged);
}

RT_DEFINE_NAMED_CLASS(ListBox, "listbox", "listcontrol") {
  c.Function("setstate", &ListBox::SetState)
      .Function("state", &ListBox::State)
      .Function("totalselected", &ListBox::TotalSelected);
}

RT_DEFINE_NAMED_CLASS(DropDownListBox, "dropdownlistbox", "listcontrol") {
  c.Event("modified", &DropDownListBox::modified);
}

ListControl::ListControl() { BackColor = Long(16777215); }

namespace {

Integer Index(size_t i) { return Integer(static_cast<int16_t>(i)); }

bool BeginsWith(const String& item, const String& text) {
  const std::string& s = item.str();
  const std::string& t = text.str();
  // The length test comes first, so a longer text cannot match; an empty text matches every item.
  return s.size() >= t.size() && EqualsIgnoreCase(std::string_view(s).substr(0, t.size()), t);
}

}  // namespace

Integer ListControl::AddItem(String item) {
  if (item.IsNull()) return Integer(-1);
  size_t at = items_.size();
  if (Sorted.value()) {
    // The binary search relies on the items already being in String::Compare order. Equal items go
    // after those present: adding "b" to "a", "b", "c" returns 3.
    at = static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), item,
                                              [](const String& a, const String& b) { return String::Compare(a, b) < 0; }) -
                             items_.begin());
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
  selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(at), false);
  return Index(at + 1);
}

Integer ListControl::InsertItem(String item, Integer index) {
  if (item.IsNull() || index.IsNull()) return Integer(-1);
  // Out-of-range positions are pulled in rather than refused. With three items, index 0 inserts at
  // 1, 2 at 2, and 9 at 4. Raising the index to 1 before subtracting keeps the unsigned value from
  // wrapping.
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max<int>(index.value(), 1)) - 1, 0, items_.size());
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
  selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(at), false);
  return Index(at + 1);
}

Integer ListControl::DeleteItem(Integer index) {
  if (!Valid(index.value())) return Integer(-1);
  items_.erase(items_.begin() + index.value() - 1);
  // Erasing the flag as well keeps the selection on the same items when later ones move up.
  selected_.erase(selected_.begin() + index.value() - 1);
  return Index(items_.size());
}

Integer ListControl::FindItem(String text, Integer start) {
  if (text.IsNull() || start.IsNull()) return Integer(-1);
  // The 1-based item to start after is also the 0-based position of the next one, so start 2 looks
  // at the third item first. A negative start counts as 0, and the search does not wrap round.
  for (size_t i = static_cast<size_t>(std::max<int>(start.value(), 0)); i < items_.size(); ++i) {
    if (BeginsWith(items_[i], text)) return Index(i + 1);
  }
  return Integer(-1);
}

Integer ListControl::SelectItem(String text, Integer start) {
  const Integer found = FindItem(text, start);
  if (found.value() < 1) return Integer(0);
  // Goes through the virtual overload, so that a drop-down list updates its text here too.
  return SelectItem(found);
}

Integer ListControl::SelectItem(Integer index) {
  // Tested before the flags are cleared, so a bad index leaves the selection as it was.
  if (index.IsNull() || (index.value() != 0 && !Valid(index.value()))) return Integer(-1);
  std::fill(selected_.begin(), selected_.end(), false);
  if (index.value() > 0) selected_[static_cast<size_t>(index.value() - 1)] = true;
  return index;
}

String ListControl::ItemText(Integer index) const {
  return Valid(index.value()) ? items_[static_cast<size_t>(index.value() - 1)] : String("");
}

Integer ListControl::TotalItems() const { return Index(items_.size()); }

Integer ListControl::Reset() {
  items_.clear();
  selected_.clear();
  return Integer(1);
}

Integer ListControl::SelectedIndex() const {
  for (size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i]) return Index(i + 1);
  }
  return Integer(0);
}

String ListControl::SelectedItem() const {
  const Integer i = SelectedIndex();
  return i.value() > 0 ? items_[static_cast<size_t>(i.value() - 1)] : String("");
}

namespace {

// One lister serves all lists in the process; null until one is set.
ListControl::DirectoryLister& Lister() {
  static ListControl::DirectoryLister lister = nullptr;
  return lister;
}

}  // namespace

void ListControl::SetDirectoryLister(DirectoryLister lister) { Lister() = lister; }

Boolean ListControl::DirList(String filespec, ULong filetype) {
  if (filespec.IsNull() || filetype.IsNull()) return Boolean::Null();
  if (!Lister()) return Boolean(false);
  std::optional<std::vector<std::string>> entries = Lister()(filespec.str(), filetype.value());
  // No value means failure and leaves the list untouched, while an empty vector is a success that
  // empties it. Hence the list is reset only after this test.
  if (!entries) return Boolean(false);
  Reset();
  for (const std::string& e : *entries) {
    items_.push_back(String(e));
    selected_.push_back(false);
  }
  return Boolean(true);
}

Integer ListBox::SetState(Integer index, Boolean selected) {
  if (!Valid(index.value()) || selected.IsNull()) return Integer(-1);
  // In a single-select list, selecting an item drops the others; deselecting touches only the item
  // named.
  if (!MultiSelect.value() && !ExtendedSelect.value() && selected.value()) {
    std::fill(selected_.begin(), selected_.end(), false);
  }
  selected_[static_cast<size_t>(index.value() - 1)] = selected.value();
  return Integer(1);
}

Integer ListBox::State(Integer index) const {
  if (!Valid(index.value())) return Integer(-1);
  return Integer(selected_[static_cast<size_t>(index.value() - 1)] ? 1 : 0);
}

Integer ListBox::TotalSelected() const {
  return Index(static_cast<size_t>(std::count(selected_.begin(), selected_.end(), true)));
}

bool ListBox::OnUserChoose(int64_t index) {
  // The range is tested on the 64-bit value, before it is narrowed to an Integer.
  if (index < 1 || index > static_cast<int64_t>(items_.size())) return false;
  const auto i = static_cast<size_t>(index - 1);
  if (MultiSelect.value() || ExtendedSelect.value()) {
    // The event below follows a toggle in either direction, so its script has to ask State whether
    // the item is now selected.
    selected_[i] = !selected_[i];
  } else {
    SelectItem(Index(i + 1));
  }
  Runtime::Get().Deliver(*this, "selectionchanged", {Index(i + 1)});
  return true;
}

Integer DropDownListBox::SelectItem(Integer index) {
  const Integer rc = ListControl::SelectItem(index);
  // Three outcomes: a selected item becomes the text, 0 empties it, and -1 leaves it alone because
  // nothing was selected.
  if (rc.value() > 0) Text = items_[static_cast<size_t>(rc.value() - 1)];
  if (rc.value() == 0) Text = String("");
  return rc;
}

bool DropDownListBox::OnUserChoose(int64_t index) {
  if (index < 1 || index > static_cast<int64_t>(items_.size())) return false;
  SelectItem(Index(static_cast<size_t>(index)));
  // A choice counts as an edit, so modified follows at the next CommitEdit. Text and flag are both
  // set before the event, whose script sees the new state.
  typed_ = true;
  Runtime::Get().Deliver(*this, "selectionchanged", {Index(static_cast<size_t>(index))});
  return true;
}

bool DropDownListBox::AcceptTyping(const String& text) {
  if (!AllowEdit.value() || text.IsNull()) return false;
  // Only the text changes; the selected item stays selected even if the typed text differs from
  // it.
  Text = text;
  typed_ = true;
  return true;
}

void DropDownListBox::CommitEdit() {
  if (!typed_) return;
  // Cleared before the event, so a modified script that leads back here does not raise it a second
  // time.
  typed_ = false;
  Runtime::Get().Deliver(*this, "modified");
}

}  // namespace rt::ui
