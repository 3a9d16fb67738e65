/*
 * Keeps the body as a flat list of blocks, paragraphs, tables and page breaks alike, and a
 * selection that indexes into it or into the shapes. A block's page is not stored but counted from
 * the breaks before it. The edits that add breaks or tables reshape the list first and then call
 * MoveTo, which ends any shape selection and refreshes the typing font. They leave a paragraph as
 * the last block, which GoToPage copies its format from.
 */
#include "ole/word/document_object.h"

#include <algorithm>

#include "ole/word/background_object.h"
#include "ole/word/page_setup_object.h"
#include "ole/word/range_object.h"
#include "ole/word/selection_object.h"
#include "ole/word/shape_object.h"
#include "ole/word/shapes_object.h"
#include "ole/word/table_object.h"
#include "ole/word/tables_object.h"
#include "ole/word/word_output.h"

namespace rt::ole::word {

namespace {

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

bool HoldsText(const Paragraph& p) {
  return std::any_of(p.runs.begin(), p.runs.end(), [](const Run& r) { return !r.text.empty(); });
}

Block ParagraphBlock(const Paragraph& format) {
  Block b;
  b.kind = Block::kParagraph;
  b.paragraph.alignment = format.alignment;
  b.paragraph.line_spacing_rule = format.line_spacing_rule;
  b.paragraph.line_spacing = format.line_spacing;
  return b;
}

}  // namespace

DocumentObject::DocumentObject()
    : page_setup_(std::make_unique<PageSetupObject>(*this)),
      background_(std::make_unique<BackgroundObject>(*this)),
      shapes_(std::make_unique<ShapesObject>(*this)),
      tables_(std::make_unique<TablesObject>(*this)),
      selection_(std::make_unique<SelectionObject>(*this)),
      range_(std::make_unique<RangeObject>(*this)) {
  // The default place is block 0, so the body needs a paragraph before anything types or moves.
  model_.body.push_back(ParagraphBlock(Paragraph()));
}

DocumentObject::~DocumentObject() = default;

// Gives a zero-based page: in paragraph, break, paragraph, block 0 is on page 0 and block 2 on
// page 1. A block past the end counts as the end.
int DocumentObject::PageOf(size_t block) const {
  const auto end = model_.body.begin() + static_cast<std::ptrdiff_t>(std::min(block, model_.body.size()));
  return static_cast<int>(std::count_if(model_.body.begin(), end, [](const Block& b) { return b.kind == Block::kPageBreak; }));
}

int DocumentObject::InsertionPage() const { return PageOf(place_.block) + 1; }

int DocumentObject::Pages() const { return PageOf(model_.body.size()) + 1; }

Font DocumentObject::FontBefore(const Paragraph& p) const { return p.runs.empty() ? Font() : p.runs.back().font; }

void DocumentObject::MoveTo(const Place& place) {
  place_ = place;
  // Must come before TypingParagraph(), which would otherwise answer with the shape's paragraph
  // and take the font from there.
  selected_shape_.reset();
  const Paragraph* p = TypingParagraph();
  font_ = p ? FontBefore(*p) : Font();
}

void DocumentObject::SelectShape(size_t index) {
  // The insertion point stays where it was, so shapes added now are still anchored to its page.
  selected_shape_ = index;
  const Shape& s = model_.shapes[index];
  font_ = s.paragraphs.empty() ? Font() : FontBefore(s.paragraphs.back());
}

// Adds a paragraph to an empty text box or cell, so the result is null only for other shapes. The
// pointer leads into the model's vectors and does not survive insertions there.
Paragraph* DocumentObject::TypingParagraph() {
  if (selected_shape_) {
    Shape& s = model_.shapes[*selected_shape_];
    if (s.kind != ShapeKind::kTextBox) return nullptr;
    if (s.paragraphs.empty()) s.paragraphs.emplace_back();
    return &s.paragraphs.back();
  }
  Block& b = model_.body[place_.block];
  if (place_.kind == Place::kCell) {
    Cell& cell = b.table.cells[static_cast<size_t>(place_.row)][static_cast<size_t>(place_.column)];
    if (cell.paragraphs.empty()) cell.paragraphs.emplace_back();
    return &cell.paragraphs.back();
  }
  return &b.paragraph;
}

std::vector<Paragraph*> DocumentObject::SelectedParagraphs() {
  std::vector<Paragraph*> out;
  if (selected_shape_) {
    for (Paragraph& p : model_.shapes[*selected_shape_].paragraphs) out.push_back(&p);
  } else {
    out.push_back(TypingParagraph());
  }
  return out;
}

void DocumentObject::InsertPageBreak() {
  const size_t at = place_.block + 1;
  const int page = PageOf(place_.block);
  Block page_break;
  page_break.kind = Block::kPageBreak;
  Block next = ParagraphBlock(model_.body[place_.block].paragraph);
  const auto pos = model_.body.begin() + static_cast<std::ptrdiff_t>(at);
  model_.body.insert(model_.body.insert(pos, std::move(page_break)) + 1, std::move(next));
  for (Shape& s : model_.shapes) {
    // Both numbers are zero-based: with the break put on page 0, a shape on page 1 moves to page
    // 2, while one on page 0 stays.
    if (s.page > page) ++s.page;
  }
  MoveTo(Place{Place::kBody, at + 1, 0, 0});
}

void DocumentObject::GoToPage(int page) {
  const int pages = Pages();
  // No shape lies past the last page: the breaks go at the end as they are.
  for (int i = pages; i < page; ++i) {
    Block page_break;
    page_break.kind = Block::kPageBreak;
    Block next = ParagraphBlock(model_.body.back().paragraph);
    model_.body.push_back(std::move(page_break));
    model_.body.push_back(std::move(next));
  }
  size_t block = 0;
  // Stops one past the break that starts the page: for page 2 of paragraph, break, paragraph it
  // ends at block 2. Page 1 or less gives block 0.
  for (int breaks = 0; breaks < page - 1; ++block) {
    if (model_.body[block].kind == Block::kPageBreak) ++breaks;
  }
  // AddTable may have put a table in place of the page's first paragraph, and then the place needs
  // a cell.
  if (model_.body[block].kind == Block::kTable) {
    MoveTo(Place{Place::kCell, block, 0, 0});
  } else {
    MoveTo(Place{Place::kBody, block, 0, 0});
  }
}

TableObject& DocumentObject::AddTable(size_t block, int rows, int columns) {
  Block table;
  table.kind = Block::kTable;
  table.table.rows = rows;
  table.table.columns = columns;
  table.table.cells.assign(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(columns), Cell{{Paragraph()}}));
  size_t at = block;
  if (HoldsText(model_.body[block].paragraph)) {
    ++at;
    model_.body.insert(model_.body.begin() + static_cast<std::ptrdiff_t>(at), std::move(table));
  } else {
    model_.body[at] = std::move(table);
  }
  // A body of one empty paragraph becomes table, paragraph, which leaves somewhere to type after
  // the table. The size test comes first so that nothing past the last block is read.
  if (at + 1 == model_.body.size() || model_.body[at + 1].kind != Block::kParagraph) {
    model_.body.insert(model_.body.begin() + static_cast<std::ptrdiff_t>(at + 1), ParagraphBlock(Paragraph()));
  }
  MoveTo(Place{Place::kCell, at, 0, 0});
  table_objects_.push_back(std::make_unique<TableObject>(*this, table_objects_.size() + 1));
  return *table_objects_.back();
}

ShapeObject& DocumentObject::AddShape(Shape shape) {
  shape.page = InsertionPage() - 1;
  shape.name = std::string(KindName(shape.kind)) + " " + std::to_string(++shape_number_);
  model_.shapes.push_back(std::move(shape));
  shape_objects_.push_back(std::make_unique<ShapeObject>(*this, model_.shapes.size() - 1));
  return *shape_objects_.back();
}

ShapeObject& DocumentObject::ShapeAt(size_t index) { return *shape_objects_[index]; }

void DocumentObject::SaveIfChanged() {
  if (saved()) return;
  // Taken before the write so that a change during it still counts as unsaved. A failed write
  // leaves the old number, and the next call tries again.
  const uint64_t revision = revision_;
  if (WordOutput::Get().Save(model_, file_)) saved_revision_ = revision;
}

std::span<const AutomationMember> DocumentObject::members() const {
  static const AutomationMember kMembers[] = {
      {"pagesetup", [](AutomationObject& o) { return ObjectValue(Self<DocumentObject>(o).page_setup()); }},
      {"background", [](AutomationObject& o) { return ObjectValue(Self<DocumentObject>(o).background()); }},
      {"shapes", [](AutomationObject& o) { return ObjectValue(Self<DocumentObject>(o).shapes()); }},
      {"tables", [](AutomationObject& o) { return ObjectValue(Self<DocumentObject>(o).tables()); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
