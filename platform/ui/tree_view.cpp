/*
 * Keeps the tree as a map from handle to node, where each node names its parent and lists its
 * children in order; roots_ is the list under handle 0, the invisible top. All insertions end in
 * Insert, and navigation is worked out from the child lists and the Expanded flags. Selection and
 * drop highlight are single handles kept beside the items, and GetItem fills them into the copy it
 * answers. Event handlers may change the tree, so methods look a node up again after raising an
 * event and before they touch it.
 */
#include "ui/tree_view.h"

#include <algorithm>

#include "core/library.h"
#include "core/runtime.h"

namespace rt::ui {

RT_DEFINE_STRUCTURE(TreeViewItem, "treeviewitem")

RT_DEFINE_NAMED_CLASS(TreeView, "treeview", "dragobject") {
  // insertitemlast and insertitem are overloaded, so the signature is spelled out to choose the
  // method.
  c.Function<Long(Long, String, Integer)>("insertitemlast", &TreeView::InsertItemLast)
      .Function("insertitemfirst", &TreeView::InsertItemFirst)
      .Function<Long(Long, Long, String, Integer)>("insertitem", &TreeView::InsertItem)
      .Function("insertitemsort", &TreeView::InsertItemSort)
      .Function<Long(Long, const TreeViewItem&)>("insertitemlast", &TreeView::InsertItemLast)
      .Function<Long(Long, Long, const TreeViewItem&)>("insertitem", &TreeView::InsertItem)
      .Function("deleteitem", &TreeView::DeleteItem)
      .Function("getitem", &TreeView::GetItem)
      .Function("setitem", &TreeView::SetItem)
      .Function("finditem", &TreeView::FindItem)
      .Function("selectitem", &TreeView::SelectItem)
      .Function("expanditem", &TreeView::ExpandItem)
      .Function("expandall", &TreeView::ExpandAll)
      .Function("collapseitem", &TreeView::CollapseItem)
      .Function("setdrophighlight", &TreeView::SetDropHighlight)
      .Event("selectionchanging", &TreeView::selectionchanging)
      .Event("selectionchanged", &TreeView::selectionchanged)
      .Event("itempopulate", &TreeView::itempopulate)
      .Event("itemexpanding", &TreeView::itemexpanding)
      .Event("itemexpanded", &TreeView::itemexpanded)
      .Event("itemcollapsing", &TreeView::itemcollapsing)
      .Event("itemcollapsed", &TreeView::itemcollapsed)
      .Event("beginlabeledit", &TreeView::beginlabeledit)
      .Event("endlabeledit", &TreeView::endlabeledit)
      .Event("begindrag", &TreeView::begindrag)
      .Event("rightclicked", &TreeView::rightclicked);
}

TreeView::TreeView() {
  BackColor = Long(16777215);
  Border = true;
}

// The parent must be 0 or an existing item, or at() throws. FindSiblings is the form for handles
// not yet checked, and answers null instead.
std::vector<int32_t>& TreeView::SiblingsOf(int32_t parent) {
  return parent == 0 ? roots_ : nodes_.at(parent).children;
}

const std::vector<int32_t>* TreeView::FindSiblings(int32_t parent) const {
  if (parent == 0) return &roots_;
  auto it = nodes_.find(parent);
  return it == nodes_.end() ? nullptr : &it->second.children;
}

Long TreeView::Insert(int32_t parent, size_t position, const TreeViewItem& item) {
  if (parent != 0 && !nodes_.count(parent)) return Long(-1);
  // INT32_MAX is never given out, so the increment below cannot overflow.
  if (next_handle_ == INT32_MAX) return Long(-1);
  const int32_t h = next_handle_++;
  Node node;
  node.item = item;
  // A new item starts collapsed and unselected whatever the caller's copy says, for instance one
  // filled by GetItem from another item.
  node.item.Expanded = false;
  node.item.Selected = false;
  node.parent = parent;
  nodes_.emplace(h, std::move(node));
  std::vector<int32_t>& siblings = SiblingsOf(parent);
  // A position past the end is brought back to the end.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(position, siblings.size())), h);
  return Long(h);
}

Long TreeView::InsertItemLast(Long parent, String label, Integer picture) {
  TreeViewItem item;
  item.Label = label;
  item.PictureIndex = item.SelectedPictureIndex = picture;
  return InsertItemLast(parent, item);
}

Long TreeView::InsertItemLast(Long parent, const TreeViewItem& item) {
  const std::vector<int32_t>* siblings = FindSiblings(parent.value());
  return siblings ? Insert(parent.value(), siblings->size(), item) : Long(-1);
}

Long TreeView::InsertItemFirst(Long parent, String label, Integer picture) {
  return InsertItem(parent, Long(0), label, picture);
}

Long TreeView::InsertItem(Long parent, Long after, String label, Integer picture) {
  TreeViewItem item;
  item.Label = label;
  item.PictureIndex = item.SelectedPictureIndex = picture;
  return InsertItem(parent, after, item);
}

Long TreeView::InsertItem(Long parent, Long after, const TreeViewItem& item) {
  const std::vector<int32_t>* siblings = FindSiblings(parent.value());
  if (!siblings) return Long(-1);
  size_t position = 0;
  if (after.value() != 0) {
    // `after` must be a child of this very parent; an item elsewhere in the tree gives -1. With
    // children 4, 7, 9 and `after` 7, the position is 1 + 1 = 2, just before 9.
    auto it = std::find(siblings->begin(), siblings->end(), after.value());
    if (it == siblings->end()) return Long(-1);
    position = static_cast<size_t>(it - siblings->begin()) + 1;
  }
  return Insert(parent.value(), position, item);
}

Long TreeView::InsertItemSort(Long parent, String label, Integer picture) {
  const std::vector<int32_t>* siblings = FindSiblings(parent.value());
  if (!siblings) return Long(-1);
  // After the last sibling whose label is not greater, by halving: the
  // comparison converts non-ASCII labels, so each one counts.
  const auto after = std::upper_bound(siblings->begin(), siblings->end(), label, [&](const String& l, int32_t h) {
    return String::Compare(l, nodes_.at(h).item.Label) < 0;
  });
  const auto position = static_cast<size_t>(after - siblings->begin());
  TreeViewItem item;
  item.Label = label;
  item.PictureIndex = item.SelectedPictureIndex = picture;
  return Insert(parent.value(), position, item);
}

// With a stack of its own: a chain of items can be deeper than the stack.
void TreeView::Erase(int32_t handle) {
  // Erases the nodes only; the caller must already have taken `handle` out of its parent's list,
  // as DeleteItem does.
  std::vector<int32_t> doomed{handle};
  while (!doomed.empty()) {
    const int32_t h = doomed.back();
    doomed.pop_back();
    auto it = nodes_.find(h);
    if (it == nodes_.end()) continue;
    // The children are queued before the node goes, since its list is the only way down to them.
    doomed.insert(doomed.end(), it->second.children.begin(), it->second.children.end());
    // The selection is cleared without raising selectionchanging or selectionchanged.
    if (selected_ == h) selected_ = 0;
    if (drop_highlight_ == h) drop_highlight_ = 0;
    nodes_.erase(it);
  }
}

Integer TreeView::DeleteItem(Long handle) {
  // next_handle_ is left as it is, so a handle kept from before the clearing cannot name a newer
  // item.
  if (handle.value() == 0) {
    nodes_.clear();
    roots_.clear();
    selected_ = drop_highlight_ = 0;
    return Integer(1);
  }
  auto it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  // Unlinked from the parent first, while the node can still tell who its parent is.
  std::vector<int32_t>& siblings = SiblingsOf(it->second.parent);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), handle.value()), siblings.end());
  Erase(handle.value());
  return Integer(1);
}

Integer TreeView::GetItem(Long handle, TreeViewItem& item) const {
  auto it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  item = it->second.item;
  item.ItemHandle = handle;
  // Selected, DropHighLighted, ItemHandle and Level are worked out here, so whatever the stored
  // item holds in them is overwritten.
  item.Selected = handle.value() == selected_;
  item.DropHighLighted = handle.value() == drop_highlight_;
  int level = 1;
  // Counts the steps up to the top: a root item is level 1, its grandchild level 3.
  for (int32_t p = it->second.parent; p != 0; p = nodes_.at(p).parent) ++level;
  item.Level = Integer(static_cast<int16_t>(level));
  return Integer(1);
}

Integer TreeView::SetItem(Long handle, const TreeViewItem& item) {
  auto it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  TreeViewItem& kept = it->second.item;
  // The expansion flags belong to ExpandItem and CollapseItem, which raise events; copying them
  // from `item` would change them silently and could bring itempopulate back.
  const Boolean expanded = kept.Expanded;
  const Boolean once = kept.ExpandedOnce;
  kept = item;
  kept.Expanded = expanded;
  kept.ExpandedOnce = once;
  return Integer(1);
}

int32_t TreeView::Sibling(int32_t handle, int step) const {
  auto it = nodes_.find(handle);
  if (it == nodes_.end()) return -1;
  const std::vector<int32_t>& siblings = *FindSiblings(it->second.parent);
  // Among 4, 7, 9 a step of 1 from 7 gives 9, while a step of 1 from 9 or -1 from 4 falls outside
  // and gives -1.
  const auto at = std::find(siblings.begin(), siblings.end(), handle) - siblings.begin() + step;
  return at >= 0 && at < static_cast<std::ptrdiff_t>(siblings.size()) ? siblings[static_cast<size_t>(at)] : -1;
}

// Goes to the first child of an expanded item, otherwise to the next sibling of the item or of its
// nearest ancestor that has one. If 1 is expanded with the only child 2, and 3 follows 1, the
// order is 1, 2, 3: from 2 the climb reaches 1, whose sibling is 3.
int32_t TreeView::NextVisible(int32_t handle) const {
  auto it = nodes_.find(handle);
  if (it == nodes_.end()) return -1;
  if (it->second.item.Expanded.value() && !it->second.children.empty()) return it->second.children.front();
  for (int32_t h = handle; h != 0; h = nodes_.at(h).parent) {
    const int32_t next = Sibling(h, 1);
    if (next > 0) return next;
  }
  return -1;
}

// The row just above an item's next sibling: follows last children down for as long as they are
// expanded. `handle` must exist.
int32_t TreeView::LastVisibleUnder(int32_t handle) const {
  const Node* n = &nodes_.at(handle);
  while (n->item.Expanded.value() && !n->children.empty()) {
    handle = n->children.back();
    n = &nodes_.at(handle);
  }
  return handle;
}

// The reverse of NextVisible: the lowest open row under the previous sibling or, for a first
// child, its parent.
int32_t TreeView::PreviousVisible(int32_t handle) const {
  auto it = nodes_.find(handle);
  if (it == nodes_.end()) return -1;
  const int32_t previous = Sibling(handle, -1);
  if (previous > 0) return LastVisibleUnder(previous);
  return it->second.parent != 0 ? it->second.parent : -1;
}

Long TreeView::FindItem(TreeNavigation navigation, Long handle) const {
  const int32_t h = handle.value();
  auto node = nodes_.find(h);
  int32_t found = -1;
  // The root, first visible, current and drop highlight cases ignore `handle`. The other cases
  // give -1 for an unknown one.
  switch (navigation) {
    case TreeNavigation::kRoot:
    case TreeNavigation::kFirstVisible: found = roots_.empty() ? -1 : roots_.front(); break;
    case TreeNavigation::kNext: found = Sibling(h, 1); break;
    case TreeNavigation::kPrevious: found = Sibling(h, -1); break;
    case TreeNavigation::kParent:
      found = node != nodes_.end() && node->second.parent != 0 ? node->second.parent : -1;
      break;
    case TreeNavigation::kChild:
      if (h == 0) {
        found = roots_.empty() ? -1 : roots_.front();
      } else {
        found = node != nodes_.end() && !node->second.children.empty() ? node->second.children.front() : -1;
      }
      break;
    case TreeNavigation::kNextVisible: found = NextVisible(h); break;
    case TreeNavigation::kPreviousVisible: found = PreviousVisible(h); break;
    case TreeNavigation::kCurrent: found = selected_ != 0 ? selected_ : -1; break;
    case TreeNavigation::kDropHighlight: found = drop_highlight_ != 0 ? drop_highlight_ : -1; break;
  }
  return Long(found);
}

Integer TreeView::SelectItem(Long handle) {
  if (!nodes_.count(handle.value())) return Integer(-1);
  // Choosing the selected item again succeeds without events.
  if (handle.value() == selected_) return Integer(1);
  // 0 when nothing was selected.
  const Long old(selected_);
  if (AnsweredOne(RaiseControlEvent(*this, "selectionchanging", {old, handle}))) return Integer(-1);
  // The selectionchanging handler may have deleted the item.
  if (!nodes_.count(handle.value())) return Integer(-1);
  selected_ = handle.value();
  RaiseControlEvent(*this, "selectionchanged", {old, handle});
  return Integer(1);
}

Integer TreeView::ExpandItem(Long handle) {
  auto it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  if (it->second.item.Expanded.value()) return Integer(1);
  // Lets a script fill a branch on demand: only for an item that claims Children, has none yet and
  // was never expanded. If itemexpanding then refuses, ExpandedOnce stays false and the next
  // attempt can ask again.
  if (!it->second.item.ExpandedOnce.value() && it->second.item.Children.value() && it->second.children.empty()) {
    RaiseControlEvent(*this, "itempopulate", {handle});
  }
  if (AnsweredOne(RaiseControlEvent(*this, "itemexpanding", {handle}))) return Integer(-1);
  // Handlers may have deleted the item, which would leave the old iterator dangling.
  it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  it->second.item.Expanded = true;
  it->second.item.ExpandedOnce = true;
  RaiseControlEvent(*this, "itemexpanded", {handle});
  return Integer(1);
}

// Depth first, each item before its children, with a stack of its own: a
// chain of items can be deeper than the thread's stack. An item that
// refuses to expand, or is deleted by an event, keeps its children as they
// are; only the first item's failure is the answer.
Integer TreeView::ExpandAll(Long handle) {
  std::vector<int32_t> pending{handle.value()};
  bool first = true;
  while (!pending.empty()) {
    const int32_t h = pending.back();
    pending.pop_back();
    const bool expanded = ExpandItem(Long(h)).value() == 1;
    // The item can be gone even after a successful answer, deleted in itemexpanded.
    auto it = expanded ? nodes_.find(h) : nodes_.end();
    if (it == nodes_.end()) {
      if (first) return Integer(-1);
      continue;
    }
    first = false;
    // Pushed in reverse so that the first child is popped first: children 4, 7, 9 go in as 9, 7,
    // 4. They are read after the expansion, so items added by itempopulate are included.
    pending.insert(pending.end(), it->second.children.rbegin(), it->second.children.rend());
  }
  return Integer(1);
}

Integer TreeView::CollapseItem(Long handle) {
  auto it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  if (!it->second.item.Expanded.value()) return Integer(1);
  if (AnsweredOne(RaiseControlEvent(*this, "itemcollapsing", {handle}))) return Integer(-1);
  it = nodes_.find(handle.value());
  if (it == nodes_.end()) return Integer(-1);
  // Items below keep their own Expanded flags, so expanding this one again shows the branch as it
  // was.
  it->second.item.Expanded = false;
  RaiseControlEvent(*this, "itemcollapsed", {handle});
  return Integer(1);
}

Integer TreeView::SetDropHighlight(Long handle) {
  // 0 is accepted and removes the highlight.
  if (handle.value() != 0 && !nodes_.count(handle.value())) return Integer(-1);
  drop_highlight_ = handle.value();
  return Integer(1);
}

String TreeView::Label(Long handle) const {
  auto it = nodes_.find(handle.value());
  return it == nodes_.end() ? String("") : it->second.item.Label;
}

bool TreeView::OnUserChoose(int64_t handle) {
  if (!nodes_.count(static_cast<int32_t>(handle))) return false;
  const Long h(static_cast<int32_t>(handle));
  // The answer is ignored: clicked follows even when the selection was refused or did not change.
  SelectItem(h);
  RaiseControlEvent(*this, "clicked", {h});
  return true;
}

bool TreeView::OnUserLabelEdit(int64_t handle, const String& label) {
  const Long h(static_cast<int32_t>(handle));
  if (!EditLabels.value() || !nodes_.count(h.value()) || label.IsNull()) return false;
  // True means the edit was dealt with, even when a handler refused it and the label stays.
  if (AnsweredOne(RaiseControlEvent(*this, "beginlabeledit", {h}))) return true;
  if (AnsweredOne(RaiseControlEvent(*this, "endlabeledit", {h, label}))) return true;
  // Either handler may have deleted the item; the new label is then dropped.
  auto it = nodes_.find(h.value());
  if (it != nodes_.end()) it->second.item.Label = label;
  return true;
}

}  // namespace rt::ui
