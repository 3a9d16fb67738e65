// Save as XML: a UTF-8 document whose root element is named after the
// DataWindow object, holding one <object>_row element per primary row with
// one child per column, named after the column, holding the item's plain
// text (dw/data/item_text.h) escaped (markup_text.h); a null item is an
// empty element. Names that are no XML names are made valid (XmlName).
// Headings do not apply: the element names stand for them.
#pragma once

#include <string>
#include <string_view>

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

// `name` as an XML name: each character that may not stand where it is
// (XML 1.0 NameStartChar, NameChar; ':' is left out) becomes '_', a name
// that cannot start as it does, or that starts with "xml" in any case,
// gets a leading '_', and an empty name is "_".
std::string XmlName(std::string_view name);

class XmlWriter {
 public:
  XmlWriter(const Engine& engine, std::string_view object_name) : engine_(engine), object_name_(object_name) {}
  bool Write(AtomicFile& out) const;

 private:
  const Engine& engine_;
  std::string_view object_name_;
};

}  // namespace rt::dw
