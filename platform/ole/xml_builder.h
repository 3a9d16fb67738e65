// An XML document built into a string. Element and attribute names are
// trusted (the caller's constants); attribute values and texts are escaped
// (dw/save/markup_text.h), so any bytes make well-formed XML. An element
// without content closes as "<name/>".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::ole {

class XmlBuilder {
 public:
  // Starts with the UTF-8 declaration (standalone="yes").
  XmlBuilder();

  void Start(std::string_view name);
  void Attribute(std::string_view name, std::string_view value);
  void Attribute(std::string_view name, int64_t value);
  void Text(std::string_view text);
  void End();
  // An element with attributes only: Start, attribute, End.
  void Empty(std::string_view name);
  void Empty(std::string_view name, std::string_view attribute, std::string_view value);
  void Empty(std::string_view name, std::string_view attribute, int64_t value);

  // Closes what is open and hands over the document.
  std::string Finish();

 private:
  void CloseStartTag();

  std::string out_;
  std::vector<std::string_view> open_;
  bool in_start_tag_ = false;
};

}  // namespace rt::ole
