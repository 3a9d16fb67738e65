// The edit controls: single-line edits, multi-line edits and edit masks.
// They share TextEdit: the text, its limit and case, the selection (byte
// positions of the code-page 936 form, from 1, as the runtime counts them)
// and modified, which follows typing once the focus leaves or Enter is
// pressed. Setting Text from a script raises nothing.
#pragma once

#include "ui/drag_object.h"

namespace rt::ui {

enum class TextCase { kAny, kUpper, kLower };

// Not a class the runtime shows; its name ("textedit") only appears among
// the ancestors.
class TextEdit : public DragObject {
  RT_DECLARE_CLASS(TextEdit)

 public:
  TextEdit();
  RT_VARIABLE(Integer, Limit) = Integer(0);  // bytes; 0 for none
  RT_VARIABLE(Boolean, DisplayOnly) = false;
  ui::TextCase TextCase = ui::TextCase::kAny;
  RT_VARIABLE(Boolean, AutoHScroll) = true;

  virtual Long modified() { return Long(0); }

  // Selects `length` bytes from byte `start`; answers the length selected.
  Integer SelectText(Long start, Long length);
  String SelectedText() const;
  Long SelectedStart() const;
  Long SelectedLength() const;
  // Replaces the selection (the caret when none) with `text`.
  Long ReplaceText(String text);
  // Typing not yet committed.
  bool Typed() const { return typed_; }

  bool AcceptTyping(const String& text) override;
  void CommitEdit() override;

 protected:
  // What typing `text` leaves in the control: the limit and case applied.
  virtual String Shape(const String& text) const;
  void MarkTyped() { typed_ = true; }

 private:
  bool typed_ = false;
  int32_t sel_start_ = 1;
  int32_t sel_length_ = 0;
};

class SingleLineEdit : public TextEdit {
  RT_DECLARE_CLASS(SingleLineEdit)

 public:
  RT_VARIABLE(Boolean, Password) = false;
};

// Lines are separated by CR LF.
class MultiLineEdit : public TextEdit {
  RT_DECLARE_CLASS(MultiLineEdit)

 public:
  MultiLineEdit();
  RT_VARIABLE(Boolean, VScrollBar) = false;
  RT_VARIABLE(Boolean, HScrollBar) = false;
  RT_VARIABLE(Boolean, AutoVScroll) = false;

  // The lines the text takes at the control's width in its font: wrapped
  // unless AutoHScroll (see text_metrics.h).
  Long LineCount() const;
  // Enter adds a line.
  bool OnUserKey(int key, uint32_t keyflags) override;

 protected:
  String Shape(const String& text) const override;
};

enum class MaskDataType { kString, kNumeric, kDecimal, kDate, kDateTime, kTime };

// A string mask shapes what is typed (see ApplyStringMask); the other kinds
// keep the text as typed and GetData converts it.
class EditMask : public TextEdit {
  RT_DECLARE_CLASS(EditMask)

 public:
  RT_VARIABLE(String, Mask);
  ui::MaskDataType MaskDataType = ui::MaskDataType::kString;
  // Shows a spin control beside the text.
  RT_VARIABLE(Boolean, Spin) = false;

  // The text without the mask's literals for a string mask; as typed for
  // the other kinds.
  Integer GetData(String& data) const;

 protected:
  String Shape(const String& text) const override;
};

}  // namespace rt::ui
