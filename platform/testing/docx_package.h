// A .docx read back for tests: its parts unzipped with libzip, and its XML
// parts parsed with libxml2 (a part that is not well-formed, or uses an
// undeclared prefix, is an error the test sees) and queried by XPath with
// the package's usual prefixes.
#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rt::ole::word::testing {

class DocxPackage {
 public:
  explicit DocxPackage(const std::filesystem::path& file);
  ~DocxPackage();
  DocxPackage(const DocxPackage&) = delete;
  DocxPackage& operator=(const DocxPackage&) = delete;

  // Empty when the file could not be read as a zip.
  const std::vector<std::string>& names() const { return names_; }  // in zip order
  bool Has(const std::string& name) const { return parts_.count(name) > 0; }
  const std::string& Part(const std::string& name) const;

  // Parse errors of every XML part read so far.
  const std::vector<std::string>& errors() const { return errors_; }

  // The XPath's string value (string(...)) in the XML part.
  std::string Text(const std::string& part, const std::string& xpath);
  double Number(const std::string& part, const std::string& xpath);
  // The serialized XML of each node the XPath selects.
  std::vector<std::string> Nodes(const std::string& part, const std::string& xpath);

 private:
  xmlDocPtr Parsed(const std::string& part);

  std::vector<std::string> names_;
  std::map<std::string, std::string> parts_;
  std::map<std::string, xmlDocPtr> parsed_;
  std::vector<std::string> errors_;
};

}  // namespace rt::ole::word::testing
