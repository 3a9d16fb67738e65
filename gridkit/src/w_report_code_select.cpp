/*
 * Runs a SQL statement handed in as text, shows its rows in a grid built from that statement, and
 * closes with one cell of the chosen row. The window's open splits the parameter into statement
 * and column name, builds the grid and fills it. The confirm button and a double-click both get
 * their answer from ValueOf, which relies on the is_select and built_ that open left behind.
 */
#include "w_report_code_select.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "ui/desktop.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

w_report_code_select& Picker(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_report_code_select&>(*control.GetParent());
}

bool HasText(const String& s) { return !s.IsNull() && !s.empty(); }

}  // namespace

using rt::ui::Place;

RT_DEFINE_CLASS(w_report_code_select_cb_2, "commandbutton") {}
RT_DEFINE_CLASS(w_report_code_select_cb_1, "commandbutton") {}
RT_DEFINE_CLASS(w_report_code_select_dw_1, "u_dw_grid") {
  using D = w_report_code_select_dw_1;
  c.Event("rowfocuschanged", &D::rowfocuschanged)
      .Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("doubleclicked", &D::doubleclicked);
}
RT_DEFINE_CLASS(w_report_code_select, "w_response") {}

w_report_code_select::w_report_code_select() {
  Title = "通用选择";
  Width = 2720;
  Height = 1500;

  cb_2.Text = "取消(Esc)";
  Place(cb_2, 2318, 1268, 343, 100);
  cb_2.TabOrder = 30;
  cb_2.Cancel = true;
  cb_1.Text = "确定(Ent)";
  Place(cb_1, 1943, 1268, 343, 100);
  cb_1.TabOrder = 20;
  cb_1.Default = true;
  Place(dw_1, 23, 100, 2638, 1144);
  dw_1.TabOrder = 10;
  dw_1.Border = true;
  dw_1.HScrollBar = true;
  dw_1.VScrollBar = true;
  st_1.Text = "可以用“鼠标单击+确定”或“双击”的方法选择数据。";
  Place(st_1, 23, 20, 2011, 64);
}

Long w_report_code_select::open() {
  w_response::open();
  String t = rt::message().StringParm;
  if (t.IsNull()) t = "";
  // The code is what follows the last "&": the statement may hold one.
  const Long p = rt::LastPos(t, "&");
  // For "select a from b&a" the "&" is at 16 of 17 characters, so the statement is the first 15
  // and the code is the last 1.
  const String statement = rt::Left(t, p - Long(1));
  is_select = rt::Right(t, rt::Len(t) - p);

  String error;
  const String syntax = rt::db::sqlca().SyntaxFromSQL(statement, "style(type=grid)", error);
  if (HasText(error)) return Long(0);
  dw_1.CreateWithError(syntax, error);
  if (HasText(error)) return Long(0);
  // Set only once both error checks have passed. If building fails the window stays open, and
  // ValueOf answers with empty text instead of asking a grid that was not created.
  built_ = true;
  dw_1.SetTransObject(rt::db::sqlca());
  dw_1.Retrieve();
  dw_1.Modify("datawindow.Font.Face = '宋体'");
  dw_1.Modify("datawindow.font.height='-9'");
  dw_1.Modify("datawindow.readOnly = yes");
  return Long(0);
}

// A column name the grid does not have gives empty text, while a null cell gives a null string, so
// the two cases stay distinct in the returned value.
String w_report_code_select::ValueOf(const Long& row) {
  if (!built_) return String("");
  const rt::dw::Engine& engine = dw_1.engine();
  const int column = engine.ColumnNumber(is_select.str());
  if (column < 1) return String("");
  const rt::Any value = engine.GetItem(row.value(), column);
  if (value.IsNull()) return String::Null();
  return rt::ToString(value);
}

Long w_report_code_select_cb_1::clicked() {
  w_report_code_select& w = Picker(*this);
  String answer = "";
  const Long row = w.dw_1.GetRow();
  // Row 0 means there is no current row, and the answer then stays empty text.
  if (row != Long(0)) answer = w.ValueOf(row);
  rt::ui::CloseWithReturn(w, answer);
  return Long(0);
}

Long w_report_code_select_cb_2::clicked() {
  rt::ui::Close(Picker(*this));
  return Long(0);
}

Long w_report_code_select_dw_1::rowfocuschanged(Long currentrow) {
  if (currentrow == Long(0)) return Long(1);
  // Row 0 stands for all rows here, so the old highlight is cleared before the new row gets its
  // own.
  SelectRow(0, false);
  SelectRow(currentrow, true);
  return Long(0);
}

Long w_report_code_select_dw_1::doubleclicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  if (row.IsNull() || row < Long(1)) return Long(0);
  w_report_code_select& w = Picker(*this);
  rt::ui::CloseWithReturn(w, w.ValueOf(row));
  return Long(0);
}
