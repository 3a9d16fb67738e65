// List boxes and drop-down list boxes: a list of text items (kept in order
// when Sorted), the selection, selectionchanged when the user chooses an
// item, and DirList, which fills the list with a folder's entries. Indexes
// start at 1. A drop-down list box shows the chosen item as its text; with
// AllowEdit the user can type there too, and modified follows the typing or
// a choice once the focus leaves or on Enter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/drag_object.h"

namespace rt::ui {

// The part both share; its name ("listcontrol") only appears among the
// ancestors.
class ListControl : public DragObject {
  RT_DECLARE_CLASS(ListControl)

 public:
  ListControl();
  RT_VARIABLE(Boolean, Sorted) = false;
  RT_VARIABLE(Boolean, VScrollBar) = false;

  virtual Long selectionchanged(Integer index) { return Long(0); }

  // The index the item got; -1 for a null item.
  Integer AddItem(String item);
  // Before item `index` (at the end past the last); the index it got.
  Integer InsertItem(String item, Integer index);
  // The number of items left; -1 for a bad index.
  Integer DeleteItem(Integer index);
  // The first item after item `start` (0: from the top) that begins with
  // `text`, ASCII case ignored; -1 when none.
  Integer FindItem(String text, Integer start);
  // Selects that item: its index, or 0 when none (the selection stays).
  Integer SelectItem(String text, Integer start);
  // Selects item `index` (0 clears the selection); -1 for a bad index.
  virtual Integer SelectItem(Integer index);
  // "" for a bad index.
  String ItemText(Integer index) const;
  Integer TotalItems() const;
  Integer Reset();
  // The selected item (the first one in a multi-select list), 0 when none.
  Integer SelectedIndex() const;
  String SelectedItem() const;
  // Fills the list with the entries of a folder that match `filespec`
  // ("C:\data\*.ini"); `filetype` as the runtime's (16 folders, 16384
  // drives, 32768 folders and drives only). False for a malformed path.
  Boolean DirList(String filespec, ULong filetype);
  // The file layer lists folders for DirList; without one DirList fails.
  using DirectoryLister = std::optional<std::vector<std::string>> (*)(std::string_view filespec, uint32_t filetype);
  static void SetDirectoryLister(DirectoryLister lister);

  const std::vector<String>& items() const { return items_; }

 protected:
  bool Valid(int index) const { return index >= 1 && index <= static_cast<int>(items_.size()); }
  std::vector<String> items_;
  std::vector<bool> selected_;
};

class ListBox : public ListControl {
  RT_DECLARE_CLASS(ListBox)

 public:
  RT_VARIABLE(Boolean, MultiSelect) = false;
  RT_VARIABLE(Boolean, ExtendedSelect) = false;

  // Multi-select lists: item `index` selected or not; 1, or -1 for a bad index.
  Integer SetState(Integer index, Boolean selected);
  // 1 selected, 0 not, -1 for a bad index.
  Integer State(Integer index) const;
  Integer TotalSelected() const;

  // Single-select: the item; multi-select: toggles it.
  bool OnUserChoose(int64_t index) override;
};

class DropDownListBox : public ListControl {
  RT_DECLARE_CLASS(DropDownListBox)

 public:
  RT_VARIABLE(Boolean, AllowEdit) = false;
  RT_VARIABLE(Boolean, ShowList) = false;

  virtual Long modified() { return Long(0); }

  // Selecting also shows the item as the text.
  Integer SelectItem(Integer index) override;
  using ListControl::SelectItem;

  bool OnUserChoose(int64_t index) override;
  bool AcceptTyping(const String& text) override;
  void CommitEdit() override;

 private:
  bool typed_ = false;
};

}  // namespace rt::ui
