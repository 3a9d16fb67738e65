// Floating shapes as runs holding drawings anchored to the page (positions
// and sizes in EMUs, in front of the text, no wrapping): text boxes, lines
// and the plain geometries as Word 2010 shapes, pictures as pictures
// embedding a media part. Each drawing gets the next id and a unique name:
// the shape's own, or "<kind> <id>" when that is empty or taken.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ole/word_document.h"
#include "ole/xml_builder.h"

namespace rt::ole::word {

class DrawingWriter {
 public:
  struct Media {
    std::string relationship_id;  // "rIdN"
    std::string part;             // "word/media/imageN.ext"
    std::string extension, content_type;
    const std::string* bytes;     // the shape's, which must outlive the writer's use
  };

  // Relationship ids for pictures count up from `first_relationship`.
  explicit DrawingWriter(int first_relationship) : next_relationship_(first_relationship) {}

  // Appends the shape's run; false, and nothing appended, for a picture
  // whose bytes are missing or not of its format.
  bool Append(XmlBuilder& xml, const Shape& shape);

  const std::vector<Media>& media() const { return media_; }

 private:
  std::string UniqueName(const Shape& shape, int64_t id);

  int next_relationship_;
  int64_t next_id_ = 1;
  std::unordered_set<std::string> names_;
  std::vector<Media> media_;
};

}  // namespace rt::ole::word
