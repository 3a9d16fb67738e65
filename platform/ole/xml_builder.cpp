/*
 * Output grows in one string while a stack of open names tells End what to close. Start leaves its
 * tag unfinished so that attributes can follow; the next Start or Text adds the ">", and End turns
 * a tag still unfinished into "/>". Attributes must therefore come straight after Start, before
 * any text or child.
 */
#include "ole/xml_builder.h"

#include <charconv>

#include "dw/save/markup_text.h"

namespace rt::ole {

XmlBuilder::XmlBuilder() {
  out_.reserve(4096);
  out_.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
}

void XmlBuilder::CloseStartTag() {
  if (in_start_tag_) {
    out_.push_back('>');
    in_start_tag_ = false;
  }
}

void XmlBuilder::Start(std::string_view name) {
  CloseStartTag();
  out_.push_back('<');
  out_.append(name);
  // The stack keeps a view, not a copy, so the name's characters must live until the matching End.
  open_.push_back(name);
  in_start_tag_ = true;
}

void XmlBuilder::Attribute(std::string_view name, std::string_view value) {
  out_.push_back(' ');
  out_.append(name);
  out_.append("=\"");
  // A parser turns raw tabs and line ends in a value into spaces.
  size_t from = 0;
  // For "a<tab>b" the loop writes "a" and "&#9;"; the call after it writes "b".
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\t' && value[i] != '\n') continue;
    rt::dw::AppendMarkupText(value.substr(from, i - from), &out_);
    out_.append(value[i] == '\t' ? "&#9;" : "&#10;");
    from = i + 1;
  }
  rt::dw::AppendMarkupText(value.substr(from), &out_);
  out_.push_back('"');
}

void XmlBuilder::Attribute(std::string_view name, int64_t value) {
  // The longest int64_t takes 20 characters, so to_chars cannot run out of room; it writes no
  // terminator, hence the end pointer.
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, value);
  out_.push_back(' ');
  out_.append(name);
  out_.append("=\"");
  out_.append(digits, r.ptr);
  out_.push_back('"');
}

void XmlBuilder::Text(std::string_view text) {
  CloseStartTag();
  rt::dw::AppendMarkupText(text, &out_);
}

void XmlBuilder::End() {
  if (open_.empty()) return;
  if (in_start_tag_) {
    out_.append("/>");
    in_start_tag_ = false;
  } else {
    out_.append("</");
    out_.append(open_.back());
    out_.push_back('>');
  }
  open_.pop_back();
}

void XmlBuilder::Empty(std::string_view name) {
  Start(name);
  End();
}

void XmlBuilder::Empty(std::string_view name, std::string_view attribute, std::string_view value) {
  Start(name);
  Attribute(attribute, value);
  End();
}

void XmlBuilder::Empty(std::string_view name, std::string_view attribute, int64_t value) {
  Start(name);
  Attribute(attribute, value);
  End();
}

std::string XmlBuilder::Finish() {
  while (!open_.empty()) End();
  // Only the constructor writes the declaration, so a builder makes one document.
  return std::move(out_);
}

}  // namespace rt::ole
