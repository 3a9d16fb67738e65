/*
 * Runs the dialog in which the user picks one code from a list. Opening takes the settings from a
 * bracketed text or, without one, from a record passed as an object, then loads the list and fills
 * the column drop-down in step with is_cols. A query filters the list on the column that
 * ii_currsele points to. Showing a row copies its code to st_value, and OK returns that text to
 * the caller. A failure while opening closes the window with a negative number instead.
 */
#include "w_dwselectcode.h"

#include "app/u_xsv_string.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/datawindowchild.h"
#include "dw/expr/literal_match.h"
#include "dw/expr/quoted_text.h"
#include "dw/syntax/describe_answer.h"
#include "u_xsv_dwselectcodeattrib.h"
#include "u_xsv_dwserver.h"
#include "ui/desktop.h"
#include "ui/message_box.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

constexpr int32_t kBackground = 12632256;  // red, green and blue 192
constexpr int32_t kWhite = 16777215;

// The control has to sit directly on this window: a cast to a reference throws std::bad_cast for a
// parent of another type.
w_dwselectcode& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_dwselectcode&>(*control.GetParent());
}

void Label(rt::ui::StaticText& text, const char* caption) {
  text.Text = caption;
  text.Enabled = false;
  text.FocusRectangle = false;
  text.BackColor = kBackground;
}

}  // namespace

using rt::ui::Place;

RT_DEFINE_CLASS(w_dwselectcode_cb_query, "commandbutton") {}
RT_DEFINE_CLASS(w_dwselectcode_cb_ok, "commandbutton") {}
RT_DEFINE_CLASS(w_dwselectcode_cb_cancel, "commandbutton") {}
RT_DEFINE_CLASS(w_dwselectcode_ddlb_col, "dropdownlistbox") {}
RT_DEFINE_CLASS(w_dwselectcode_sle_curr, "singlelineedit") {}
RT_DEFINE_CLASS(w_dwselectcode_dw_source, "datawindow") {
  using D = w_dwselectcode_dw_source;
  c.Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("clicked", &D::clicked)
      .Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("doubleclicked", &D::doubleclicked)
      .Event("rowfocuschanged", &D::rowfocuschanged);
}
RT_DEFINE_CLASS(w_dwselectcode, "window") {}

w_dwselectcode::w_dwselectcode() {
  Title = "选择数据";
  TitleBar = true;
  ControlMenu = true;
  WindowType = rt::ui::WindowType::kResponse;
  X = 425;
  Y = 316;
  Width = 1952;
  Height = 1332;
  BackColor = kBackground;

  Label(st_2, "查询列：");
  Place(st_2, 14, 20, 393, 76);
  Place(ddlb_col, 224, 12, 576, 380);
  ddlb_col.TabOrder = 60;
  ddlb_col.BackColor = kWhite;
  ddlb_col.VScrollBar = true;
  ddlb_col.Sorted = false;  // item k stays paired with is_cols[k]
  Label(st_1, "查询值：");
  Place(st_1, 805, 20, 425, 76);
  Place(sle_curr, 1102, 12, 521, 96);
  sle_curr.TabOrder = 10;
  sle_curr.BackColor = kWhite;
  sle_curr.Border = true;
  sle_curr.BorderStyle = rt::ui::BorderStyle::kLowered;
  sle_curr.AutoHScroll = false;
  cb_query.Text = "检索(&Q)";
  Place(cb_query, 1632, 12, 279, 100);
  cb_query.TabOrder = 20;
  // Enter starts a query at first. The default later moves between this button and OK, depending
  // on whether the text is edited or the list has the focus.
  cb_query.Default = true;
  Label(st_3, "当前值：");
  Place(st_3, 14, 144, 462, 76);
  Label(st_value, "");
  Place(st_value, 288, 132, 997, 96);
  st_value.Border = true;
  st_value.BorderStyle = rt::ui::BorderStyle::kLowered;
  cb_cancel.Text = "取消(&N)";
  Place(cb_cancel, 1335, 128, 279, 100);
  cb_cancel.TabOrder = 30;
  // Escape works as this button.
  cb_cancel.Cancel = true;
  cb_ok.Text = "确定(&Y)";
  Place(cb_ok, 1632, 128, 279, 100);
  cb_ok.TabOrder = 40;
  Place(dw_source, 14, 244, 1897, 980);
  dw_source.TabOrder = 50;
  dw_source.Border = true;
  dw_source.BorderStyle = rt::ui::BorderStyle::kLowered;
}

// Closing does not leave the calling function, so callers return right after it. uf_selectcode
// reads the number as its status.
void w_dwselectcode::Fail(int code) { rt::ui::CloseWithReturn(*this, Any(Long(code))); }

// Reads the value column, whichever column is being searched.
String w_dwselectcode::CodeOf(const Long& row) { return dw_source.GetItemString(row, is_valuecol); }

void w_dwselectcode::ShowRow(const Long& row) {
  // Row 0 means all rows. Clearing them first leaves one row highlighted, the one whose code
  // st_value shows.
  dw_source.SelectRow(0, false);
  dw_source.SelectRow(row, true);
  st_value.Text = CodeOf(row);
}

// Takes the data object, value column and current value from the grid column that the record
// names. On false the window has already been closed with -1, so the caller only has to return.
bool w_dwselectcode::FromRecord(String& object, String& value) {
  // The cast gives null both for a missing object and for one of another class.
  const auto* record = dynamic_cast<const u_xsv_dwselectcodeattrib*>(rt::message().PowerObjectParm.get());
  if (!record || !record->adw.IsValid() || !record->dwo.IsValid()) {
    Fail(-1);
    return false;
  }
  rt::dw::DataWindow& grid = *record->adw;
  const String column = record->dwo->Name();
  const Long row = record->row;
  if (grid.SetColumn(column) != Long(1)) {
    Fail(-1);
    return false;
  }
  object = grid.Describe(column + ".dddw.name");
  if (rt::dw::NoDescribeAnswer(object)) {
    Fail(-1);
    return false;
  }
  is_valuecol = grid.Describe(column + ".dddw.datacolumn");
  if (rt::dw::NoDescribeAnswer(is_valuecol)) {
    Fail(-1);
    return false;
  }
  rt::Ref<rt::dw::DataWindowChild> child;
  if (grid.GetChild(column, child) == Long(1)) {
    dw_source.SetDataObject(object);
    dw_source.SetTransObject(rt::db::sqlca());
    // The rows come from the drop-down's own child, so this path needs no retrieve. Buffer 0 is
    // the primary one on both sides, and a target row beyond the end appends.
    child->RowsCopy(1, child->RowCount(), 0, rt::RefOf(dw_source), 999, 0);
  }
  value = grid.GetItemString(row, column);
  return true;
}

// Loads the list, offers its columns, runs a first query for the current value and puts the focus
// on the list. Each failure returns at once, as the later steps rely on a valid object and value
// column.
Long w_dwselectcode::open() {
  const String parm = rt::message().StringParm;
  String object;
  String value;
  if (!parm.IsNull() && !parm.empty()) {
    rt::u_xsv_string lnv_string;
    object = lnv_string.uf_getstringkey(parm, "dataobject");
    is_valuecol = lnv_string.uf_getstringkey(parm, "valuecolumn");
    value = lnv_string.uf_getstringkey(parm, "value");
    dw_source.SetDataObject(object);
    dw_source.SetTransObject(rt::db::sqlca());
    dw_source.Retrieve();
  } else if (!FromRecord(object, value)) {
    return Long(0);
  }
  // This matters for names taken from the text; FromRecord has already made the same tests.
  if (rt::dw::NoDescribeAnswer(object) || rt::dw::NoDescribeAnswer(is_valuecol)) {
    Fail(-1);
    return Long(0);
  }

  u_xsv_dwserver lnv_server;
  u_xsv_dwserver::Records columns;
  lnv_server.uf_getcolumninfo(rt::RefOf<rt::dw::DataWindow>(dw_source), columns);
  int16_t k = 1;
  ii_currsele = 0;
  ddlb_col.Reset();
  for (const u_xsv_dwobjectattrib& column : columns) {
    dw_source.Modify(column.is_column + ".tabsequence=0");  // nothing in the list is edited
    // Only character columns are offered, since the query applies lower() to the chosen one. k
    // advances only when an item is added: with character columns id and name around a number
    // column qty, is_cols[1] is id and is_cols[2] is name.
    if (column.is_datatype != String("char(")) continue;
    ddlb_col.AddItem(column.is_header);
    is_cols[k] = column.is_column;
    if (column.is_column == is_valuecol) ii_currsele = k;
    ++k;
  }
  // Still 0 when the value column is not among the character columns, and then the dialog cannot
  // return a code.
  if (ii_currsele > Integer(0)) {
    ddlb_col.SelectItem(ii_currsele);
  } else {
    rt::ui::MessageBox("错误", "数据窗口发生错误");
    Fail(-1);
    return Long(0);
  }

  if (!value.IsNull() && !value.empty()) {
    sle_curr.Text = value;
    st_value.Text = value;
    // The list opens filtered on the current value, by the same code as a press of the button. It
    // takes the text from sle_curr, which therefore has to be filled first.
    cb_query.clicked();
  }
  // Tested after the first query, so -3 covers both an empty list and a current value that matches
  // no row.
  if (dw_source.RowCount() == Long(0)) {
    Fail(-3);
    return Long(0);
  }
  dw_source.SetFocus();
  dw_source.SetRow(1);
  return Long(0);
}

// Filters the list on rows whose chosen column contains the typed text, ignoring case, and sorts
// it by that column.
Long w_dwselectcode_cb_query::clicked() {
  w_dwselectcode& w = Dialog(*this);
  const String typed = w.sle_curr.Text;
  rt::dw::DataWindow& list = w.dw_source;
  list.SelectRow(0, false);
  const String column = w.is_cols.Get(w.ii_currsele.value());
  const String subject = "lower(" + column + ")";
  String filter;
  if (rt::dw::HasWildcard(typed.str())) {
    // A '%' or '_' the user typed matches itself.
    filter = rt::dw::LiteralMatch(subject.str(), rt::dw::MatchKind::kContains, rt::Lower(typed).str());
  } else {
    // The fragment is lowered like the column: "Ab" on name gives lower(name) like "%ab%". Empty
    // input gives the pattern "%".
    filter = subject + (typed.empty() ? String(" like \"%\"")
                                      : rt::Lower(" like \"%" + rt::dw::QuotedText(typed) + "%\""));
  }
  // A filter the engine refuses shows every row rather than a stale set.
  if (list.SetFilter(filter) != Long(1)) list.SetFilter("");
  // SetFilter and SetSort only store their expressions; Filter and Sort apply them.
  list.Filter();
  list.SetSort(column + " A");
  list.Sort();
  // A single hit is taken as the choice, and the focus goes to OK so that it can be confirmed at
  // once. Otherwise the user is sent back to the text to refine it.
  if (list.RowCount() == Long(1)) {
    list.SelectRow(1, true);
    w.st_value.Text = w.CodeOf(1);
    w.cb_ok.SetFocus();
  } else {
    list.SelectRow(0, false);
    w.sle_curr.SetFocus();
    // The caret after the text, as the End key puts it.
    w.sle_curr.SelectText(rt::Len(w.sle_curr.Text) + Long(1), 0);
  }
  return Long(0);
}

// Returns the code shown in st_value, not the text typed into sle_curr. With nothing chosen it
// gives a message and stays open.
Long w_dwselectcode_cb_ok::clicked() {
  w_dwselectcode& w = Dialog(*this);
  const String code = w.st_value.Text;
  if (!code.IsNull() && !code.empty()) {
    rt::ui::CloseWithReturn(w, code);
  } else {
    rt::ui::MessageBox("提示", "请选择编码后，再确定");
  }
  return Long(0);
}

Long w_dwselectcode_cb_cancel::clicked() {
  rt::ui::Close(Dialog(*this));
  return Long(0);
}

Long w_dwselectcode_ddlb_col::selectionchanged(Integer index) {
  w_dwselectcode& w = Dialog(*this);
  // The index serves directly as the position in is_cols. No query is run until the user asks for
  // one.
  w.ii_currsele = index;
  w.cb_query.SetFocus();
  // The old text is selected so that typing replaces it; 999 is simply a length meant to cover all
  // of it.
  w.sle_curr.SelectText(1, 999);
  w.sle_curr.SetFocus();
  return Long(0);
}

Long w_dwselectcode_sle_curr::modified() {
  w_dwselectcode& w = Dialog(*this);
  // Changed text makes Enter search again instead of confirming the code of an earlier row;
  // getfocus of the list switches this back.
  w.cb_ok.Default = false;
  w.cb_query.Default = true;
  return Long(0);
}

Long w_dwselectcode_dw_source::clicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  // A click on a header or on empty space comes without a row and leaves the choice as it is.
  if (row <= Long(0)) return Long(0);
  Dialog(*this).ShowRow(row);
  SetRow(row);
  return Long(0);
}

Long w_dwselectcode_dw_source::doubleclicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  if (row <= Long(0)) return Long(0);
  w_dwselectcode& w = Dialog(*this);
  // Has to come before the call to OK below, which reads the code from st_value.
  w.ShowRow(row);
  SetRow(row);
  w.cb_ok.clicked();
  return Long(0);
}

// Keeps the highlight and st_value in step when the current row changes without a click, as with
// the arrow keys.
Long w_dwselectcode_dw_source::rowfocuschanged(Long currentrow) {
  Dialog(*this).ShowRow(currentrow);
  return Long(0);
}

Long w_dwselectcode_dw_source::getfocus() {
  w_dwselectcode& w = Dialog(*this);
  // While the list has the focus, Enter confirms the row instead of querying again.
  w.cb_query.Default = false;
  w.cb_ok.Default = true;
  SetRow(GetRow());
  return Long(0);
}
