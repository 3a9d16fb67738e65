/*
 * Lets the user pick the sort keys of a grid handed over when the window opens, then sorts the
 * grid by them. Candidates are listed in dw_all; rows moved to dw_sel are the chosen keys, and
 * their order there is the key order. Opening fills dw_all first and then moves the keys of the
 * grid's current sort across, so the dialog starts from the sort in force. The buttons and double
 * clicks pass rows between the lists through MoveRow. OK turns dw_sel into a sort text, applies it
 * to idw_target and returns that text to the opener.
 */
#include "w_set_dwsort.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/app_functions.h"
#include "core/convert.h"
#include "core/library.h"
#include "core/message.h"
#include "core/strings.h"
#include "dw/expr/quoted_text.h"
#include "grid_columns.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;
using rt::dw::DataWindow;
using rt::dw::DwObject;

namespace {

constexpr int32_t kPrimary = 0;

// The control must sit directly on the window: the cast is to a reference, so any other parent
// type throws std::bad_cast.
w_set_dwsort& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_set_dwsort&>(*control.GetParent());
}

String Number(int32_t n) { return String(std::to_string(n)); }

// A click flips one row and leaves the others as they are, so several rows can be selected. Row 0
// or below is no data row and is ignored.
void ToggleSelection(DataWindow& list, const Long& row) {
  if (row <= Long(0)) return;
  list.SelectRow(row, !list.IsSelected(row).value());
}

// The rows of a list by their colname while rows move out of it: the row
// that Find of colname='<name>' over the list answers, without a search.
class ListedNames {
 public:
  // Rows are read in ascending order, so each name's queue starts with its lowest row. Null names
  // are not indexed. The index stays right only while the list is neither sorted nor added to.
  explicit ListedNames(DataWindow& list) {
    const int64_t n = list.RowCount().value();
    // Rows count from 1, hence the extra entry. Slot 0 stays unused, since index 0 has no lowest
    // set bit to step by.
    moved_.assign(static_cast<size_t>(n) + 1, 0);
    for (int64_t r = 1; r <= n; ++r) {
      const String name = list.GetItemString(Long(static_cast<int32_t>(r)), String("colname"));
      if (!name.IsNull()) rows_[name.str()].push_back(r);
    }
  }
  // The first row that holds `name`; 0 for none.
  int64_t RowOf(const std::string& name) const {
    const auto it = rows_.find(name);
    if (it == rows_.end() || it->second.empty()) return 0;
    // The stored number is the row as first listed; the rows gone from above it are subtracted. If
    // rows 2 and 4 have moved out, the row first listed as 5 is now row 3.
    const int64_t first = it->second.front();
    return first - MovedBefore(first);
  }
  // That row moves out of the list.
  void Moved(const std::string& name) {
    // The name must still have a row here, because front() of an empty queue is undefined.
    // ChooseCurrentSort calls this only after a row was found.
    std::deque<int64_t>& rows = rows_[name];
    // i & (~i + 1) is the lowest set bit of i. Adding it visits the slots whose ranges cover this
    // row: for row 2 in a list of ten, slots 2, 4 and 8.
    for (size_t i = static_cast<size_t>(rows.front()); i < moved_.size(); i += i & (~i + 1)) ++moved_[i];
    rows.pop_front();
  }

 private:
  // Rows moved out among the list's first rows up to `row` (a Fenwick tree
  // over the rows as first listed).
  int64_t MovedBefore(int64_t row) const {
    int64_t n = 0;
    // Removing the lowest set bit walks down through disjoint ranges: for row 5, slot 5 covers row
    // 5 and slot 4 covers rows 1 to 4.
    for (size_t i = static_cast<size_t>(row); i > 0; i -= i & (~i + 1)) n += moved_[i];
    return n;
  }
  std::unordered_map<std::string, std::deque<int64_t>> rows_;  // as first listed
  std::vector<int64_t> moved_;
};

}  // namespace

using rt::ui::Place;

RT_DEFINE_CLASS(w_set_dwsort_uob_cancel, "u_button") {}
RT_DEFINE_CLASS(w_set_dwsort_uob_ok, "u_button") {}
RT_DEFINE_CLASS(w_set_dwsort_uob_del, "u_button") {}
RT_DEFINE_CLASS(w_set_dwsort_uob_add, "u_button") {}
RT_DEFINE_CLASS(w_set_dwsort_dw_all, "datawindow") {
  using D = w_set_dwsort_dw_all;
  c.Event<Long(Integer, Integer, Long, Ref<DwObject>)>("clicked", &D::clicked)
      .Event<Long(Integer, Integer, Long, Ref<DwObject>)>("doubleclicked", &D::doubleclicked);
}
RT_DEFINE_CLASS(w_set_dwsort_dw_sel, "datawindow") {
  using D = w_set_dwsort_dw_sel;
  c.Event<Long(Integer, Integer, Long, Ref<DwObject>)>("clicked", &D::clicked)
      .Event<Long(Integer, Integer, Long, Ref<DwObject>)>("doubleclicked", &D::doubleclicked);
}
RT_DEFINE_CLASS(w_set_dwsort, "w_center") {}

w_set_dwsort::w_set_dwsort() {
  Width = 1650;
  Height = 1180;
  Title = "设置排序条件";

  // The tab order follows the work, not the order of these lines: available list, add, remove,
  // chosen list, OK, Cancel.
  uob_cancel.Text = "取消[&X]";
  Place(uob_cancel, 1330, 960, 270, 96);
  uob_cancel.TabOrder = 60;
  uob_ok.Text = "确定[&O]";
  Place(uob_ok, 1040, 960, 270, 96);
  uob_ok.TabOrder = 50;
  uob_del.Text = "<(&M)";
  Place(uob_del, 704, 520, 210, 96);
  uob_del.TabOrder = 30;
  uob_add.Text = ">(&S)";
  Place(uob_add, 704, 360, 210, 96);
  uob_add.TabOrder = 20;
  gb_sel.Text = "已选排序字段";
  Place(gb_sel, 933, 20, 667, 916);
  gb_all.Text = "供选择排序字段";
  Place(gb_all, 23, 20, 667, 916);
  dw_all.SetDataObject("d_dwsort_all");
  Place(dw_all, 46, 88, 622, 824);
  dw_all.TabOrder = 10;
  dw_all.Border = true;
  dw_all.BorderStyle = rt::ui::BorderStyle::kLowered;
  dw_sel.SetDataObject("d_dwsort_sel");
  Place(dw_sel, 956, 88, 622, 824);
  dw_sel.TabOrder = 40;
  dw_sel.Border = true;
  dw_sel.BorderStyle = rt::ui::BorderStyle::kLowered;
}

Long w_set_dwsort::ue_postopen() {
  rt::w_center::ue_postopen();
  // The opener passes the grid as the message's object parameter. A null or another type gives a
  // null pointer here, and the window closes with an error.
  auto* grid = dynamic_cast<DataWindow*>(rt::message().PowerObjectParm.get());
  if (!grid) {
    rt::ui::MessageBox("系统错误", "参数传递错误!", rt::ui::Icon::kStopSign);
    rt::ui::Close(*this);
    return Long(0);
  }
  idw_target = rt::RefOf(*grid);
  if (grid->RowCount() < Long(1)) {
    rt::ui::MessageBox("提示信息", "这个表格没有数据，不能进行排序!", rt::ui::Icon::kInformation);
    rt::ui::Close(*this);
    return Long(0);
  }
  const String sort = rt::Trim(grid->Describe("Datawindow.Table.Sort"));
  // Both lists must be filled before ChooseCurrentSort, which can only move rows already in
  // dw_all.
  ListColumns(*grid);
  ListComputedFields(*grid);
  if (rt::f_str_isnull(sort).value() || dw_all.RowCount() == Long(0)) return Long(0);
  ChooseCurrentSort(sort);
  return Long(0);
}

// InsertRow(0) appends, so ord records the listing position 1, 2 and so on. The name is stored in
// upper case because ChooseCurrentSort looks it up that way.
void w_set_dwsort::Append(const String& header, const String& name) {
  const Long row = dw_all.InsertRow(0);
  dw_all.SetItem(row, String("ord"), row);
  dw_all.SetItem(row, String("coltext"), header);
  dw_all.SetItem(row, String("colname"), rt::Upper(name));
  dw_all.SetItem(row, String("sort"), String("D"));
}

// Detail columns with a header text of at least two bytes, blanks counted.
void w_set_dwsort::ListColumns(DataWindow& grid) {
  const int32_t count = rt::ToLong(grid.Describe("DataWindow.Column.Count")).value();
  for (int32_t i = 1; i <= count; ++i) {
    // "#3" addresses the third column by number; its name is asked for afterwards.
    const String column = "#" + Number(i);
    const String band = grid.Describe(column + ".Band");
    if (band.IsNull() || rt::Lower(band) != String("detail")) continue;
    // The header is found by naming convention: column price takes its text from the object
    // price_t. The two-byte minimum below also drops one-character answers such as "?".
    const String header = grid.Describe(grid.Describe(column + ".name") + "_t.text");
    if (header.IsNull() || rt::Len(header) < Long(2)) continue;
    Append(header, grid.Describe(column + ".name"));
  }
}

// Computed fields in any band with a header text of at least two bytes,
// blanks not counted.
void w_set_dwsort::ListComputedFields(DataWindow& grid) {
  gridkit_detail::ForEachComputedField(grid, [&](const String& name) {
    const String header = grid.Describe(name + "_t.text");
    if (header.IsNull() || rt::Len(rt::Trim(header)) < Long(2)) return;
    Append(header, grid.Describe(name + ".name"));
  });
}

// Each item of the sort ("name A") whose name is listed moves its row to
// dw_sel with the item's direction; other items are dropped.
void w_set_dwsort::ChooseCurrentSort(const String& sort) {
  // Indexed once before the first move; Moved then keeps the index in step with dw_all.
  ListedNames listed(dw_all);
  gridkit_detail::ForEachPiece(sort.str(), ',', [&](std::string_view piece) {
    const String item = rt::Trim(String(std::string(piece)));
    // The last two characters are taken as a blank and the direction: " price a" gives the name
    // PRICE and the direction A. An item written "price asc" gives PRICE A, which matches only a
    // column listed under that name.
    const String name = rt::Upper(rt::Trim(rt::Left(item, rt::Len(item) - Long(2))));
    const String direction = rt::Upper(rt::Right(item, Long(1)));
    // The search starts at the first row that matches (past the end when
    // none does), so that it answers at once.
    const int64_t row = listed.RowOf(name.str());
    const Long last = dw_all.RowCount();
    const Long from = row > 0 ? Long(static_cast<int32_t>(row)) : last + Long(1);
    const Long found = dw_all.Find("colname='" + rt::dw::QuotedText(name) + "'", from, last);
    if (found <= Long(0)) return;
    // Must follow every successful find, or later lookups would point too far down the list.
    listed.Moved(name.str());
    MoveRow(dw_all, found, dw_sel);
    // MoveRow appends, so the last row of dw_sel is the one just moved. Its preset "D" gives way
    // to the direction in force.
    dw_sel.SetItem(dw_sel.RowCount(), String("sort"), direction);
  });
}

// Appends the row to the end of the target, so in dw_sel the order of moving becomes the key
// order.
void w_set_dwsort::MoveRow(DataWindow& from, const Long& row, DataWindow& to) {
  from.RowsMove(row, row, kPrimary, rt::RefOf<rt::PowerObject>(to), to.RowCount() + Long(1), kPrimary);
}

void w_set_dwsort::MoveSelected(DataWindow& from, DataWindow& to) {
  if (from.RowCount() == Long(0) || from.GetSelectedRow(0) == Long(0)) return;
  const int32_t count = from.RowCount().value();
  // After a move the next row slides into position i, so i advances only past rows that stay.
  for (int32_t i = 1; i <= count;) {
    if (!from.IsSelected(i).value()) {
      ++i;
      continue;
    }
    MoveRow(from, i, to);
    if (&to == &dw_all) dw_all.Sort();
  }
}

// Writes the keys in dw_sel order, for example "PRICE A,NAME D", the same form ChooseCurrentSort
// reads back. A row without a direction sorts ascending.
String w_set_dwsort::SortString() {
  const int32_t count = dw_sel.RowCount().value();
  String sort("");
  for (int32_t i = 1; i <= count; ++i) {
    String direction = dw_sel.GetItemString(i, String("sort"));
    if (rt::f_str_isnull(direction).value()) direction = String("A");
    sort += dw_sel.GetItemString(i, String("colname")) + " " + direction;
    if (i < count) sort += String(",");
  }
  return sort;
}

// Header and trailer heights of levels 1, 2 ... set to 0, up to the first
// level whose trailer is 0 high or does not exist.
void w_set_dwsort::FlattenGroups(DataWindow& grid) {
  // With trailer heights 80, 60 and 0, levels 1 and 2 are flattened and the loop ends at level 3.
  // Only this test ends the loop.
  for (int32_t level = 1;; ++level) {
    const String height = grid.Describe("Datawindow.Trailer." + Number(level) + ".Height");
    const Long value = rt::ToLong(height);
    if (height.empty() || value.IsNull() || value == Long(0)) return;
    grid.Modify("Datawindow.Header." + Number(level) + ".Height='0'");
    grid.Modify("Datawindow.Trailer." + Number(level) + ".Height='0'");
  }
}

void w_set_dwsort::Apply() {
  // With no key chosen the window stays open and the grid is left untouched.
  if (dw_sel.RowCount() == Long(0)) {
    rt::ui::MessageBox("提示", "您没有选中任何排序的项目，不能进行报表排序!", rt::ui::Icon::kExclamation);
    return;
  }
  const String sort = SortString();
  DataWindow& grid = *idw_target;
  grid.SetRedraw(false);
  grid.Modify("destroy sort_order");
  grid.Modify("destroy sort_order_t");
  FlattenGroups(grid);
  // SetSort only stores the criteria and Sort reorders the rows. GroupCalc must come last, since
  // group breaks depend on the new row order. Redraw stays off until all of it is done.
  grid.SetSort(sort);
  grid.Sort();
  grid.GroupCalc();
  grid.SetRedraw(true);
  rt::ui::CloseWithReturn(*this, sort);
}

Long w_set_dwsort_uob_cancel::clicked() {
  rt::u_button::clicked();
  // Closes without going through Apply, so no sort is set.
  rt::ui::Close(Dialog(*this));
  return Long(0);
}

Long w_set_dwsort_uob_ok::clicked() {
  rt::u_button::clicked();
  Dialog(*this).Apply();
  return Long(0);
}

Long w_set_dwsort_uob_del::clicked() {
  rt::u_button::clicked();
  w_set_dwsort& w = Dialog(*this);
  w.MoveSelected(w.dw_sel, w.dw_all);
  return Long(0);
}

Long w_set_dwsort_uob_add::clicked() {
  rt::u_button::clicked();
  w_set_dwsort& w = Dialog(*this);
  w.MoveSelected(w.dw_all, w.dw_sel);
  return Long(0);
}

Long w_set_dwsort_dw_all::clicked(Integer, Integer, Long row, Ref<DwObject>) {
  ToggleSelection(*this, row);
  return Long(0);
}

Long w_set_dwsort_dw_all::doubleclicked(Integer, Integer, Long row, Ref<DwObject>) {
  // Only a row selected at this moment moves. The range test comes first, so IsSelected is not
  // asked about row 0.
  if (row < Long(1) || !IsSelected(row).value()) return Long(0);
  w_set_dwsort::MoveRow(*this, row, Dialog(*this).dw_sel);
  return Long(0);
}

Long w_set_dwsort_dw_sel::clicked(Integer, Integer, Long row, Ref<DwObject>) {
  ToggleSelection(*this, row);
  return Long(0);
}

Long w_set_dwsort_dw_sel::doubleclicked(Integer, Integer, Long row, Ref<DwObject>) {
  if (row < Long(1) || !IsSelected(row).value()) return Long(0);
  w_set_dwsort& w = Dialog(*this);
  w_set_dwsort::MoveRow(*this, row, w.dw_all);
  // The row was appended at the end, so dw_all is sorted again. The opposite move does not sort
  // dw_sel, whose order is the user's key order.
  w.dw_all.Sort();
  return Long(0);
}
