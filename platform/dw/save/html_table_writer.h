// Save as HTMLTable: a UTF-8 HTML page (with its meta charset) holding one
// <table>: a heading row of <th> cells when headings are asked for, then
// one <tr> per primary row with a <td> per column showing the item as the
// grid shows it (display_text.h). Every text is escaped (markup_text.h).
#pragma once

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

class HtmlTableWriter {
 public:
  HtmlTableWriter(Engine& engine, bool headings) : engine_(engine), headings_(headings) {}
  bool Write(AtomicFile& out) const;

 private:
  Engine& engine_;
  bool headings_;
};

}  // namespace rt::dw
