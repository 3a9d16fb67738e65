// A package of named parts zipped as Office files are: [Content_Types].xml
// first, naming each part's type (by extension for the Default types, by
// name otherwise), then the parts in the order they were added. XML parts
// are deflated, media parts stored. The package holds its parts' bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::ole {

class OpcPackage {
 public:
  // `name` without the leading '/'; `content_type` empty when the
  // extension's Default type covers it.
  void AddPart(std::string name, std::string content_type, std::string bytes, bool compress = true);
  void AddDefault(std::string extension, std::string content_type);

  // The zipped package; nullopt when zipping fails.
  std::optional<std::string> Zip() const;

 private:
  struct Part {
    std::string name, content_type, bytes;
    bool compress;
  };
  std::string ContentTypes() const;

  std::vector<Part> parts_;
  std::vector<std::pair<std::string, std::string>> defaults_;
};

}  // namespace rt::ole
