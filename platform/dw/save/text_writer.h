// Save as Text: the primary rows in column order, fields separated by tabs
// and rows ended by CR LF, in code page 936 on disk. Each field is the
// item's plain text as ImportString reads it back (dw/data/item_text.h):
// numbers plain, dates "yyyy-mm-dd", null an empty field, a field holding
// a tab, a quote or a line break in double quotes. With headings a first
// line holds the column headings (column_headings.h), quoted the same way.
// An imported save therefore gives the same rows, except that an empty
// text comes back null.
#pragma once

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

class TextWriter {
 public:
  TextWriter(const Engine& engine, bool headings) : engine_(engine), headings_(headings) {}
  bool Write(AtomicFile& out) const;

 private:
  const Engine& engine_;
  bool headings_;
};

}  // namespace rt::dw
