// The tree view: items addressed by handles (from 1, never reused while the
// control lives), navigation (FindItem), expanding and collapsing, the
// selection, label edits and dragging. Changes raise the runtime's events
// whether the user or a script makes them: selectionchanging (1 keeps the
// old item) and selectionchanged; itempopulate the first time an item that
// says it has Children is expanded; itemexpanding (1 refuses), itemexpanded,
// itemcollapsing, itemcollapsed. A user's label edit raises beginlabeledit
// (1 refuses) and endlabeledit with the new text (1 rejects it). Item
// arguments travel as the events' first argument (clicked, doubleclicked,
// dragdrop get the item as an extra argument). The message object's return
// value is reset before each of these events.
#pragma once

#include <map>
#include <vector>

#include "core/structure.h"
#include "ui/drag_object.h"

namespace rt::ui {

struct TreeViewItem {
  RT_DECLARE_STRUCTURE(TreeViewItem)
  RT_VARIABLE(String, Label);
  RT_VARIABLE(Any, Data);
  RT_VARIABLE(Integer, PictureIndex) = Integer(0);
  RT_VARIABLE(Integer, SelectedPictureIndex) = Integer(0);
  RT_VARIABLE(Integer, StatePictureIndex) = Integer(0);
  RT_VARIABLE(Integer, OverlayPictureIndex) = Integer(0);
  RT_VARIABLE(Boolean, Children) = false;
  RT_VARIABLE(Boolean, Expanded) = false;
  RT_VARIABLE(Boolean, ExpandedOnce) = false;
  RT_VARIABLE(Boolean, Selected) = false;
  RT_VARIABLE(Boolean, Bold) = false;
  RT_VARIABLE(Boolean, CutHighLighted) = false;
  RT_VARIABLE(Boolean, DropHighLighted) = false;
  RT_VARIABLE(Boolean, HasFocus) = false;
  RT_VARIABLE(Integer, Level) = Integer(0);  // answered by GetItem: 1 for a root item
  RT_VARIABLE(Long, ItemHandle) = Long(0);   // answered by GetItem
};

// By name FindItem takes these as the runtime's codes (RootTreeItem! is 0).
enum class TreeNavigation {
  kRoot = 0,
  kNext = 1,
  kPrevious = 2,
  kParent = 3,
  kChild = 4,
  kFirstVisible = 5,
  kNextVisible = 6,
  kPreviousVisible = 7,
  kCurrent = 8,
  kDropHighlight = 9,
};

class TreeView : public DragObject {
  RT_DECLARE_CLASS(TreeView)

 public:
  TreeView();
  RT_VARIABLE(Boolean, EditLabels) = false;
  RT_VARIABLE(Boolean, HasButtons) = true;
  RT_VARIABLE(Boolean, HasLines) = true;
  RT_VARIABLE(Boolean, LinesAtRoot) = false;
  RT_VARIABLE(Boolean, DisableDragDrop) = true;
  RT_VARIABLE(Integer, Indent) = Integer(64);
  RT_VARIABLE(Long, PictureMaskColor) = Long(12632256);
  RT_VARIABLE(Long, StatePictureMaskColor) = Long(12632256);

  virtual Long selectionchanging(Long oldhandle, Long newhandle) { return Long(0); }
  virtual Long selectionchanged(Long oldhandle, Long newhandle) { return Long(0); }
  virtual Long itempopulate(Long handle) { return Long(0); }
  virtual Long itemexpanding(Long handle) { return Long(0); }
  virtual Long itemexpanded(Long handle) { return Long(0); }
  virtual Long itemcollapsing(Long handle) { return Long(0); }
  virtual Long itemcollapsed(Long handle) { return Long(0); }
  virtual Long beginlabeledit(Long handle) { return Long(0); }
  virtual Long endlabeledit(Long handle, String newtext) { return Long(0); }
  virtual Long begindrag(Long handle) { return Long(0); }
  virtual Long rightclicked(Long handle) { return Long(0); }

  // Insertion answers the new handle, -1 for a parent that is no item (0 is
  // the root). `after` 0 inserts first.
  Long InsertItemLast(Long parent, String label, Integer picture);
  Long InsertItemFirst(Long parent, String label, Integer picture);
  Long InsertItem(Long parent, Long after, String label, Integer picture);
  // Kept in label order among its siblings.
  Long InsertItemSort(Long parent, String label, Integer picture);
  Long InsertItemLast(Long parent, const TreeViewItem& item);
  Long InsertItem(Long parent, Long after, const TreeViewItem& item);

  // The item and all below it; 0 deletes every item. 1, or -1.
  Integer DeleteItem(Long handle);
  Integer GetItem(Long handle, TreeViewItem& item) const;
  // Everything but the item's place and state of expansion and selection.
  Integer SetItem(Long handle, const TreeViewItem& item);
  // The handle found, -1 when there is none. Handle 0 is the invisible top
  // of the tree: its child is the first root item.
  Long FindItem(TreeNavigation navigation, Long handle) const;
  Integer SelectItem(Long handle);
  Integer ExpandItem(Long handle);
  Integer ExpandAll(Long handle);
  Integer CollapseItem(Long handle);
  Integer SetDropHighlight(Long handle);
  String Label(Long handle) const;
  Long ItemCount() const { return Long(static_cast<int32_t>(nodes_.size())); }

  // Selects the item, then clicked.
  bool OnUserChoose(int64_t handle) override;
  bool OnUserLabelEdit(int64_t handle, const String& label) override;

 private:
  struct Node {
    TreeViewItem item;
    int32_t parent = 0;
    std::vector<int32_t> children;
  };
  std::vector<int32_t>& SiblingsOf(int32_t parent);
  const std::vector<int32_t>* FindSiblings(int32_t parent) const;
  Long Insert(int32_t parent, size_t position, const TreeViewItem& item);
  int32_t Sibling(int32_t handle, int step) const;
  int32_t NextVisible(int32_t handle) const;
  int32_t PreviousVisible(int32_t handle) const;
  int32_t LastVisibleUnder(int32_t handle) const;
  void Erase(int32_t handle);

  std::map<int32_t, Node> nodes_;
  std::vector<int32_t> roots_;
  int32_t next_handle_ = 1;
  int32_t selected_ = 0;
  int32_t drop_highlight_ = 0;
};

}  // namespace rt::ui
