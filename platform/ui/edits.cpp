/*
 * Implements the edit controls around one text, one selection and a typed flag. AcceptTyping runs
 * input through the virtual Shape, stores it and sets the flag; CommitEdit later turns the flag
 * into one modified event. Subclasses vary mainly in how they shape text.
 */
#include "ui/edits.h"

#include <algorithm>
#include <string>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/text_measurer.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(TextEdit, "textedit", "dragobject") {
  c.Function("selecttext", &TextEdit::SelectText)
      .Function("selectedtext", &TextEdit::SelectedText)
      .Function("selectedstart", &TextEdit::SelectedStart)
      .Function("selectedlength", &TextEdit::SelectedLength)
      .Function("replacetext", &TextEdit::ReplaceText)
      .Event("modified", &TextEdit::modified);
}

RT_DEFINE_NAMED_CLASS(SingleLineEdit, "singlelineedit", "textedit") {}

RT_DEFINE_NAMED_CLASS(MultiLineEdit, "multilineedit", "textedit") {
  c.Function("linecount", &MultiLineEdit::LineCount);
}

RT_DEFINE_NAMED_CLASS(EditMask, "editmask", "textedit") { c.Function("getdata", &EditMask::GetData); }

TextEdit::TextEdit() {
  BackColor = Long(16777215);
  Border = true;
  BorderStyle = ui::BorderStyle::kLowered;
}

// Out-of-range arguments are clamped rather than refused: on "abc", start 10 and length 5 become
// start 4 and length 0, a caret after the last byte.
Integer TextEdit::SelectText(Long start, Long length) {
  if (start.IsNull() || length.IsNull()) return Integer::Null();
  const int32_t len = Len(Text).value();
  sel_start_ = std::clamp(start.value(), 1, len + 1);
  sel_length_ = std::clamp(length.value(), 0, len + 1 - sel_start_);
  // Never inside a character: take the characters wholly inside the range.
  sel_length_ = Len(Mid(Text, Long(sel_start_), Long(sel_length_))).value();
  return Integer(static_cast<int16_t>(sel_length_));
}

String TextEdit::SelectedText() const { return Mid(Text, Long(sel_start_), Long(sel_length_)); }
Long TextEdit::SelectedStart() const { return Long(sel_start_); }
Long TextEdit::SelectedLength() const { return Long(sel_length_); }

// With "abcdef" and bytes 2 to 4 selected, "X" gives "aXef", the caret moves to 3 and the answer
// is 1. The typed flag stays as it was.
Long TextEdit::ReplaceText(String text) {
  if (text.IsNull()) return Long::Null();
  const int32_t len = Len(Text).value();
  // Text can be set without touching the selection, so the stored start may lie past the end of a
  // shorter text.
  const int32_t start = std::min(sel_start_, len + 1);
  Text = Left(Text, Long(start - 1)) + text + Mid(Text, Long(start + sel_length_));
  sel_start_ = start + Len(text).value();
  sel_length_ = 0;
  return Len(text);
}

String TextEdit::Shape(const String& text) const {
  String out = text;
  if (TextCase == ui::TextCase::kUpper) out = Upper(out);
  if (TextCase == ui::TextCase::kLower) out = Lower(out);
  // Cuts after the case change, so the limit applies to the text as stored.
  if (Limit.value() > 0) out = Left(out, Long(Limit.value()));
  return out;
}

bool TextEdit::AcceptTyping(const String& text) {
  if (DisplayOnly.value() || text.IsNull()) return false;
  Text = Shape(text);
  sel_start_ = Len(Text).value() + 1;
  sel_length_ = 0;
  typed_ = true;
  return true;
}

void TextEdit::CommitEdit() {
  if (!typed_) return;
  // Cleared before the event, so a commit triggered from within the modified script does not raise
  // it again.
  typed_ = false;
  Runtime::Get().Deliver(*this, "modified");
}

// With this off, LineCount wraps at the control's width by default.
MultiLineEdit::MultiLineEdit() { AutoHScroll = false; }

namespace {

// Lone line feeds become CR LF.
std::string WithCrLf(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // An existing CR LF stays as it is: "a\nb\r\n" becomes "a\r\nb\r\n".
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    out += s[i];
  }
  return out;
}

}  // namespace

// Line feeds are expanded before the limit applies, so each added CR counts toward it.
String MultiLineEdit::Shape(const String& text) const { return TextEdit::Shape(String(WithCrLf(text.str()))); }

Long MultiLineEdit::LineCount() const {
  const std::string& text = Text.str();
  // The huge width rules out wrapping, so the font's size and weight can be left at 0.
  if (AutoHScroll.value()) return Long(WrappedLineCount(text, FontSpec{FaceName.str(), 0, 0, false}, 1 << 30));
  // At 96 ppi a Width of 320 units is 70 pixels; border, margins and scroll bar leave 47.
  int width = UnitsToPixels(Width, ConvertType::kXUnitsToPixels).value();
  width -= Border.value() ? 4 : 0;          // the edge
  width -= 2;                               // the margins inside it
  width -= VScrollBar.value() ? 17 : 0;     // the scroll bar
  const FontSpec font{FaceName.str(), TextSize.value(), Weight.value(), Italic.value()};
  return Long(WrappedLineCount(text, font, width));
}

bool MultiLineEdit::OnUserKey(int key, uint32_t) {
  if (key != static_cast<int>(Key::kEnter) || DisplayOnly.value()) return false;
  Text = Text + String("\r\n");
  MarkTyped();
  return true;
}

// A non-empty string mask replaces the base shaping, so Limit and TextCase are not applied here.
String EditMask::Shape(const String& text) const {
  if (MaskDataType != ui::MaskDataType::kString || Mask.empty()) return TextEdit::Shape(text);
  return ApplyStringMask(text, Mask);
}

Integer EditMask::GetData(String& data) const {
  if (MaskDataType != ui::MaskDataType::kString) {
    data = Text;
    return Integer(1);
  }
  data = StringMaskData(Text, Mask);
  return Integer(1);
}

}  // namespace rt::ui
