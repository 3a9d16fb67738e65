/*
 * Prepares a grid's primary rows for Excel writers. The constructor settles what holds for a whole
 * column: cleaned heading, width in pixels and, for dates and times, an Excel format code that
 * Translate derives from the display format through FormatCode. Cell then converts one item at a
 * time to a number, a day serial or a text. Texts pass through CleanText, which may return a view
 * into the caller's scratch string, so such a view lasts only until that string is used again.
 */
#include "dw/save/excel_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/datetime.h"
#include "core/names.h"
#include "core/strings.h"
#include "dw/data/item_text.h"
#include "dw/engine.h"
#include "dw/layout/units.h"
#include "dw/save/column_headings.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

namespace {

constexpr size_t kMaxFormatBytes = 255;  // Excel's longest number format
constexpr double kDay = static_cast<double>(kMicrosecondsPerDay);

// Day serials (from 0001-01-01) of Excel's day 0 and of its first day that
// comes after the 1900 leap-year slip.
const int32_t kExcelEpoch = Date(1899, 12, 30).Serial();
// This day has serial 61. Excel counts a 29 February 1900 that never existed, so its serials agree
// with the calendar only from here on.
const int32_t kFirstShownDay = Date(1900, 3, 1).Serial();

bool IsDateKind(ColumnKind kind) {
  return kind == ColumnKind::kDate || kind == ColumnKind::kDateTime || kind == ColumnKind::kTimestamp ||
         kind == ColumnKind::kTime;
}

const char* DefaultDateFormat(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::kDate: return "yyyy-mm-dd";
    case ColumnKind::kTime: return "hh:mm:ss";
    default: return "yyyy-mm-dd hh:mm:ss";
  }
}

// Builds an Excel format code: literals quoted, except the characters
// Excel shows as they are.
class FormatCode {
 public:
  void Literal(std::string_view text) {
    for (const char c : text) {
      // A quote cannot stand inside a quoted literal, so the pending one is closed and the quote
      // goes out with a backslash.
      if (c == '"') {
        Flush();
        out_ += "\\\"";
      } else if (std::string_view(" -/:.,()").find(c) != std::string_view::npos) {
        Flush();
        out_ += c;
      } else {
        quoted_ += c;
      }
    }
  }
  void Code(std::string_view code) {
    Flush();
    out_ += code;
    // Only a real date or time code sets this; a format made of literals alone is refused by Take.
    dated_ = true;
  }
  // Pending quoted text would come between the point and the digits, hence the test of quoted_ as
  // well.
  bool AfterPoint() const { return quoted_.empty() && !out_.empty() && out_.back() == '.'; }
  void Digits(size_t n) { out_.append(n, '0'); }
  std::string Take() {
    Flush();
    // An empty result makes the ExcelSheet constructor fall back to the default format of the
    // column's kind.
    return dated_ && out_.size() <= kMaxFormatBytes ? out_ : std::string();
  }

 private:
  // Neighbouring literal characters gather in quoted_ and share one pair of quotes, so everything
  // written straight to out_ must flush first to keep the order.
  void Flush() {
    if (quoted_.empty()) return;
    out_ += '"' + quoted_ + '"';
    quoted_.clear();
  }
  std::string out_;
  std::string quoted_;
  bool dated_ = false;
};

// One section of a display format into `code`; the named formats are
// spelled out when `expand`.
void Translate(std::string_view f, bool expand, FormatCode& code) {
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    // Only the first section is used; the ones after a semicolon are dropped.
    if (c == ';') return;
    if (c == '"') {
      const size_t end = f.find('"', i + 1);
      // A quote that is never closed takes the rest of the format as literal text.
      code.Literal(f.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
      i = end == std::string_view::npos ? f.size() : end + 1;
      continue;
    }
    if (c == '\\' && i + 1 < f.size()) {
      const size_t len = Utf8CharLength(f, i + 1);
      code.Literal(f.substr(i + 1, len));
      i += 1 + len;
      continue;
    }
    if (c == '[') {
      const size_t end = f.find(']', i);
      // Without a closing bracket the "[" falls through and becomes a literal.
      if (end != std::string_view::npos) {
        const std::string name = ToLowerAscii(f.substr(i + 1, end - i - 1));
        const char* expansion = name == "shortdate" ? "yyyy-mm-dd"
                                : name == "longdate" ? "yyyy\"年\"m\"月\"d\"日\""
                                : name == "time"     ? "hh:mm:ss"
                                                     : nullptr;
        // The expansion runs through this same function with `expand` off, which rules out further
        // nesting.
        if (expansion && expand) Translate(expansion, false, code);
        i = end + 1;  // other names are colours
        continue;
      }
    }
    const char lower = ToLowerAscii(c);
    // An "a" that starts neither marker is not in kLetters and ends up as a literal below.
    if (lower == 'a') {
      const std::string ahead = ToLowerAscii(f.substr(i, 5));
      if (ahead == "am/pm") {
        code.Code("AM/PM");
        i += 5;
        continue;
      }
      if (ahead.compare(0, 3, "a/p") == 0) {
        code.Code("A/P");
        i += 3;
        continue;
      }
    }
    // Any other character is copied as a whole UTF-8 character, so a multi-byte one is never
    // split.
    static constexpr std::string_view kLetters = "ymdhsf";
    if (kLetters.find(lower) == std::string_view::npos) {
      const size_t len = Utf8CharLength(f, i);
      code.Literal(f.substr(i, len));
      i += len;
      continue;
    }
    size_t run = 0;
    while (i < f.size() && ToLowerAscii(f[i]) == lower) ++run, ++i;
    switch (lower) {
      // Run lengths are brought to those Excel knows: "y" gives "yy", "yyy" gives "yyyy", and
      // "hhh" gives "hh".
      case 'y': code.Code(run <= 2 ? "yy" : "yyyy"); break;
      case 'm': code.Code(std::string(std::min<size_t>(run, 4), 'm')); break;
      case 'd': code.Code(std::string(std::min<size_t>(run, 4), 'd')); break;
      case 'h': code.Code(std::string(std::min<size_t>(run, 2), 'h')); break;
      case 's': code.Code(std::string(std::min<size_t>(run, 2), 's')); break;
      default:  // fractions of a second: Excel shows at most three digits, after a point
        // "ss.ffffff" becomes "ss.000"; with no point just before them, the fraction letters are
        // dropped.
        if (code.AfterPoint()) code.Digits(std::min<size_t>(run, 3));
        break;
    }
  }
}

// The display format of a column object, as the grid shows it.
std::string DisplayFormat(const Clause& object) {
  if (EditStyleOf(object) == "editmask") return object.Get("editmask.mask");
  std::string format, expression;
  SplitPropertyExpression(object.Get("format"), &format, &expression);
  return format;
}

int WidthPixels(const Clause& object, int units) {
  std::string width, expression;
  SplitPropertyExpression(object.Get("width"), &width, &expression);
  double length = 0;
  const auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), length);
  // The whole text must be a finite number: an empty width or "120px" gives -1, which stays
  // distinct from a real width of 0.
  if (error != std::errc() || end != width.data() + width.size() || !std::isfinite(length)) return -1;
  const double pixels = std::round(layout::ToPixels(length, units, layout::Axis::kX));
  return static_cast<int>(std::clamp(pixels, 0.0, static_cast<double>(ExcelSheet::kMaxWidthPixels)));
}

}  // namespace

ExcelSheet::ExcelSheet(const Engine& engine) : storage_(engine.storage()), slots_(engine.rows(Buffer::kPrimary)) {
  const Definition& def = engine.definition();
  // Columns are limited to those that both the engine and its storage have.
  const int count = std::min(engine.ColumnCount(), storage_.column_count());
  const std::vector<std::string> headings = ColumnHeadings(def);
  const int units = layout::UnitsCode(def.datawindow.Get("units"));
  columns_.resize(static_cast<size_t>(count));
  for (int c = 0; c < count; ++c) {
    Column& column = columns_[static_cast<size_t>(c)];
    std::string scratch;
    // Copied into a string of its own, because the view may point into `scratch`, which dies with
    // this pass of the loop.
    column.heading = std::string(CleanText(headings[static_cast<size_t>(c)], &scratch));
    const ColumnKind kind = storage_.column(c).type().kind;
    column.date = IsDateKind(kind);
    const Clause* object = def.ColumnObject(c + 1);
    if (object) column.width = WidthPixels(*object, units);
    if (!column.date) continue;
    if (object) column.format = DateFormatCode(DisplayFormat(*object));
    if (column.format.empty()) column.format = DefaultDateFormat(kind);
  }
}

// `row` counts from 1 and `col` from 0. A null item, an empty text or a number that is not finite
// leaves the cell's kind as constructed.
ExcelCell ExcelSheet::Cell(size_t row, int col, std::string* scratch) const {
  ExcelCell cell;
  const uint32_t slot = slots_[row - 1];
  const ColumnData& data = storage_.column(col);
  if (data.IsNull(slot)) return cell;
  const ColumnKind kind = data.type().kind;
  if (kind == ColumnKind::kChar) {
    cell.text = CleanText(data.Text(slot), scratch);
    if (!cell.text.empty()) cell.kind = ExcelCell::Kind::kText;
    return cell;
  }
  if (!IsDateKind(kind)) {
    if (data.Number(slot, &cell.number) && std::isfinite(cell.number)) cell.kind = ExcelCell::Kind::kNumber;
    return cell;
  }
  int64_t ordinal = 0;
  if (!data.Ordinal(slot, &ordinal)) return cell;
  cell.kind = ExcelCell::Kind::kDate;
  if (kind == ColumnKind::kTime) {
    // A time is a fraction of a day: 18:00 gives 0.75.
    cell.number = static_cast<double>(ordinal) / kDay;
    return cell;
  }
  // Dates count days, while the other kinds count microseconds and are divided down to days for
  // the comparison.
  const int64_t day = kind == ColumnKind::kDate ? ordinal : ordinal / kMicrosecondsPerDay;
  // Earlier days would show wrongly or have no serial, so they are saved as plain text.
  if (day < kFirstShownDay) {
    scratch->clear();
    AppendItemText(data, slot, scratch);
    cell.kind = ExcelCell::Kind::kText;
    cell.text = *scratch;
    return cell;
  }
  // The epoch is subtracted in whole microseconds before the division, which keeps the time of day
  // precise: noon on 1900-03-01 gives 61.5.
  cell.number = kind == ColumnKind::kDate
                    ? static_cast<double>(ordinal - kExcelEpoch)
                    : static_cast<double>(ordinal - int64_t{kExcelEpoch} * kMicrosecondsPerDay) / kDay;
  return cell;
}

// The first pass only checks, and returns the input itself when nothing has to change; the second
// builds a corrected copy in `scratch`. `utf8` must not point into `scratch`, which is cleared
// before the input is read again.
std::string_view ExcelSheet::CleanText(std::string_view utf8, std::string* scratch) {
  size_t units = 0;
  bool clean = true;
  for (size_t i = 0; i < utf8.size() && clean;) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b != 0 && b < 0x80) {
      ++i;
      clean = ++units <= kMaxTextUnits;
      continue;
    }
    const Utf8Char ch = Utf8At(utf8, i);
    // Length is counted in UTF-16 units, so a character above U+FFFF counts as two.
    units += ch.cp > 0xFFFF ? 2 : 1;
    clean = !ch.bad && ch.cp != 0 && units <= kMaxTextUnits;
    i += ch.len;
  }
  if (clean) return utf8;
  scratch->clear();
  units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char ch = Utf8At(utf8, i);
    const size_t at = i;
    i += ch.len;
    if (!ch.bad && ch.cp == 0) continue;
    const size_t need = !ch.bad && ch.cp > 0xFFFF ? 2 : 1;
    // Stops before a character that does not fit whole: with one unit left, a two-unit character
    // ends the text.
    if (units + need > kMaxTextUnits) break;
    units += need;
    if (ch.bad) {
      // Malformed bytes become U+FFFD, which counts as one unit.
      scratch->append("\xEF\xBF\xBD");
    } else {
      scratch->append(utf8.substr(at, ch.len));
    }
  }
  return *scratch;
}

std::string ExcelSheet::DateFormatCode(std::string_view display_format) {
  FormatCode code;
  Translate(display_format, true, code);
  return code.Take();
}

}  // namespace rt::dw
