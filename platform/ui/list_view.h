// The list view: items with labels, pictures, data and one text per column
// (report view), addressed by index from 1; columns with labels, alignment
// and width. A user's click selects the item and raises clicked with its
// index; a label edit raises beginlabeledit (1 refuses) and endlabeledit
// with the new label (1 rejects it).
#pragma once

#include <vector>

#include "ui/drag_object.h"
#include "ui/static_controls.h"

namespace rt::ui {

struct ListViewItem {
  String Label;
  Any Data;
  Integer PictureIndex = Integer(0);
  Integer StatePictureIndex = Integer(0);
  Integer OverlayPictureIndex = Integer(0);
  Boolean Selected = false;
  Boolean HasFocus = false;
  Boolean CutHighlighted = false;
  Boolean DropHighlighted = false;
};

enum class ListViewView { kLargeIcon, kSmallIcon, kList, kReport };

class ListView : public DragObject {
  RT_DECLARE_CLASS(ListView)

 public:
  ListView();
  ListViewView View = ListViewView::kLargeIcon;
  Boolean EditLabels = false;
  Boolean ExtendedSelect = false;
  Boolean ShowHeader = true;
  Boolean GridLines = false;
  Boolean FullRowSelect = false;

  virtual Long beginlabeledit(Integer index) { return Long(0); }
  virtual Long endlabeledit(Integer index, String newlabel) { return Long(0); }
  virtual Long columnclick(Integer column) { return Long(0); }
  virtual Long rightclicked(Integer index) { return Long(0); }

  // The index the item got; -1 for a null label.
  Integer AddItem(String label, Integer picture);
  Integer InsertItem(Integer index, String label, Integer picture);
  Integer DeleteItem(Integer index);
  Integer DeleteItems();
  Integer GetItem(Integer index, ListViewItem& item) const;
  Integer SetItem(Integer index, const ListViewItem& item);
  // The text of item `index` in column `column` (1 is the label).
  Integer GetItem(Integer index, Integer column, String& label) const;
  Integer SetItem(Integer index, Integer column, String label);
  Integer TotalItems() const;
  Integer SelectedIndex() const;
  Integer TotalSelected() const;
  // The first item after `start` whose label is `label` (or begins with it
  // when `partial`); -1 when none.
  Integer FindItem(Integer start, String label, Boolean partial, Boolean wrap) const;

  Integer AddColumn(String label, Alignment alignment, Integer width);
  Integer TotalColumns() const;
  // The label of column `index`, "" for a bad index.
  String ColumnLabel(Integer index) const;

  bool OnUserChoose(int64_t index) override;
  bool OnUserLabelEdit(int64_t index, const String& label) override;

 private:
  struct Row {
    ListViewItem item;
    std::vector<String> columns;  // 2, 3, ...
  };
  struct Column {
    String label;
    Alignment alignment;
    Integer width;
  };
  Row* At(Integer index);
  const Row* At(Integer index) const;

  std::vector<Row> rows_;
  std::vector<Column> columns_;
};

}  // namespace rt::ui
