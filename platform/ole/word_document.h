// The word processor's document model: what the automation server builds
// and the .docx writer saves. Lengths are points, colours the runtime's
// colour numbers (red + 256 * green + 65536 * blue), texts UTF-8.
//
// The body is a flow of paragraphs, page breaks and tables; floating
// shapes are anchored to a page (0-based) at positions relative to the
// page's top left corner.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt::ole::word {

struct Font {
  std::string name = "宋体";
  double size = 10.5;
  bool bold = false;
  bool italic = false;
  int underline = 0;  // 0 none, 1 single (the automation's codes)
  int32_t color = 0;
};

struct Run {
  std::string text;  // line breaks kept as "\n"
  Font font;
};

struct Paragraph {
  std::vector<Run> runs;
  int alignment = 0;          // 0 left, 1 centre, 2 right, 3 justified
  int line_spacing_rule = 0;  // 0 single, 1 one and a half, 2 double, 3 at least, 4 exactly, 5 multiple
  double line_spacing = 12;   // points, for the rules that take a length
};

struct Cell {
  std::vector<Paragraph> paragraphs;  // at least one
};

struct Table {
  int rows = 0, columns = 0;
  std::vector<std::vector<Cell>> cells;  // [row][column]
};

struct Block {
  enum Kind { kParagraph, kPageBreak, kTable } kind = kParagraph;
  Paragraph paragraph;
  Table table;
};

struct LineFormat {
  bool visible = true;
  double weight = 0.75;
  int32_t color = 0;
  int dash_style = 1;  // the automation's dash codes: 1 solid, 2 square dot, 3 round dot, 4 dash, 5 dash dot, ...
};

struct FillFormat {
  bool visible = true;
  int32_t color = 0xFFFFFF;
};

enum class ShapeKind { kTextBox, kLine, kPicture, kRectangle, kRoundedRectangle, kOval };

struct Shape {
  ShapeKind kind = ShapeKind::kTextBox;
  std::string name;  // unique in the document
  int page = 0;
  double left = 0, top = 0, width = 0, height = 0;
  // A line from (left, top) to (left + width, top + height) unless flipped:
  // lines keep their direction.
  bool flip_horizontal = false, flip_vertical = false;
  LineFormat line;
  FillFormat fill;
  // Text boxes: the inner margins and the text.
  double margin_left = 7.2, margin_right = 7.2, margin_top = 3.6, margin_bottom = 3.6;
  std::vector<Paragraph> paragraphs;
  // Pictures: the file's bytes and its format ("png", "jpeg", "gif", "bmp", "wmf").
  std::string picture;
  std::string picture_format;
};

struct PageSetup {
  double page_width = 595.3, page_height = 841.9;
  double top_margin = 72, bottom_margin = 72, left_margin = 90, right_margin = 90;
};

struct Document {
  PageSetup setup;
  FillFormat background{false, 0xFFFFFF};
  std::vector<Block> body;  // starts with one empty paragraph
  std::vector<Shape> shapes;
};

// Writes `doc` as a .docx package beside `file` and renames it there, so a
// failed write leaves no partial file. False on any failure.
bool WriteDocx(const Document& doc, const std::filesystem::path& file);

}  // namespace rt::ole::word
