// Typed cell access: uf_getitem and uf_getitemany read a cell whatever its
// column's type, uf_setitem writes one from text. Only the fullest member
// of each family reads the grid; the others name the column and call it.
#include <cmath>
#include <limits>

#include "app/u_xsv_string.h"
#include "core/convert.h"
#include "core/strings.h"
#include "dw/expr/quoted_text.h"
#include "u_xsv_dwserver.h"

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

// The buffer that the short forms read, and the only one for which uf_getitem looks up display
// texts.
constexpr int32_t kPrimary = 0;

// The column's name for "#n<suffix>".
String NameOfNumber(rt::dw::DataWindow& grid, const Integer& number, const char* suffix) {
  // Number 3 with ".name" asks Describe for "#3.name".
  return grid.Describe("#" + rt::ToString(Any(number)) + suffix);
}

// The first five characters of the column's type text, lower-cased.
String TypeKey(rt::dw::DataWindow& grid, const String& column) {
  // Five characters drop the length and scale, so "char(10)" gives "char(" and "decimal(2)" gives
  // "decim". They still tell "date" from "datetime", which is cut to "datet", as long as keys are
  // compared whole and not by prefix.
  return rt::Lower(rt::Left(grid.Describe(column + ".ColType"), 5));
}

// "number" arrives cut to "numbe"; the other names fit in five characters and are compared as they
// are.
bool IsNumberKey(const String& key) {
  return key == String("numbe") || key == String("long") || key == String("ulong") || key == String("real");
}
// "times" is what remains of "timestamp", so such a column is read and written as a time.
bool IsTimeKey(const String& key) { return key == String("time") || key == String("times"); }

String RowText(const Long& row) { return rt::ToString(Any(row)); }

// The expression ends up between single quotes, so one that may hold quotes of its own has to pass
// through QuotedText first. For row 5, LookUpDisplay(dept) becomes Evaluate('LookUpDisplay(dept)',
// 5).
String EvaluateText(const String& expression, const Long& row) {
  return "Evaluate('" + expression + "', " + RowText(row) + ")";
}

// A number held in a 32-bit whole number: truncated toward zero, the
// range's ends for what lies beyond it.
Long TruncatedLong(const rt::Double& d) {
  if (d.IsNull()) return Long::Null();
  const double v = d.value();
  // NaN compares false with both ends of the range and would reach the cast below, where its
  // result is undefined.
  if (std::isnan(v)) return Long(0);
  // Both ends are tested before the cast because converting a double outside the int32_t range is
  // undefined. 3e9 gives 2147483647, and -2.7 passes both tests and gives -2.
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return Long(static_cast<int32_t>(std::trunc(v)));
}

// The format conversion when there is a format, else the plain one.
String Converted(const Any& value, const String& format) {
  return format.empty() ? rt::ToString(value) : rt::ToString(value, format);
}

}  // namespace

String u_xsv_dwserver::uf_getitem(const Grid& adw, const Long& al_row, const Integer& ai_column) {
  return uf_getitem(adw, al_row, NameOfNumber(*adw, ai_column, ".name"), Long(kPrimary), Boolean(false));
}

String u_xsv_dwserver::uf_getitem(const Grid& adw, const Long& al_row, const Integer& ai_column, const Long& adw_buffer,
                                  const Boolean& ab_orig_value) {
  return uf_getitem(adw, al_row, NameOfNumber(*adw, ai_column, ".name"), adw_buffer, ab_orig_value);
}

String u_xsv_dwserver::uf_getitem(const Grid& adw, const Long& al_row, const String& as_column) {
  return uf_getitem(adw, al_row, as_column, Long(kPrimary), Boolean(false));
}

// Chooses a format, reads the cell with the getter for its type key and turns it into text. For
// the primary buffer a column with a code table, radio buttons or a drop-down then answers with
// its display text instead.
String u_xsv_dwserver::uf_getitem(const Grid& adw, const Long& al_row, const String& as_column, const Long& adw_buffer,
                                  const Boolean& ab_orig_value) {
  rt::dw::DataWindow& grid = *adw;
  rt::u_xsv_string lnv_string;
  const String display_format = grid.Describe(as_column + ".format");
  const String edit_mask = grid.Describe(as_column + ".editmask.mask");
  bool lb_editmask_used = false;
  String ls_string_format = display_format;
  // Describe answers "!" for an invalid property and "?" for one without a value, so any other
  // answer is a real mask, and it wins over the display format.
  if (edit_mask != String("!") && edit_mask != String("?")) {
    ls_string_format = edit_mask;
    lb_editmask_used = true;
  }
  // With neither a mask nor a format the text is emptied, which makes Converted use the plain
  // conversion.
  if (ls_string_format == String("!") || ls_string_format == String("?")) ls_string_format = "";

  const String key = TypeKey(grid, as_column);
  String result;
  if (key == String("char(")) {
    // Only an edit mask needs this: its character classes are all turned into "@", the placeholder
    // of a string format, so "###-aa" becomes "@@@-@@". A display format is used as it stands.
    if (lb_editmask_used) {
      for (const char* mask_char : {"^", "!", "#", "a", "x"})
        ls_string_format = lnv_string.uf_globalreplace(ls_string_format, mask_char, "@");
    }
    result = rt::ToString(Any(grid.GetItemStringIn(al_row, as_column, adw_buffer, ab_orig_value)), ls_string_format);
  } else if (key == String("date")) {
    result = Converted(grid.GetItemDateIn(al_row, as_column, adw_buffer, ab_orig_value), ls_string_format);
  } else if (key == String("datet")) {
    result = Converted(grid.GetItemDateTimeIn(al_row, as_column, adw_buffer, ab_orig_value), ls_string_format);
  } else if (key == String("decim")) {
    result = Converted(grid.GetItemDecimalIn(al_row, as_column, adw_buffer, ab_orig_value), ls_string_format);
  } else if (IsNumberKey(key)) {
    // The cell becomes a whole number before it is formatted, so 12.9 reads as 12. uf_getitemany
    // hands the number back without this step.
    const Long ll_long = TruncatedLong(grid.GetItemNumberIn(al_row, as_column, adw_buffer, ab_orig_value));
    result = Converted(ll_long, ls_string_format);
  } else if (IsTimeKey(key)) {
    result = Converted(grid.GetItemTimeIn(al_row, as_column, adw_buffer, ab_orig_value), ls_string_format);
  } else {
    // A type key matched by no branch above is accepted only for a computed field; anything else
    // reads as empty text.
    if (grid.Describe(as_column + ".Type") != String("compute")) return "";
    const String expression = grid.Describe(as_column + ".Expression");
    // A computed field is evaluated for the row on the spot. The buffer and the original-value
    // flag play no part, and the code lookups below are passed over.
    return rt::ToString(Any(grid.Describe(EvaluateText(rt::dw::QuotedText(expression), al_row))), ls_string_format);
  }

  // The lookup request names a row but no buffer, so for another buffer the converted cell is the
  // answer.
  if (adw_buffer.value() != kPrimary || adw_buffer.IsNull()) return result;
  // All four are asked, whatever the first answers.
  const bool edit_codes = rt::Lower(grid.Describe(as_column + ".Edit.CodeTable")) == String("yes");
  const bool mask_codes = rt::Lower(grid.Describe(as_column + ".EditMask.CodeTable")) == String("yes");
  const bool radio = grid.Describe(as_column + ".RadioButtons.Columns") != String("0");
  // In ASCII order a column name that starts with a letter sorts after "?", while the answers "!"
  // and "?" do not, so one comparison rules out both.
  const bool dddw = grid.Describe(as_column + ".DDDW.DataColumn") > String("?");
  const String lookup = EvaluateText("LookUpDisplay(" + as_column + ")", al_row);
  if (edit_codes || mask_codes || radio || dddw) return grid.Describe(lookup);
  // A check box column answers with the value and its display text, split by a tab: value Y shown
  // as Active gives Y, tab, Active. A caller has to expect the two parts.
  if (grid.Describe(as_column + ".CheckBox.On") != String("?")) return result + "\t" + grid.Describe(lookup);
  return result;
}

Any u_xsv_dwserver::uf_getitemany(const Grid& adw, const Long& al_row, const Integer& ai_column) {
  return uf_getitemany(adw, al_row, NameOfNumber(*adw, ai_column, ".name"), Long(kPrimary), Boolean(false));
}

Any u_xsv_dwserver::uf_getitemany(const Grid& adw, const Long& al_row, const Integer& ai_column, const Long& adw_buffer,
                                  const Boolean& ab_orig_value) {
  return uf_getitemany(adw, al_row, NameOfNumber(*adw, ai_column, ".name"), adw_buffer, ab_orig_value);
}

Any u_xsv_dwserver::uf_getitemany(const Grid& adw, const Long& al_row, const String& as_column) {
  return uf_getitemany(adw, al_row, as_column, Long(kPrimary), Boolean(false));
}

// Picks the getter by the same type keys as uf_getitem, but applies no format and no code lookup,
// so the cell keeps its own type. A type added to one of the two functions is needed in the other
// as well.
Any u_xsv_dwserver::uf_getitemany(const Grid& adw, const Long& al_row, const String& as_column, const Long& adw_buffer,
                                  const Boolean& ab_orig_value) {
  rt::dw::DataWindow& grid = *adw;
  const String key = TypeKey(grid, as_column);
  if (key == String("char(")) return grid.GetItemStringIn(al_row, as_column, adw_buffer, ab_orig_value);
  if (key == String("date")) return grid.GetItemDateIn(al_row, as_column, adw_buffer, ab_orig_value);
  if (key == String("datet")) return grid.GetItemDateTimeIn(al_row, as_column, adw_buffer, ab_orig_value);
  if (key == String("decim")) return grid.GetItemDecimalIn(al_row, as_column, adw_buffer, ab_orig_value);
  if (IsNumberKey(key)) return grid.GetItemNumberIn(al_row, as_column, adw_buffer, ab_orig_value);
  if (IsTimeKey(key)) return grid.GetItemTimeIn(al_row, as_column, adw_buffer, ab_orig_value);
  // Neither a known type nor a computed field gives an empty Any.
  if (grid.Describe(as_column + ".Type") != String("compute")) return Any();
  const String expression = grid.Describe(as_column + ".Expression");
  // The result of a computed field is the text Describe answers, even where the expression yields
  // a number.
  return grid.Describe(EvaluateText(rt::dw::QuotedText(expression), al_row));
}

Integer u_xsv_dwserver::uf_setitem(const Grid& adw, const Long& al_row, const Integer& ai_column,
                                   const String& as_value) {
  return uf_setitem(adw, al_row, NameOfNumber(*adw, ai_column, ".Name"), as_value);
}

// Converts the text to the column's type and writes it. The result is what SetItem answers; it
// stays 0 when no branch knows the type, and then nothing has been written.
Integer u_xsv_dwserver::uf_setitem(const Grid& adw, const Long& al_row, const String& as_column,
                                   const String& as_value) {
  rt::dw::DataWindow& grid = *adw;
  rt::u_xsv_string lnv_string;
  Integer li_rc = 0;
  // The number texts without currency signs, separators and parentheses.
  auto cleaned = [&] {
    // The opening parenthesis becomes a minus sign, as in bookkeeping: "($1,234.50)" ends as
    // "-1234.50". Percent signs are left in for the callers, which test for them.
    String text = lnv_string.uf_globalreplace(as_value, "$", "");
    text = lnv_string.uf_globalreplace(text, ",", "");
    text = lnv_string.uf_globalreplace(text, "(", "-");
    return lnv_string.uf_globalreplace(text, ")", "");
  };
  auto write = [&](const Any& value) {
    li_rc = Integer(static_cast<int16_t>(grid.SetItem(al_row, as_column, value).value()));
  };

  const String key = TypeKey(grid, as_column);
  if (key == String("char(")) {
    write(as_value);
  } else if (key == String("date")) {
    write(rt::ToDate(as_value));
  } else if (key == String("datet")) {
    // The date part and the time part are each parsed from the whole text.
    write(rt::ToDateTime(rt::ToDate(as_value), rt::ToTime(as_value)));
  } else if (key == String("decim")) {
    String ls_string_value = cleaned();
    rt::Decimal ldc_val;
    // Pos counts from 1 and answers 0 when nothing is found. "12.5%" is stored as 0.125.
    if (rt::Pos(ls_string_value, "%") >= Long(1)) {
      ls_string_value = lnv_string.uf_globalreplace(ls_string_value, "%", "");
      ldc_val = rt::ToDec(ls_string_value) / rt::Decimal(100);
    } else {
      ldc_val = rt::ToDec(ls_string_value);
    }
    write(ldc_val);
  } else if (IsNumberKey(key)) {
    String ls_string_value = cleaned();
    Long ll_val;
    if (rt::Pos(ls_string_value, "%") >= Long(1)) {
      ls_string_value = lnv_string.uf_globalreplace(ls_string_value, "%", "");
      const Long whole = rt::ToLong(ls_string_value);
      // A null is passed on before value() is asked for. The quotient is cut to a whole number, so
      // "250%" is stored as 2.
      ll_val = whole.IsNull() ? Long::Null() : TruncatedLong(rt::Double(whole.value() / 100.0));
    } else {
      ll_val = rt::ToLong(ls_string_value);
    }
    write(ll_val);
  } else if (IsTimeKey(key)) {
    write(rt::ToTime(as_value));
  }
  return li_rc;
}
