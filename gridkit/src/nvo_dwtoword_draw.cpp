// One placement of a report object drawn in Word: a text box for texts,
// columns and computed fields, a picture for a bitmap, a line, an
// AutoShape for an ellipse or a rectangle, a nested report for a report
// object. The grid's page export and the nested-report export draw alike;
// where they differ the code says so. Each member path is walked afresh
// from ole_object, and every setting after a shape's "select" goes
// through Word's selection.
#include <cstdlib>
#include <optional>

#include "core/convert.h"
#include "core/names.h"
#include "core/runtime.h"
#include "dw/paint/grid_colors.h"
#include "nvo_dwtoword_frame.h"
#include "win32/files.h"

using rt::Any;
using rt::Boolean;
using rt::Decimal;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

const Decimal kNineTenths = *Decimal::Parse("0.9");  // 0.8 + 0.1
const Decimal kEightTenths = *Decimal::Parse("0.8");

Any Dec(const Decimal& d) { return Any(d); }

// The runtime's conversion of a decimal to an integer.
Integer WholeInteger(const Decimal& d) { return Integer(static_cast<int16_t>(d.RoundToInt64())); }

}  // namespace

// The object's attributes every placement reads, whatever it draws.
struct nvo_dwtoword::ObjectAttributes {
  std::string alignment, border, bold, face, italic, underline, height, back_color, color;
};

namespace {

nvo_dwtoword::ObjectAttributes ReadAttributes(nvo_dwtoword::Frame& f, const std::string& name) {
  nvo_dwtoword::ObjectAttributes a;
  a.alignment = f.Attribute(name, ".Alignment");
  a.border = f.Attribute(name, ".Border");
  a.bold = f.Attribute(name, ".Font.Weight");
  a.face = f.Attribute(name, ".Font.Face");
  a.italic = f.Attribute(name, ".Font.Italic");
  a.underline = f.Attribute(name, ".Font.Underline");
  a.height = f.Attribute(name, ".Font.Height");
  a.back_color = f.Attribute(name, ".Background.Color");
  a.color = f.Attribute(name, ".Color");
  return a;
}

}  // namespace

void nvo_dwtoword::FillWith(std::string_view fill, const std::string& text) {
  const std::optional<int32_t> color = ColorOf(text);
  if (!color) {
    WordSet(std::string(fill) + ".visible", Any(Boolean(false)));
  } else {
    WordSet(std::string(fill) + ".forecolor.rgb", Any(Long(*color)));
  }
}

void nvo_dwtoword::LineColor(const std::string& text) {
  if (const std::optional<int32_t> color = ColorOf(text)) {
    WordSet("selection.shaperange.line.forecolor.rgb", Any(Long(*color)));
  } else {
    WordSet("selection.shaperange.line.visible", Any(Boolean(false)));
  }
}

// Dash, dot and their mixtures dash; solid solid; no pen hidden; any other
// style as Word draws a new line.
void nvo_dwtoword::PenStyle(const std::string& pen_style) {
  const long style = TextToLong(pen_style);
  if (style > 0 && style < 5) {
    WordSet("selection.shaperange.line.dashstyle", Any(Long(4)));
  } else if (style == 0) {
    WordSet("selection.shaperange.line.dashstyle", Any(Long(1)));
  } else if (style == 5) {
    WordSet("selection.shaperange.line.visible", Any(Boolean(false)));
  }
}

void nvo_dwtoword::Draw(Frame& frame, const std::string& name, int64_t row, const Placement& at) {
  const ObjectAttributes attributes = ReadAttributes(frame, name);
  const std::string type = LowerTrim(Property(frame.dw, name, ".Type"));
  if (IsTextual(type)) {
    TextBox(frame, name, type, row, at, attributes);
  } else if (type == "bitmap") {
    Picture(frame, name, at);
  } else if (type == "line") {
    Line(frame, name, at, attributes.back_color);
  } else if (type == "ellipse" || type == "rectangle" || type == "roundrectangle") {
    AutoShape(frame, name, type, at);
  } else if (type == "report") {
    Report(frame, name, row, at);
  }
}

void nvo_dwtoword::TextBox(Frame& frame, const std::string& name, const std::string& type, int64_t row,
                           const Placement& at, const ObjectAttributes& a) {
  rt::dw::DataWindowMembers& dw = frame.dw;
  const String text = type == "text" ? String(Property(dw, name, ".Text")) : Value(dw, row, name);

  WordCall("activedocument.shapes.addtextbox", {Any(Long(1)), Dec(at.x), Dec(at.y), Dec(at.width), Dec(at.height)})
      .object()
      ->Call("select");
  WordSet("selection.shaperange.line.weight", Any(Long(0)));
  WordSet("selection.paragraphformat.alignment", Any(Long(a.alignment == "0" ? 0 : a.alignment == "1" ? 2 : 1)));
  if (a.border == "0" || a.border == "4") WordSet("selection.shaperange.line.visible", Any(Boolean(false)));
  if (a.border == "4") {
    const Decimal bottom = at.y + at.height;
    WordCall("activedocument.shapes.addline", {Dec(at.x), Dec(bottom), Dec(at.x + at.width), Dec(bottom)});
  }

  WordSet("selection.font.bold", Any(Boolean(a.bold == "700")));
  WordSet("selection.font.name", Any(String(a.face)));
  WordSet("selection.font.italic", Any(Boolean(a.italic == "1")));
  WordSet("selection.font.underline", Any(Boolean(a.underline == "1")));
  // A height in points is negative; the box takes it one point larger.
  int64_t height = rt::ToInteger(String(a.height)).value();
  if (height < 0) height = std::abs(height) + 1;
  // The page export scales its sizes by 0.9 (0.8 + 0.1); the nested
  // reports keep the grown height as the size.
  const int64_t size = frame.nested ? height : (Decimal(height) * kNineTenths).RoundToInt64();
  WordSet("selection.font.size", Any(Integer(static_cast<int16_t>(size))));
  WordSet("selection.paragraphformat.linespacingrule", Any(Long(4)));
  const int64_t spacing = (Decimal(height) * kEightTenths).RoundToInt64() + 2;
  WordSet("selection.paragraphformat.linespacing", Any(Long(static_cast<int32_t>(spacing))));

  FillWith("selection.shaperange.fill", a.back_color);
  WordSet("selection.font.color", Any(Long(ColorOf(a.color).value_or(0))));
  if (!text.IsNull()) WordCall("selection.typetext", {Any(text)});
  for (const char* margin : {"marginleft", "marginright", "margintop", "marginbottom"}) {
    WordSet(std::string("selection.shaperange.textframe.") + margin, Any(Long(0)));
  }
}

void nvo_dwtoword::Picture(Frame& frame, const std::string& name, const Placement& at) {
  const std::string file = Property(frame.dw, name, ".Filename");
  if (!rt::FileExists(String(file)).value()) return;
  WordCall("activedocument.shapes.addpicture", {Any(String(file)), Any(Boolean(false)), Any(Boolean(true)), Dec(at.x),
                                                Dec(at.y), Dec(at.width), Dec(at.height)});
}

void nvo_dwtoword::Line(Frame& frame, const std::string& name, const Placement& at, const std::string& back_color) {
  const auto x = [&](const char* p) {
    return Decimal(PixelsOf(frame, TextToLong(Property(frame.dw, name, p)) + frame.offset_x, "X") + frame.left_px) *
           kPointsPerPixel;
  };
  const auto y = [&](const char* p) {
    return Decimal(TopPixels(frame, at, TextToLong(Property(frame.dw, name, p)))) * kPointsPerPixel;
  };
  const Decimal x1 = x(".X1");
  const Decimal x2 = x(".X2");
  const Decimal y1 = y(".Y1");
  const Decimal y2 = y(".Y2");
  const std::string pen_color = frame.Attribute(name, ".Pen.Color");
  const std::string pen_style = frame.Attribute(name, ".Pen.Style");
  WordCall("activedocument.shapes.addline", {Dec(x1), Dec(y1), Dec(x2), Dec(y2)}).object()->Call("select");
  LineColor(pen_color);
  FillWith("selection.shaperange.fill", back_color);
  PenStyle(pen_style);
}

void nvo_dwtoword::AutoShape(Frame& frame, const std::string& name, const std::string& type, const Placement& at) {
  const std::string brush = frame.Attribute(name, ".Brush.Color");
  const std::string pen_color = frame.Attribute(name, ".Pen.Color");
  const std::string pen_style = frame.Attribute(name, ".Pen.Style");
  const long kind = type == "ellipse" ? 9 : type == "rectangle" ? 1 : 5;
  WordCall("activedocument.shapes.addshape", {Any(Long(kind)), Dec(at.x), Dec(at.y), Dec(at.width), Dec(at.height)})
      .object()
      ->Call("select");
  FillWith("selection.shaperange.fill", brush);
  LineColor(pen_color);
  PenStyle(pen_style);
}

// The report object's rows for this row, drawn at its corner in pixels.
void nvo_dwtoword::Report(Frame& frame, const std::string& name, int64_t row, const Placement& at) {
  if (depth_ >= kMaxReportDepth || (depth_ > 0 && reports_ >= max_nested_reports_)) return;
  rt::dw::DataStore& child = *frame.children;
  child.SetDataObject(String(Property(frame.dw, name, ".DataObject")));
  Retrieve(frame.dw, child, name, row);
  const Integer left = WholeInteger(at.x / kPointsPerPixel);
  const Integer top = WholeInteger(at.y / kPointsPerPixel);
  if (!frame.nested) {
    uf_export_report(frame.children, left, top);
    return;
  }
  // The nested reports share one band table: a report inside a report
  // leaves its parent's as it found it.
  const rt::Array<String> bands = is_band_dwc;
  const rt::Array<Integer> heights = ii_bandheight_dwc;
  const Integer detail = ii_detailnum_dwc;
  const Long end = ii_end_dwc;
  struct Restore {
    nvo_dwtoword& self;
    const rt::Array<String>& bands;
    const rt::Array<Integer>& heights;
    Integer detail;
    Long end;
    ~Restore() {
      self.is_band_dwc = bands;
      self.ii_bandheight_dwc = heights;
      self.ii_detailnum_dwc = detail;
      self.ii_end_dwc = end;
    }
  } restore{*this, bands, heights, detail, end};
  uf_export_report(frame.children, left, top);
}
