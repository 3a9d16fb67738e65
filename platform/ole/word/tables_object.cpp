/*
 * Adds tables to the document and finds them again by number. A new table needs a range taken
 * earlier from the same document, and that range's block index tells the document where the table
 * goes. All checks come before the document is changed.
 */
#include "ole/word/tables_object.h"

#include "ole/word/range_object.h"
#include "ole/word/table_object.h"

namespace rt::ole::word {

namespace {

// Word's widest table; and a bound on the cells of one table.
constexpr int32_t kMaxColumns = 63, kMaxRows = 32767;
constexpr int64_t kMaxCells = 250000;

Any AddTable(AutomationObject& o, std::vector<Any>& args) {
  CheckCount(args, 3, 3, "tables.add");
  DocumentObject& doc = Self<TablesObject>(o).document();
  const RangeObject& range = ObjectArg<RangeObject>(args[0], "tables.add range");
  // A place is only a position within its own document, so a range from another one would point at
  // an unrelated block.
  if (&range.document() != &doc) Refuse("tables.add range", "a range of another document");
  const int32_t rows = WholeArg(args[1], "tables.add rows", 1, kMaxRows);
  const int32_t columns = WholeArg(args[2], "tables.add columns", 1, kMaxColumns);
  // Multiplied in 64 bits. With 32767 rows, 7 columns make 229369 cells and pass, while 8 make
  // 262136 and are refused.
  if (int64_t{rows} * columns > kMaxCells) Refuse("tables.add", "too many cells");
  const Place& place = range.place();
  // The body may have changed since the range was taken, so the block must still exist and still
  // be a paragraph. The bound is tested before the body is indexed.
  if (range.on_shape() || place.kind != Place::kBody || place.block >= doc.model().body.size() ||
      doc.model().body[place.block].kind != Block::kParagraph) {
    Refuse("tables.add range", "a table goes only at an insertion point in the body");
  }
  return ObjectValue(doc.AddTable(place.block, rows, columns));
}

}  // namespace

std::span<const AutomationMember> TablesObject::members() const {
  static const AutomationMember kMembers[] = {
      {"add", nullptr, nullptr, &AddTable},
      {"count", [](AutomationObject& o) -> Any { return Long(Self<TablesObject>(o).document().TableCount()); }},
      {"item", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) -> Any {
         CheckCount(args, 1, 1, "item");
         DocumentObject& doc = Self<TablesObject>(o).document();
         const int32_t n = WholeArg(args[0], "item", 1, doc.TableCount());
         return ObjectValue(doc.TableAt(static_cast<size_t>(n - 1)));
       }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
