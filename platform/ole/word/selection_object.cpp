/*
 * Turns script calls on a document's selection into edits of the document model. Typing and
 * deleting work at the end of the paragraph the document names for typing, while cell moves and
 * page jumps hand the document a new place. No insertion point is kept here: each call reaches the
 * document through Doc and finds its current state there. Reading the range or jumping to a page
 * retakes the document's one range object, so a range the script already holds moves too.
 */
#include "ole/word/selection_object.h"

#include <algorithm>

#include "ole/word/range_object.h"
#include "ole/word/shape_object.h"
#include "ole/word/typed_text.h"

namespace rt::ole::word {

namespace {

DocumentObject& Doc(AutomationObject& o) { return Self<SelectionObject>(o).document(); }

bool SameFont(const Font& a, const Font& b) {
  return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline && a.color == b.color;
}

// Gives the paragraph to edit, or refuses in the caller's name when the document has none, so
// callers can use the reference unchecked.
Paragraph& Typing(DocumentObject& doc, std::string_view what) {
  Paragraph* p = doc.TypingParagraph();
  if (!p) Refuse(what, "the selected shape holds no text");
  return *p;
}

Any TypeText(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 1, 1, "typetext");
  const std::string text = PlainText(TextArg(args[0], "typetext"), true);
  DocumentObject& doc = Doc(o);
  Paragraph& p = Typing(doc, "typetext");
  // Tested only after Typing, so that even an empty text is refused when the selected shape holds
  // none.
  if (text.empty()) return Any();
  // Text in an unchanged font joins the last run; any difference in font starts a new one, so
  // typing "a" and then "b" in the same font leaves a single run "ab".
  if (!p.runs.empty() && SameFont(p.runs.back().font, doc.font())) {
    p.runs.back().text += text;
  } else {
    p.runs.push_back(Run{text, doc.font()});
  }
  return Any();
}

// Removes the character before the insertion point; nothing at the start.
Any TypeBackspace(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 0, 0, "typebackspace");
  Paragraph& p = Typing(Doc(o), "typebackspace");
  while (!p.runs.empty() && p.runs.back().text.empty()) p.runs.pop_back();
  // The loop above has dropped empty runs from the end, so the last run left has at least one byte
  // and size() - 1 cannot wrap.
  if (p.runs.empty()) return Any();
  std::string& t = p.runs.back().text;
  // Steps back over UTF-8 continuation bytes to the character's first byte. For "aé" (61 C3 A9) n
  // goes from 2 to 1, and the erase leaves "a".
  size_t n = t.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  t.erase(n);
  if (t.empty()) p.runs.pop_back();
  return Any();
}

Any InsertBreak(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 0, 1, "insertbreak");
  if (!args.empty()) WholeArg(args[0], "insertbreak type", 1, 1);
  DocumentObject& doc = Doc(o);
  if (doc.place().kind != Place::kBody) Refuse("insertbreak", "no page break inside a table");
  doc.InsertPageBreak();
  return Any();
}

Any GoTo(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 3, 3, "goto");
  WholeArg(args[0], "goto what", 1, 1);
  WholeArg(args[1], "goto which", 1, 1);
  DocumentObject& doc = Doc(o);
  doc.GoToPage(WholeArg(args[2], "goto count", 1, kMaxPages));
  // Taken after the jump, so that the range handed back stands at the new place.
  doc.range().Take();
  return ObjectValue(doc.range());
}

// Moves `direction` cells, row by row, within the table; the number moved.
Any MoveCells(AutomationObject& o, std::vector<Any>& args, int direction, std::string_view what) {
  CheckCount(args, 1, 2, what);
  WholeArg(args[0], what, 12, 12);
  const int32_t count = args.size() > 1 ? WholeArg(args[1], what, 0, kMaxPages * 63) : 1;
  DocumentObject& doc = Doc(o);
  Place place = doc.place();
  if (place.kind != Place::kCell) return Long(0);
  const Table& table = doc.model().body[place.block].table;
  const int64_t last = int64_t{table.rows} * table.columns - 1;
  const int64_t from = int64_t{place.row} * table.columns + place.column;
  // Cells are numbered row by row and the target is held within the table. With 2 rows of 3
  // columns, moving right 2 from row 0, column 2 goes from 2 to 4, which is row 1, column 1;
  // moving left 5 stops at cell 0 and answers 2.
  const int64_t to = std::clamp<int64_t>(from + int64_t{direction} * count, 0, last);
  place.row = static_cast<int>(to / table.columns);
  place.column = static_cast<int>(to % table.columns);
  doc.MoveTo(place);
  return Long(static_cast<int32_t>(to > from ? to - from : from - to));
}

}  // namespace

SelectionObject::SelectionObject(DocumentObject& doc) : DocumentPart(doc), paragraph_format_(doc), font_(doc) {}

std::span<const AutomationMember> SelectionObject::members() const {
  static const AutomationMember kMembers[] = {
      {"shaperange",
       [](AutomationObject& o) {
         DocumentObject& doc = Doc(o);
         if (!doc.selected_shape()) throw RuntimeError(ErrorCode::kBadPropertyAccess, "selection.shaperange: no shape is selected");
         return ObjectValue(doc.ShapeAt(*doc.selected_shape()));
       }},
      {"paragraphformat", [](AutomationObject& o) { return ObjectValue(Self<SelectionObject>(o).paragraph_format()); }},
      {"font", [](AutomationObject& o) { return ObjectValue(Self<SelectionObject>(o).font()); }},
      {"range",
       [](AutomationObject& o) {
         Doc(o).range().Take();
         return ObjectValue(Doc(o).range());
       }},
      {"typetext", nullptr, nullptr, &TypeText},
      {"typebackspace", nullptr, nullptr, &TypeBackspace},
      {"insertbreak", nullptr, nullptr, &InsertBreak},
      {"goto", nullptr, nullptr, &GoTo},
      {"moveright", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) { return MoveCells(o, args, 1, "moveright"); }},
      {"moveleft", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) { return MoveCells(o, args, -1, "moveleft"); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
