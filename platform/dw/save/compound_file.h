// A compound document (the OLE structured storage of Office 97-2003 files,
// version 3 with 512-byte sectors) holding one stream under the root
// storage. The stream lies in sectors 0 and up, then come the directory,
// the allocation table and, for a file past about 7 MB, the sectors that
// list the allocation table's own sectors. A stream under 4096 bytes would
// belong in the mini stream: the caller pads it (Excel reads a workbook
// stream padded with zero bytes after its last record).
#pragma once

#include <string_view>

namespace rt {
class AtomicFile;
}

namespace rt::dw {

// The smallest stream that goes in ordinary sectors.
inline constexpr size_t kCompoundMinStream = 4096;

// Writes the document; false when `stream` is shorter than
// kCompoundMinStream or 2 GB and over, or the file fails. `name` is ASCII,
// at most 31 characters.
bool WriteCompoundFile(AtomicFile& out, std::string_view name, std::string_view stream);

}  // namespace rt::dw
