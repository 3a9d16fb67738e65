// The Word exporter. uf_datawindow_to_word rebuilds a grid's printed pages
// in a new word-processor document through the automation object: every
// text, column and computed field becomes a text box, bitmaps pictures,
// lines lines and ellipses and rectangles AutoShapes, each at the grid's
// own print geometry (pixels x 0.748 points), and every nested report is
// retrieved for its row and rebuilt the same way at the report object's
// corner (uf_export_report, to a depth of kMaxReportDepth). Grids of a
// presentation style that is not laid out object by object go to Word as
// one picture (uf_to_word_other); uf_grid_to_word writes a grid's detail
// columns into one Word table instead.
//
// An export opens its progress bar uo_jdt and the hidden measuring edit
// mle_dwlinecount on the grid's window, which it finds through the grid's
// parents, and holds its own connection ole_object. Whichever way it ends,
// a runtime error included, it puts back the grid's redraw, print preview
// and the mouse pointer, closes the bar and the edit, destroys the data
// stores it made, and leaves Word visible and disconnected; the document
// stays open in Word, unsaved. The export runs its grid in print preview,
// where the first row on page follows the printed pages.
//
// Objects are read only through the grid's Describe; a property the grid
// holds no value for ("?") counts as what the grid draws for it (see
// Attribute). The band tables and ii_nowpage stay in the exporter after an
// export; the export dialog makes one exporter per export.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"
#include "core/value.h"
#include "dw/datastore.h"
#include "dw/datawindow.h"
#include "ole/ole_object.h"
#include "ui/edits.h"
#include "uo_hprogressbar.h"

class FlowTable;

class nvo_dwtoword : public rt::NonVisualObject {
  RT_DECLARE_CLASS(nvo_dwtoword)

 public:
  // Reports nested deeper than this below the exported grid are left out,
  // so a report that shows itself ends.
  static constexpr int kMaxReportDepth = 16;
  // Reports one report of the exported grid may hold, itself and those
  // nested in it, so a report that shows itself on many rows ends in
  // reasonable time; the grid's own reports are all drawn.
  void set_max_nested_reports(int n) { max_nested_reports_ = n; }

  RT_VARIABLE(rt::Ref<uo_hprogressbar>, uo_jdt);
  // The grid's bands in print order, their heights and the detail's index.
  RT_VARIABLE(rt::Array<rt::String>, is_band);
  RT_VARIABLE(rt::Array<rt::String>, is_band_dwc);
  RT_VARIABLE(rt::Array<rt::Integer>, ii_bandheight);
  RT_VARIABLE(rt::Array<rt::Integer>, ii_bandheight_dwc);
  RT_VARIABLE(rt::Integer, ii_detailnum) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, ii_detailnum_dwc) = rt::Integer(0);
  // How often the object in hand is placed: once, or once per row (a row
  // count, so as wide as one).
  RT_VARIABLE(rt::Long, ii_end) = rt::Long(1);
  RT_VARIABLE(rt::Long, ii_end_dwc) = rt::Long(1);
  RT_VARIABLE(rt::Ref<rt::ole::OLEObject>, ole_object);
  RT_VARIABLE(rt::Ref<rt::ui::MultiLineEdit>, mle_dwlinecount);
  // The Word page on which the insertion point stands.
  RT_VARIABLE(rt::Integer, ii_nowpage) = rt::Integer(1);

  // kernel32 GetCurrentDirectoryA: the current directory into lpbuffer.
  rt::ULong getcurrentdirectorya(rt::ULong nbufferlength, rt::String& lpbuffer);

  // --- the exports ---
  void uf_datawindow_to_word(rt::Ref<rt::dw::DataWindow> adw);
  // 1 when the table was written; 0 for a grid without rows or detail
  // columns, or when Word cannot be reached.
  rt::Integer uf_grid_to_word(rt::Ref<rt::dw::DataWindow> adw);
  void uf_to_word_other(rt::Ref<rt::dw::DataWindow> adw);
  // Opens uo_jdt over the grid's middle and mle_dwlinecount, both on the
  // grid's window.
  void uf_setposition(rt::Ref<rt::dw::DataWindow> adw);

  // --- nested reports ---
  // Draws the retrieved report `ads` with its top left corner at (ai_x,
  // ai_y) pixels of the current Word page.
  void uf_export_report(rt::Ref<rt::dw::DataStore> ads, rt::Integer ai_x, rt::Integer ai_y);
  // Fills `ads` (already given the report's DataObject) with the rows the
  // report object `as_report` shows for parent row `ai_row`; its row count.
  rt::Long uf_report_retrieve(rt::Ref<rt::dw::DataWindow> adw, rt::Ref<rt::dw::DataStore> ads, rt::String as_report,
                              rt::Long ai_row);
  rt::Long uf_childreport_retrieve(rt::Ref<rt::dw::DataStore> afds, rt::Ref<rt::dw::DataStore> ads,
                                   rt::String as_report, rt::Long ai_row);
  void uf_to_word_other_report(rt::Ref<rt::dw::DataStore> ads);

  // --- units and colours ---
  // A length in the units of `as_type` ("0" layout units, "1" pixels, "2"
  // thousandths of an inch, "3" of a centimetre) in pixels; 0 for another
  // code. `as_xy` "x" for a horizontal length.
  rt::Long uf_zhuanxiangshu(rt::String as_type, rt::Long al_num, rt::String as_xy);
  // The same length in layout units.
  rt::Long uf_zhuan_pbunit(rt::String as_disptype, rt::Long al_num, rt::String as_xy);
  // A length from units `as_ytype` into units `as_mtype`.
  rt::Long uf_zhuanhuan(rt::String as_ytype, rt::String as_mtype, rt::Long al_num, rt::String as_xy);
  // The red ("r"), green ("g") or blue ("b") part of a colour number.
  rt::Long uf_getrgb(rt::Long al_color, rt::String as_str);

  // --- values ---
  // The visibility expression of `as_visible` evaluated for the row.
  rt::String uf_getvisible(rt::Ref<rt::dw::DataWindow> adw, rt::Long ai_row, rt::String as_visible);
  rt::String uf_getvisible_report(rt::Ref<rt::dw::DataStore> ads, rt::Long ai_row, rt::String as_visible);
  // A computed field's expression evaluated for the row.
  rt::String uf_getcompute(rt::Ref<rt::dw::DataWindow> adw, rt::Long ai_row, rt::String as_columnname);
  rt::String uf_getcompute_report(rt::Ref<rt::dw::DataStore> ads, rt::Long ai_row, rt::String as_columnname);
  // The text a column or computed field shows in Word for the row.
  rt::String uf_getvalue(rt::Ref<rt::dw::DataWindow> adw, rt::Long ai_row, rt::String as_column_name);
  rt::String uf_getvalue_report(rt::Ref<rt::dw::DataStore> ads, rt::Long ai_row, rt::String as_column_name);
  // The cell as a value of its column's type; unset for no column.
  rt::Any uf_getvalue2(rt::Ref<rt::dw::DataWindow> adw, rt::Long ai_row, rt::String as_column_name);
  rt::Any uf_getvalue_report2(rt::Ref<rt::dw::DataStore> ads, rt::Long ai_row, rt::String as_column_name);

  // --- measuring ---
  // The height an object takes for the row, in the grid's units.
  rt::Decimal uf_get_columnheight(rt::Ref<rt::dw::DataWindow> adw, rt::Long ai_row, rt::String as_columnname,
                                  rt::String as_disptype);
  rt::Decimal uf_get_columnheight_report(rt::Ref<rt::dw::DataStore> ads, rt::Long ai_row,
                                         rt::String as_columnname, rt::String as_disptype);
  // The lines, at least 1, the object's text wraps into at its width.
  rt::Integer uf_linecount(rt::Ref<rt::dw::DataWindow> adw, rt::Long ai_row, rt::String as_columnname,
                           rt::String as_disptype);
  rt::Integer uf_linecount_report(rt::Ref<rt::dw::DataStore> ads, rt::Long ai_row, rt::String as_columnname,
                                  rt::String as_disptype);
  // Double-byte characters of the text's code-page 936 form.
  rt::Long uf_cncharnum(rt::String as_string);

  // --- bands ---
  void uf_bandsheight(rt::Ref<rt::dw::DataWindow> adw);
  void uf_bandsheight_report(rt::Ref<rt::dw::DataStore> ads);
  // How far below the page's band area the band starts for the row, in
  // the grid's units; the grid scrolls to the row, and for the detail and
  // the level-1 group bands Word's insertion point goes to the row's page.
  // -1 for a group band that prints nothing for the row.
  rt::Long uf_frontbandheight(rt::Ref<rt::dw::DataWindow> adw, rt::String as_band, rt::Long ai_row);
  rt::Long uf_frontbandheight_report(rt::Ref<rt::dw::DataStore> ads, rt::String as_band, rt::Long ai_row);

  // A grid object's property as the export reads it: the grid's answer, or
  // for a property the object holds no value for ("?") the value the grid
  // draws with (left alignment, no border, a 9-point regular font, black
  // text and pen, no background, a white brush).
  static std::string Attribute(rt::dw::DataWindowMembers& dw, std::string_view object, std::string_view property);
  // A Describe answer for an object's property, "?" taken as above.
  static std::string WithDefault(std::string answer, std::string_view property);

  struct Frame;
  struct Placement;
  class ExportScope;
  struct ObjectAttributes;

 private:
  // One band table: the page's or the nested report's.
  struct Bands {
    rt::Array<rt::String>& names;
    rt::Array<rt::Integer>& heights;
    rt::Integer& detail;
  };
  Bands PageBands() { return {is_band, ii_bandheight, ii_detailnum}; }
  Bands ReportBands() { return {is_band_dwc, ii_bandheight_dwc, ii_detailnum_dwc}; }
  static void FillBands(rt::dw::DataWindowMembers& dw, const Bands& bands);
  // Where `band` starts for `row` in the page's (paged) or the nested
  // report's band table; none when it prints nothing for the row. `flow`,
  // when given, keeps the print layout from one call to the next.
  std::optional<long> FrontBand(rt::dw::DataWindowMembers& dw, bool paged, const std::string& band, int64_t row,
                                FlowTable* flow);

  // What the grid and data store forms share (nvo_dwtoword_values.cpp).
  static std::string Visible(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& visible);
  static std::string Compute(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name);
  static rt::Any TypedValue(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name);
  static rt::String Value(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name);
  rt::Decimal ColumnHeight(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name,
                           const std::string& units);
  long LineCount(rt::dw::DataWindowMembers& dw, int64_t row, const std::string& name, const std::string& units);
  long Retrieve(rt::dw::DataWindowMembers& parent, rt::dw::DataStore& ads, const std::string& report, int64_t row);

  // The objects of a report and their places (nvo_dwtoword_walk.cpp).
  static void ListObjects(Frame& frame);
  void MeasureDetail(Frame& frame, const Bands& bands);
  // The object drawn for the row, unless its visibility hides it there.
  void DrawRow(Frame& frame, const std::string& name, int64_t row);
  // False when the object's band prints nothing for the row.
  bool Place(Frame& frame, const std::string& name, int64_t row, Placement* at);
  long PixelsOf(const Frame& frame, long length, const char* axis);
  // A vertical position in the report's units as pixels from the page's top.
  long TopPixels(const Frame& frame, const Placement& at, long y);

  // Word's insertion point to the page, unless it stands there.
  void GoToPage(long page);

  // The page export's phases (nvo_dwtoword_page.cpp).
  bool Connect(rt::Ref<rt::ole::OLEObject>& connection, std::string (*failure)(int result));
  static std::string NoOffice(int result);
  static void Release(rt::Ref<rt::ole::OLEObject>& connection);
  void SetUpDocument(rt::dw::DataWindow& dw, Frame& page);
  void WalkPage(rt::dw::DataWindow& dw, Frame& page);

  // One placement drawn (nvo_dwtoword_draw.cpp).
  void Draw(Frame& frame, const std::string& name, int64_t row, const Placement& at);
  void TextBox(Frame& frame, const std::string& name, const std::string& type, int64_t row, const Placement& at,
               const ObjectAttributes& a);
  void Picture(Frame& frame, const std::string& name, const Placement& at);
  void Line(Frame& frame, const std::string& name, const Placement& at, const std::string& back_color);
  void AutoShape(Frame& frame, const std::string& name, const std::string& type, const Placement& at);
  void Report(Frame& frame, const std::string& name, int64_t row, const Placement& at);
  // The selection's fill in the colour of `text`, or unfilled for transparent.
  void FillWith(std::string_view fill, const std::string& text);
  void LineColor(const std::string& text);
  void PenStyle(const std::string& pen_style);

  // Word through ole_object, each path walked afresh.
  rt::Any Word(std::string_view path);
  void WordSet(std::string_view path, const rt::Any& value);
  rt::Any WordCall(std::string_view path, std::vector<rt::Any> args = {});

  // The picture fallbacks (nvo_dwtoword_picture.cpp).
  void PictureDocument(rt::dw::DataWindowMembers& dw, rt::Ref<rt::ole::OLEObject>& connection, ExportScope& scope);
  void PictureAt(rt::dw::DataWindowMembers& dw, const rt::Decimal& left, const rt::Decimal& top);

  void Progress(double fraction);
  void CloseProgress();

  int depth_ = 0;           // nested reports being drawn
  int reports_ = 0;         // reports drawn for the current report of the grid
  int max_nested_reports_ = 10000;
  bool exporting_ = false;  // a page export is filling ole_object's document
  // The nested report in hand's corner in points, for its picture.
  rt::Decimal report_left_, report_top_;
};
