/*
 * Writes one floating shape at a time as a run with an anchored drawing, and remembers what the
 * package needs for it afterwards. Append checks a picture's bytes first, turns the shape's box
 * into EMUs, then writes the shared anchor and either a picture or a Word shape inside it. Ids,
 * names and media pile up in the writer, so one writer must serve a whole document. The media list
 * is complete only after the last Append.
 */
#include "ole/drawing_writer.h"

#include <cstring>

#include "ole/word_units.h"
#include "ole/wordml_paragraph.h"

namespace rt::ole::word {

namespace {

struct PictureType {
  const char* format;
  const char* content_type;
};

// The format names double as file extensions of the media parts, and a shape's picture_format must
// match one exactly.
constexpr PictureType kPictureTypes[] = {
    {"png", "image/png"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"}, {"bmp", "image/bmp"}, {"wmf", "image/x-wmf"},
};

bool StartsWith(const std::string& bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// Whether `bytes` begin as a file of `format` does.
bool HasSignature(std::string_view format, const std::string& bytes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of each signature. The plain metafile ones below contain
  // zero bytes, where an ordinary C string would end.
  if (format == "png") return StartsWith(bytes, "\x89PNG\r\n\x1a\n"sv);
  if (format == "jpeg") return StartsWith(bytes, "\xFF\xD8\xFF"sv);
  if (format == "gif") return StartsWith(bytes, "GIF87a"sv) || StartsWith(bytes, "GIF89a"sv);
  // Two letters alone are a weak signature, so a minimum length is asked for as well.
  if (format == "bmp") return StartsWith(bytes, "BM"sv) && bytes.size() > 26;
  // A placeable header, or a plain one in memory or on disk.
  return StartsWith(bytes, "\xD7\xCD\xC6\x9A"sv) || StartsWith(bytes, "\x01\x00\x09\x00"sv) ||
         StartsWith(bytes, "\x02\x00\x09\x00"sv);
}

// Returns a pointer into the static table, which stays valid, or null when the format is not
// listed or the bytes do not begin as that format does.
const PictureType* PictureTypeOf(const Shape& shape) {
  for (const PictureType& t : kPictureTypes) {
    if (shape.picture_format == t.format) return HasSignature(t.format, shape.picture) ? &t : nullptr;
  }
  return nullptr;
}

const char* KindName(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::kTextBox: return "Text Box";
    case ShapeKind::kLine: return "Line";
    case ShapeKind::kPicture: return "Picture";
    case ShapeKind::kRectangle: return "Rectangle";
    case ShapeKind::kRoundedRectangle: return "Rounded Rectangle";
    case ShapeKind::kOval: return "Oval";
  }
  return "Shape";
}

// Text boxes share the plain rectangle with kRectangle through the default case.
const char* Geometry(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::kLine: return "line";
    case ShapeKind::kRoundedRectangle: return "roundRect";
    case ShapeKind::kOval: return "ellipse";
    default: return "rect";
  }
}

// Any style without a case, 1 included, is drawn solid. Styles 10 and 11 share their presets with
// 2 and 3.
const char* PresetDash(int dash_style) {
  switch (dash_style) {
    case 2: return "sysDash";  // square dots
    case 3: return "sysDot";   // round dots, with round caps
    case 4: return "dash";
    case 5: return "dashDot";
    case 6: return "sysDashDotDot";
    case 7: return "lgDash";
    case 8: return "lgDashDot";
    case 9: return "lgDashDotDot";
    case 10: return "sysDash";
    case 11: return "sysDot";
    case 12: return "sysDashDot";
    default: return "solid";
  }
}

void AppendSolidFill(XmlBuilder& xml, int32_t color) {
  xml.Start("a:solidFill");
  xml.Empty("a:srgbClr", "val", HexColor(color));
  xml.End();
}

// An invisible line is written as an explicit noFill rather than left out, so that no default
// outline can apply.
void AppendLine(XmlBuilder& xml, const LineFormat& line) {
  xml.Start("a:ln");
  if (!line.visible) {
    xml.Empty("a:noFill");
    xml.End();
    return;
  }
  // There are 12700 EMUs to a point, so a weight of 1.5 becomes 19050. The attributes have to be
  // set before the first child element is started.
  xml.Attribute("w", ScaledPoints(line.weight, 12700, 0, 20116800));
  if (line.dash_style == 3) xml.Attribute("cap", "rnd");
  AppendSolidFill(xml, line.color);
  xml.Empty("a:prstDash", "val", PresetDash(line.dash_style));
  xml.End();
}

// The offset stays zero because the anchor already places the drawing on the page; only the size
// and the mirroring belong here.
void AppendTransform(XmlBuilder& xml, int64_t cx, int64_t cy, bool flip_h, bool flip_v) {
  xml.Start("a:xfrm");
  if (flip_h) xml.Attribute("flipH", "1");
  if (flip_v) xml.Attribute("flipV", "1");
  xml.Start("a:off");
  xml.Attribute("x", 0);
  xml.Attribute("y", 0);
  xml.End();
  xml.Start("a:ext");
  xml.Attribute("cx", cx);
  xml.Attribute("cy", cy);
  xml.End();
  xml.End();
}

void AppendPresetGeometry(XmlBuilder& xml, const char* preset) {
  xml.Start("a:prstGeom");
  xml.Attribute("prst", preset);
  xml.Empty("a:avLst");
  xml.End();
}

void AppendPageOffset(XmlBuilder& xml, const char* axis, int64_t emu) {
  xml.Start(axis);
  xml.Attribute("relativeFrom", "page");
  xml.Start("wp:posOffset");
  xml.Text(std::to_string(emu));
  xml.End();
  xml.End();
}

// The child elements follow the order the schema demands: cNvSpPr, spPr, the text box content,
// then bodyPr. Only text boxes carry text, but bodyPr is written for each kind, empty where there
// is no text.
void AppendShape(XmlBuilder& xml, const Shape& shape, int64_t cx, int64_t cy, bool flip_h, bool flip_v) {
  const bool text_box = shape.kind == ShapeKind::kTextBox;
  const bool line = shape.kind == ShapeKind::kLine;
  xml.Start("wps:wsp");
  xml.Start("wps:cNvSpPr");
  if (text_box) xml.Attribute("txBox", "1");
  xml.End();
  xml.Start("wps:spPr");
  AppendTransform(xml, cx, cy, flip_h, flip_v);
  AppendPresetGeometry(xml, Geometry(shape.kind));
  // A line has no inside, so its fill setting is ignored even when visible.
  if (line || !shape.fill.visible) {
    xml.Empty("a:noFill");
  } else {
    AppendSolidFill(xml, shape.fill.color);
  }
  AppendLine(xml, shape.line);
  xml.End();  // wps:spPr
  if (text_box) {
    xml.Start("wps:txbx");
    xml.Start("w:txbxContent");
    for (const Paragraph& p : shape.paragraphs) AppendParagraph(xml, p);
    // The content element must hold at least one block, so a text box without paragraphs gets an
    // empty one.
    if (shape.paragraphs.empty()) xml.Empty("w:p");
    xml.End();
    xml.End();
  }
  xml.Start("wps:bodyPr");
  if (text_box) {
    xml.Attribute("rot", 0);
    xml.Attribute("vert", "horz");
    xml.Attribute("wrap", "square");
    xml.Attribute("lIns", Emu(shape.margin_left, 0));
    xml.Attribute("tIns", Emu(shape.margin_top, 0));
    xml.Attribute("rIns", Emu(shape.margin_right, 0));
    xml.Attribute("bIns", Emu(shape.margin_bottom, 0));
    xml.Attribute("anchor", "t");
    xml.Attribute("anchorCtr", "0");
    // The box keeps the size the shape gives it, however much text it holds.
    xml.Empty("a:noAutofit");
  }
  xml.End();
  xml.End();  // wps:wsp
}

void AppendPicture(XmlBuilder& xml, const DrawingWriter::Media& media, int64_t id, std::string_view name, int64_t cx,
                   int64_t cy) {
  xml.Start("pic:pic");
  xml.Start("pic:nvPicPr");
  xml.Start("pic:cNvPr");
  xml.Attribute("id", id);
  xml.Attribute("name", name);
  xml.End();
  xml.Start("pic:cNvPicPr");
  xml.Empty("a:picLocks", "noChangeAspect", "1");
  xml.End();
  xml.End();
  xml.Start("pic:blipFill");
  // This id must reappear in the document's relationships, which are built from media() later.
  xml.Empty("a:blip", "r:embed", media.relationship_id);
  xml.Start("a:stretch");
  xml.Empty("a:fillRect");
  xml.End();
  xml.End();
  xml.Start("pic:spPr");
  AppendTransform(xml, cx, cy, false, false);
  AppendPresetGeometry(xml, "rect");
  xml.End();
  xml.End();
}

}  // namespace

// A taken name is replaced by kind and id, for example "Oval 3". Should an earlier shape already
// bear that as its own name, "Oval 3_2" is tried next, then "Oval 3_3". The result is recorded, so
// later shapes avoid it too.
std::string DrawingWriter::UniqueName(const Shape& shape, int64_t id) {
  std::string name = shape.name;
  if (name.empty() || names_.count(name)) {
    name = std::string(KindName(shape.kind)) + " " + std::to_string(id);
    for (int n = 2; names_.count(name); ++n) {
      name = std::string(KindName(shape.kind)) + " " + std::to_string(id) + "_" + std::to_string(n);
    }
  }
  names_.insert(name);
  return name;
}

bool DrawingWriter::Append(XmlBuilder& xml, const Shape& shape) {
  const PictureType* picture = nullptr;
  // This check comes before anything is written or counted, so a refused picture uses up no id,
  // name or relationship.
  if (shape.kind == ShapeKind::kPicture && !(picture = PictureTypeOf(shape))) return false;

  // A negative extent stands for the same box the other way round.
  double left = shape.left, top = shape.top, width = shape.width, height = shape.height;
  bool flip_h = shape.kind == ShapeKind::kLine && shape.flip_horizontal;
  bool flip_v = shape.kind == ShapeKind::kLine && shape.flip_vertical;
  // With left 100 and width -30 the box becomes left 70 and width 30. For a line the direction
  // matters, so its flip is inverted, and one that was already flipped ends up unflipped. Other
  // kinds are never flipped.
  if (width < 0) left += width, width = -width, flip_h = !flip_h && shape.kind == ShapeKind::kLine;
  if (height < 0) top += height, height = -height, flip_v = !flip_v && shape.kind == ShapeKind::kLine;
  const int64_t cx = Emu(width, 0), cy = Emu(height, 0);

  const int64_t id = next_id_++;
  const std::string name = UniqueName(shape, id);
  const bool wordprocessing_shape = !picture;

  xml.Start("w:r");
  // Word 2010 shapes are wrapped so that a reader without support for wps can skip them by the
  // Requires attribute. Pictures use the older markup and need no wrapper.
  if (wordprocessing_shape) {
    xml.Start("mc:AlternateContent");
    xml.Start("mc:Choice");
    xml.Attribute("Requires", "wps");
  }
  xml.Start("w:drawing");
  xml.Start("wp:anchor");
  for (const char* d : {"distT", "distB", "distL", "distR"}) xml.Attribute(d, 0);
  xml.Attribute("simplePos", "0");
  // The id also sets the stacking order, so a shape appended later lies above the earlier ones.
  xml.Attribute("relativeHeight", id);
  xml.Attribute("behindDoc", "0");
  xml.Attribute("locked", "0");
  xml.Attribute("layoutInCell", "1");
  xml.Attribute("allowOverlap", "1");
  xml.Start("wp:simplePos");
  xml.Attribute("x", 0);
  xml.Attribute("y", 0);
  xml.End();
  // Offsets are measured from the page's corner, not from the margins or the paragraph that holds
  // the anchor.
  AppendPageOffset(xml, "wp:positionH", Emu(left));
  AppendPageOffset(xml, "wp:positionV", Emu(top));
  xml.Start("wp:extent");
  xml.Attribute("cx", cx);
  xml.Attribute("cy", cy);
  xml.End();
  xml.Start("wp:effectExtent");
  for (const char* e : {"l", "t", "r", "b"}) xml.Attribute(e, 0);
  xml.End();
  xml.Empty("wp:wrapNone");
  xml.Start("wp:docPr");
  xml.Attribute("id", id);
  xml.Attribute("name", name);
  xml.End();
  xml.Start("wp:cNvGraphicFramePr");
  if (picture) xml.Empty("a:graphicFrameLocks", "noChangeAspect", "1");
  xml.End();
  xml.Start("a:graphic");
  xml.Start("a:graphicData");
  if (picture) {
    xml.Attribute("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
    // Images are numbered by the media list and not by the drawing id: a picture after two text
    // boxes is still image1.
    const int n = static_cast<int>(media_.size()) + 1;
    media_.push_back({"rId" + std::to_string(next_relationship_++),
                      "word/media/image" + std::to_string(n) + "." + picture->format, picture->format,
                      picture->content_type, &shape.picture});
    // The new entry is used at once, since a later push_back may move the vector's elements.
    AppendPicture(xml, media_.back(), id, name, cx, cy);
  } else {
    xml.Attribute("uri", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape");
    AppendShape(xml, shape, cx, cy, flip_h, flip_v);
  }
  xml.End();  // a:graphicData
  xml.End();  // a:graphic
  xml.End();  // wp:anchor
  xml.End();  // w:drawing
  // Closes mc:Choice and mc:AlternateContent, under the same condition that opened them.
  if (wordprocessing_shape) {
    xml.End();
    xml.End();
  }
  xml.End();  // w:r
  return true;
}

}  // namespace rt::ole::word
