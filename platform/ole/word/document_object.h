// A document of the word processor server: the model (word_document.h)
// and the selection that stands in it, with the automation objects that
// reach them. The document owns those objects; they live as long as it.
//
// The selection is an insertion point or, after a shape's "select", that
// shape. The insertion point stands at the end of a body paragraph or of a
// table cell's text; a shape is anchored to the page it is on, counted by
// the page breaks before it. Going to a page past the last appends page
// breaks at the end of the body until that page exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "ole/automation_object.h"
#include "ole/word_document.h"

namespace rt::ole::word {

class PageSetupObject;
class BackgroundObject;
class ShapesObject;
class ShapeObject;
class TablesObject;
class TableObject;
class SelectionObject;
class RangeObject;

inline constexpr int kMaxPages = 32767;

// Where the insertion point stands.
struct Place {
  enum Kind { kBody, kCell } kind = kBody;
  size_t block = 0;  // the body paragraph, or the table's block
  int row = 0, column = 0;
};

class DocumentObject : public AutomationObject {
 public:
  DocumentObject();
  ~DocumentObject() override;
  DocumentObject(const DocumentObject&) = delete;
  DocumentObject& operator=(const DocumentObject&) = delete;
  const char* kind() const override { return "document"; }

  Document& model() { return model_; }
  const Document& model() const { return model_; }

  // --- the selection ---
  const Place& place() const { return place_; }
  std::optional<size_t> selected_shape() const { return selected_shape_; }
  // The font typed text takes.
  Font& font() { return font_; }
  // 1-based.
  int InsertionPage() const;
  int Pages() const;
  // The insertion point moves (the shape selection ends); the font becomes
  // the one of the text before it.
  void MoveTo(const Place& place);
  void SelectShape(size_t index);
  // Where typed text goes: the selected text box's last paragraph, the
  // cell's, or the body paragraph; nullptr for another selected shape.
  Paragraph* TypingParagraph();
  // The paragraphs a paragraph format applies to.
  std::vector<Paragraph*> SelectedParagraphs();
  // A page break after the insertion paragraph; the insertion point goes
  // to the new paragraph after it and shapes of later pages move one on.
  void InsertPageBreak();
  void GoToPage(int page);
  // A table of empty cells at a body paragraph (in its place when it holds
  // no text, else after it), the insertion point into its first cell.
  TableObject& AddTable(size_t block, int rows, int columns);

  // --- shapes ---
  // Adds a shape anchored to the insertion point's page, named uniquely.
  ShapeObject& AddShape(Shape shape);
  ShapeObject& ShapeAt(size_t index);
  int32_t TableCount() const { return static_cast<int32_t>(table_objects_.size()); }
  TableObject& TableAt(size_t index) { return *table_objects_[index]; }

  // --- saving ---
  void Touch() { ++revision_; }
  bool saved() const { return saved_revision_ == revision_; }
  // Writes the document when changed since it was last written.
  void SaveIfChanged();
  const std::filesystem::path& file() const { return file_; }

  PageSetupObject& page_setup() { return *page_setup_; }
  BackgroundObject& background() { return *background_; }
  ShapesObject& shapes() { return *shapes_; }
  TablesObject& tables() { return *tables_; }
  SelectionObject& selection() { return *selection_; }
  RangeObject& range() { return *range_; }

 protected:
  std::span<const AutomationMember> members() const override;
  void Changed() override { Touch(); }

 private:
  int PageOf(size_t block) const;
  Font FontBefore(const Paragraph& p) const;

  Document model_;
  Place place_;
  std::optional<size_t> selected_shape_;
  Font font_;
  uint64_t revision_ = 1, saved_revision_ = 0;
  std::filesystem::path file_;
  int shape_number_ = 0;
  std::unique_ptr<PageSetupObject> page_setup_;
  std::unique_ptr<BackgroundObject> background_;
  std::unique_ptr<ShapesObject> shapes_;
  std::unique_ptr<TablesObject> tables_;
  std::unique_ptr<SelectionObject> selection_;
  std::unique_ptr<RangeObject> range_;
  std::vector<std::unique_ptr<ShapeObject>> shape_objects_;
  std::vector<std::unique_ptr<TableObject>> table_objects_;
};

}  // namespace rt::ole::word
