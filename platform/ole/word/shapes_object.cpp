/*
 * Builds new shapes from script arguments and looks up existing ones. Each add function checks its
 * arguments, fills in a local Shape and passes it to Add, which moves it into the document and
 * answers the resulting object. A refused argument therefore leaves the document as it was, since
 * nothing is added before the last check.
 */
#include "ole/word/shapes_object.h"

#include <cmath>

#include "ole/picture_file.h"
#include "ole/word/shape_object.h"

namespace rt::ole::word {

namespace {

// Positions and sizes beyond this many points are refused.
constexpr double kMaxPoints = 100000;

double Position(const Any& a, std::string_view what) { return NumberArg(a, what, -kMaxPoints, kMaxPoints); }
// Unlike a position, a size may not be negative.
double Size(const Any& a, std::string_view what) { return NumberArg(a, what, 0, kMaxPoints); }

// left, top, width, height from args[first].
void Place(Shape& s, const std::vector<Any>& args, size_t first, std::string_view what) {
  s.left = Position(args[first], what);
  s.top = Position(args[first + 1], what);
  s.width = Size(args[first + 2], what);
  s.height = Size(args[first + 3], what);
}

Any Add(AutomationObject& o, Shape s) { return ObjectValue(Self<ShapesObject>(o).document().AddShape(std::move(s))); }

Any AddTextBox(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 5, 5, "addtextbox");
  WholeArg(args[0], "addtextbox orientation", 1, 1);
  Shape s;
  s.kind = ShapeKind::kTextBox;
  Place(s, args, 1, "addtextbox");
  // The box starts with one empty paragraph; the other kinds built here are passed on with no
  // paragraphs.
  s.paragraphs.emplace_back();
  return Add(o, std::move(s));
}

Any AddLine(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 4, 4, "addline");
  const double bx = Position(args[0], "addline"), by = Position(args[1], "addline");
  const double ex = Position(args[2], "addline"), ey = Position(args[3], "addline");
  Shape s;
  s.kind = ShapeKind::kLine;
  // The box is the smallest around both ends, and the flips keep the direction. A line from (100,
  // 50) to (40, 80) gets left 40, top 50, width 60 and height 30, flipped horizontally only.
  s.left = std::fmin(bx, ex);
  s.top = std::fmin(by, ey);
  s.width = std::fabs(ex - bx);
  s.height = std::fabs(ey - by);
  s.flip_horizontal = ex < bx;
  s.flip_vertical = ey < by;
  s.fill.visible = false;
  return Add(o, std::move(s));
}

Any AddPicture(AutomationObject& o, std::vector<Any>& args) {
  // Position and size come as whole pairs, so 4 or 6 arguments are refused.
  if (args.size() != 3 && args.size() != 5 && args.size() != 7) {
    Refuse("addpicture", std::to_string(args.size()) + " argument(s)");
  }
  const std::string file = TextArg(args[0], "addpicture file");
  // The answer is not used: a picture that is both linked and saved with the document is embedded
  // like any other.
  BoolArg(args[1], "addpicture link");
  if (!BoolArg(args[2], "addpicture savewithdocument")) Refuse("addpicture", "a picture not saved with the document is not kept");
  const PageSetup& setup = Self<ShapesObject>(o).document().model().setup;
  Shape s;
  s.kind = ShapeKind::kPicture;
  s.left = args.size() >= 5 ? Position(args[3], "addpicture") : setup.left_margin;
  s.top = args.size() >= 5 ? Position(args[4], "addpicture") : setup.top_margin;
  // Loaded before the size is settled, because the picture's natural width and height stand in
  // when fewer than seven arguments are given.
  std::optional<PictureFile> picture = LoadPicture(file);
  if (!picture) Refuse("addpicture", "no picture can be read from " + file);
  s.width = args.size() == 7 ? Size(args[5], "addpicture") : picture->width;
  s.height = args.size() == 7 ? Size(args[6], "addpicture") : picture->height;
  // Moves the bytes out rather than copying what may be a large file; the picture's own bytes must
  // not be used after this.
  s.picture = std::move(picture->bytes);
  s.picture_format = picture->format;
  s.line.visible = false;
  s.fill.visible = false;
  return Add(o, std::move(s));
}

Any AddAutoShape(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 5, 5, "addshape");
  Shape s;
  switch (WholeArg(args[0], "addshape type", 1, 9)) {
    case 1: s.kind = ShapeKind::kRectangle; break;
    case 5: s.kind = ShapeKind::kRoundedRectangle; break;
    case 9: s.kind = ShapeKind::kOval; break;
    // The range check above still lets through the numbers between the three drawn types, and
    // these end here.
    default: Refuse("addshape type", "only 1, 5 and 9 are drawn");
  }
  Place(s, args, 1, "addshape");
  return Add(o, std::move(s));
}

}  // namespace

std::span<const AutomationMember> ShapesObject::members() const {
  static const AutomationMember kMembers[] = {
      {"addtextbox", nullptr, nullptr, &AddTextBox},
      {"addline", nullptr, nullptr, &AddLine},
      {"addpicture", nullptr, nullptr, &AddPicture},
      {"addshape", nullptr, nullptr, &AddAutoShape},
      {"count", [](AutomationObject& o) -> Any {
         return Long(static_cast<int32_t>(Self<ShapesObject>(o).document().model().shapes.size()));
       }},
      {"item", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) -> Any {
         CheckCount(args, 1, 1, "item");
         DocumentObject& doc = Self<ShapesObject>(o).document();
         const int32_t n = WholeArg(args[0], "item", 1, static_cast<int32_t>(doc.model().shapes.size()));
         // Scripts count from 1 and the model from 0, so item(1) is shapes[0].
         return ObjectValue(doc.ShapeAt(static_cast<size_t>(n - 1)));
       }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
