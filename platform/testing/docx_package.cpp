/*
 * Unzips a whole package into memory in the constructor, then answers XPath queries on its XML
 * parts. A query goes through Parsed, which parses a part on first use and caches the tree, and
 * then through Evaluate, which runs the expression with a fixed set of prefixes. Parse and query
 * failures gather in errors_, which a test has to check, because a failed query also returns an
 * ordinary default value.
 */
#include "testing/docx_package.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <zip.h>

#include <fstream>
#include <iterator>

namespace rt::ole::word::testing {

namespace {

// XPath matches names by URI, so these prefixes work even where a part binds others or uses a
// default namespace. An expression with a prefix not listed here fails to evaluate.
constexpr std::pair<const char*, const char*> kPrefixes[] = {
    {"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {"wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"ct", "http://schemas.openxmlformats.org/package/2006/content-types"},
    {"rel", "http://schemas.openxmlformats.org/package/2006/relationships"},
};

void CollectError(void* context, xmlErrorPtr error) {
  auto* errors = static_cast<std::vector<std::string>*>(context);
  errors->push_back(error && error->message ? error->message : "?");
}

// Part returns a reference, so a missing name needs a string that outlives the call. Has tells a
// missing part from an empty one.
const std::string kNoPart;

}  // namespace

DocxPackage::DocxPackage(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  zip_error_t error;
  zip_error_init(&error);
  // The last 0 leaves ownership of the buffer here: libzip reads straight from `bytes`, which must
  // stay alive until zip_close.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  zip_error_fini(&error);
  if (!zip) {
    // A successful open hands the source to the archive; after a failed one it is still ours to
    // free.
    if (source) zip_source_free(source);
    return;
  }
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
    std::string content(static_cast<size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (!f) continue;
    const zip_int64_t read = zip_fread(f, content.data(), content.size());
    zip_fclose(f);
    // An entry that yields fewer bytes than its stated size is left out, so names_ and parts_ hold
    // only entries read in full.
    if (read != static_cast<zip_int64_t>(content.size())) continue;
    names_.push_back(st.name);
    parts_[st.name] = std::move(content);
  }
  zip_close(zip);
}

DocxPackage::~DocxPackage() {
  // A part that failed to parse is cached as null, which xmlFreeDoc accepts.
  for (auto& [name, doc] : parsed_) xmlFreeDoc(doc);
}

const std::string& DocxPackage::Part(const std::string& name) const {
  const auto it = parts_.find(name);
  return it == parts_.end() ? kNoPart : it->second;
}

// Null results are cached too, so the parse errors of a bad part are recorded once, however often
// it is queried.
xmlDocPtr DocxPackage::Parsed(const std::string& part) {
  const auto it = parsed_.find(part);
  if (it != parsed_.end()) return it->second;
  const std::string& bytes = Part(part);
  // The handler is libxml2's global state and points into this object, so it is set for this one
  // parse and removed straight after.
  xmlSetStructuredErrorFunc(&errors_, &CollectError);
  xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), part.c_str(), "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_PEDANTIC);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!doc) errors_.push_back(part + " is not well-formed");
  parsed_[part] = doc;
  return doc;
}

namespace {

// The caller frees the result. Selected nodes belong to `doc`, not to the context, so they stay
// valid after the context is freed.
xmlXPathObjectPtr Evaluate(xmlDocPtr doc, const std::string& xpath) {
  if (!doc) return nullptr;
  xmlXPathContextPtr context = xmlXPathNewContext(doc);
  for (const auto& [prefix, uri] : kPrefixes) {
    xmlXPathRegisterNs(context, reinterpret_cast<const xmlChar*>(prefix), reinterpret_cast<const xmlChar*>(uri));
  }
  xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context);
  xmlXPathFreeContext(context);
  return result;
}

}  // namespace

// string() takes the first node in document order: with runs "a" and "b", //w:t gives "a". No
// match gives an empty string and no error.
std::string DocxPackage::Text(const std::string& part, const std::string& xpath) {
  xmlXPathObjectPtr result = Evaluate(Parsed(part), "string(" + xpath + ")");
  std::string text;
  if (result && result->type == XPATH_STRING && result->stringval) {
    text = reinterpret_cast<const char*>(result->stringval);
  } else {
    errors_.push_back("bad XPath " + xpath);
  }
  xmlXPathFreeObject(result);
  return text;
}

// -1 means the evaluation failed and an error was recorded; an expression that matches nothing
// gives NaN instead.
double DocxPackage::Number(const std::string& part, const std::string& xpath) {
  xmlXPathObjectPtr result = Evaluate(Parsed(part), "number(" + xpath + ")");
  double n = -1;
  if (result && result->type == XPATH_NUMBER) {
    n = result->floatval;
  } else {
    errors_.push_back("bad XPath " + xpath);
  }
  xmlXPathFreeObject(result);
  return n;
}

std::vector<std::string> DocxPackage::Nodes(const std::string& part, const std::string& xpath) {
  xmlDocPtr doc = Parsed(part);
  xmlXPathObjectPtr result = Evaluate(doc, xpath);
  std::vector<std::string> nodes;
  if (result && result->type == XPATH_NODESET && result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      xmlBufferPtr buffer = xmlBufferCreate();
      // Level and format 0 add no indentation. Namespace declarations made on an ancestor don't
      // appear in the dumped text.
      xmlNodeDump(buffer, doc, result->nodesetval->nodeTab[i], 0, 0);
      nodes.emplace_back(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
      xmlBufferFree(buffer);
    }
  } else if (!result) {
    errors_.push_back("bad XPath " + xpath);
  }
  xmlXPathFreeObject(result);
  return nodes;
}

}  // namespace rt::ole::word::testing
