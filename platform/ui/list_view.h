// The list view: items with labels, pictures, data and one text per column
// (report view), addressed by index from 1; columns with labels, alignment
// and width. A user's click selects the item and raises clicked with its
// index; a label edit raises beginlabeledit (1 refuses) and endlabeledit
// with the new label (1 rejects it).
#pragma once

#include <vector>

#include "core/structure.h"
#include "ui/drag_object.h"
#include "ui/static_controls.h"

namespace rt::ui {

struct ListViewItem {
  RT_DECLARE_STRUCTURE(ListViewItem)
  RT_VARIABLE(String, Label);
  RT_VARIABLE(Any, Data);
  RT_VARIABLE(Integer, PictureIndex) = Integer(0);
  RT_VARIABLE(Integer, StatePictureIndex) = Integer(0);
  RT_VARIABLE(Integer, OverlayPictureIndex) = Integer(0);
  RT_VARIABLE(Boolean, Selected) = false;
  RT_VARIABLE(Boolean, HasFocus) = false;
  RT_VARIABLE(Boolean, CutHighlighted) = false;
  RT_VARIABLE(Boolean, DropHighlighted) = false;
};

// The runtime's codes of the views.
enum class ListViewView { kLargeIcon = 0, kReport = 1, kSmallIcon = 2, kList = 3 };

class ListView : public DragObject {
  RT_DECLARE_CLASS(ListView)

 public:
  ListView();
  RT_VARIABLE(ListViewView, View) = ListViewView::kLargeIcon;
  RT_VARIABLE(Boolean, EditLabels) = false;
  RT_VARIABLE(Boolean, ExtendedSelect) = false;
  RT_VARIABLE(Boolean, ShowHeader) = true;
  RT_VARIABLE(Boolean, GridLines) = false;
  RT_VARIABLE(Boolean, FullRowSelect) = false;
  // Icons are arranged whenever items change (the icon views).
  RT_VARIABLE(Boolean, AutoArrange) = false;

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
