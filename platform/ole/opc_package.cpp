/*
 * Collects parts in memory and zips them through libzip into a memory buffer, whose bytes Zip
 * returns. The type list is built from the defaults and parts at the time of zipping, so
 * everything must be added before.
 */
#include "ole/opc_package.h"

#include <zip.h>

#include <cstdio>
#include <memory>

#include "ole/xml_builder.h"

namespace rt::ole {

namespace {

struct ArchiveCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct SourceFreer {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

// The source refers to the bytes without copying them, so they must stay alive and unchanged until
// the archive is closed.
bool AddEntry(zip_t* zip, const std::string& name, const std::string& bytes, bool compress) {
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // Only a successful add hands the source to the archive; after a failed one it is still ours
    // to free.
    zip_source_free(source);
    return false;
  }
  // Deflate's fastest level: XML parts come out about a third larger than
  // at the default level, in half the time.
  return zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                  compress ? 1 : 0) == 0;
}

std::optional<std::string> ReadAll(zip_source_t* source) {
  if (zip_source_open(source) < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  zip_int64_t n;
  while ((n = zip_source_read(source, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  zip_source_close(source);
  // Zero marks the end of the data and a negative count a read error, for which the partial bytes
  // are dropped.
  if (n < 0) return std::nullopt;
  return bytes;
}

}  // namespace

void OpcPackage::AddPart(std::string name, std::string content_type, std::string bytes, bool compress) {
  parts_.push_back({std::move(name), std::move(content_type), std::move(bytes), compress});
}

void OpcPackage::AddDefault(std::string extension, std::string content_type) {
  for (const auto& d : defaults_) {
    // The first type given for an extension wins, and a repeat is ignored, because an extension
    // may be listed only once.
    if (d.first == extension) return;
  }
  defaults_.emplace_back(std::move(extension), std::move(content_type));
}

std::string OpcPackage::ContentTypes() const {
  XmlBuilder xml;
  xml.Start("Types");
  xml.Attribute("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  for (const auto& [extension, type] : defaults_) {
    xml.Start("Default");
    xml.Attribute("Extension", extension);
    xml.Attribute("ContentType", type);
    xml.End();
  }
  for (const Part& part : parts_) {
    // Such a part, for example word/media/image1.png, is covered by the Default entry for its
    // extension.
    if (part.content_type.empty()) continue;
    xml.Start("Override");
    xml.Attribute("PartName", "/" + part.name);
    xml.Attribute("ContentType", part.content_type);
    xml.End();
  }
  return xml.Finish();
}

std::optional<std::string> OpcPackage::Zip() const {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, SourceFreer> sink(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_error_fini(&error);
  if (!sink) return std::nullopt;
  zip_error_init(&error);
  // If opening fails, the sink still owns the source. Both locals are released in reverse order,
  // the archive before its sink.
  std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(sink.get(), ZIP_TRUNCATE, &error));
  zip_error_fini(&error);
  if (!zip) return std::nullopt;
  zip_source_keep(sink.get());  // the archive's close would free it

  // Kept in a local because the archive reads it as late as zip_close.
  const std::string content_types = ContentTypes();
  bool ok = AddEntry(zip.get(), "[Content_Types].xml", content_types, true);
  for (const Part& part : parts_) {
    ok = ok && AddEntry(zip.get(), part.name, part.bytes, part.compress);
  }
  if (!ok) return std::nullopt;
  // A failed close leaves the archive open, and the deleter then discards it.
  if (zip_close(zip.get()) != 0) return std::nullopt;
  // A successful close has freed the archive, so the deleter must not run on it.
  zip.release();  // closed
  return ReadAll(sink.get());
}

}  // namespace rt::ole
