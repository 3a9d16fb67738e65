/*
 * Lays one byte stream out in 512-byte sectors behind a header sector. WriteCompoundFile first
 * settles how many allocation sectors are needed, which fixes the sector number of every region,
 * then builds the header, directory, table and list in memory and writes them in the order of
 * those numbers. Sector s therefore starts at byte 512 * (s + 1), and the write order cannot
 * change without the numbers.
 */
#include "dw/save/compound_file.h"

#include <cstdint>
#include <string>

#include "dw/save/little_endian.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

constexpr size_t kSector = 512;
constexpr uint32_t kPerFatSector = kSector / 4;
constexpr uint32_t kHeaderFatSectors = 109;
constexpr uint32_t kPerDifatSector = kPerFatSector - 1;  // the last entry leads to the next
constexpr uint32_t kDifatSect = 0xFFFFFFFC;
constexpr uint32_t kFatSect = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

// Rounds up: 513 bytes at 512 per sector give 2.
uint32_t Sectors(uint64_t bytes, uint64_t per) { return static_cast<uint32_t>((bytes + per - 1) / per); }

// One 128-byte directory entry.
void Entry(std::string* out, std::string_view name, uint8_t type, uint32_t child, uint32_t start, uint32_t size) {
  const size_t at = out->size();
  for (const char c : name) Put16(out, static_cast<uint8_t>(c));
  out->resize(at + 64, '\0');
  // The length is in bytes and counts the closing NUL: "Workbook" gives (8 + 1) * 2 = 18, and 31
  // characters fill the 64-byte field exactly.
  Put16(out, static_cast<uint16_t>(name.empty() ? 0 : (name.size() + 1) * 2));
  Put8(out, type);
  Put8(out, type ? 1 : 0);  // black
  Put32(out, kNoStream);    // left sibling
  Put32(out, kNoStream);    // right sibling
  Put32(out, child);
  out->resize(at + 116, '\0');  // class id, state bits, times
  Put32(out, start);
  Put64(out, size);
}

}  // namespace

bool WriteCompoundFile(AtomicFile& out, std::string_view name, std::string_view stream) {
  if (stream.size() < kCompoundMinStream || stream.size() >= (uint64_t{1} << 31) || name.size() > 31) return false;
  const uint32_t data = Sectors(stream.size(), kSector);
  const uint32_t directory = data;
  uint32_t fat = 0;
  uint32_t difat = 0;
  // The table must also cover its own sectors and the list sectors, so the counts grow until they
  // agree. With 127 data sectors, 128 entries ask for one table sector; that makes 129 entries and
  // asks for two; 130 still fit in two, and the loop ends.
  for (;;) {
    const uint32_t need = Sectors(uint64_t{data} + 1 + fat + difat, kPerFatSector);
    const uint32_t need_difat = need > kHeaderFatSectors ? Sectors(need - kHeaderFatSectors, kPerDifatSector) : 0;
    if (need == fat && need_difat == difat) break;
    fat = need;
    difat = need_difat;
  }
  const uint32_t first_fat = directory + 1;
  const uint32_t first_difat = first_fat + fat;

  std::string header;
  header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  header.append(16, '\0');  // class id
  Put16(&header, 0x003E);   // minor version
  Put16(&header, 0x0003);   // major version 3
  Put16(&header, 0xFFFE);   // little-endian
  Put16(&header, 9);        // 512-byte sectors
  Put16(&header, 6);        // 64-byte mini sectors
  header.append(6, '\0');
  Put32(&header, 0);  // directory sectors (0 in version 3)
  Put32(&header, fat);
  Put32(&header, directory);
  Put32(&header, 0);       // transactions
  Put32(&header, 0x1000);  // mini stream cutoff
  Put32(&header, kEndOfChain);  // no mini allocation table
  Put32(&header, 0);
  Put32(&header, difat ? first_difat : kEndOfChain);
  Put32(&header, difat);
  // These 109 entries bring the header from 76 to 512 bytes, one whole sector.
  for (uint32_t i = 0; i < kHeaderFatSectors; ++i) Put32(&header, i < fat ? first_fat + i : kFree);

  std::string dir;
  Entry(&dir, "Root Entry", 5, 1, kEndOfChain, 0);
  Entry(&dir, name, 2, kNoStream, 0, static_cast<uint32_t>(stream.size()));
  // Empty entries fill the directory sector: four times 128 bytes.
  Entry(&dir, "", 0, kNoStream, 0, 0);
  Entry(&dir, "", 0, kNoStream, 0, 0);

  std::string table;
  table.reserve(size_t{fat} * kSector);
  for (uint32_t s = 0; s < data; ++s) Put32(&table, s + 1 == data ? kEndOfChain : s + 1);
  Put32(&table, kEndOfChain);  // the directory
  for (uint32_t s = 0; s < fat; ++s) Put32(&table, kFatSect);
  for (uint32_t s = 0; s < difat; ++s) Put32(&table, kDifatSect);
  // Bytes of 0xFF make the leftover entries read as kFree.
  table.resize(size_t{fat} * kSector, '\xFF');

  std::string list;
  for (uint32_t d = 0; d < difat; ++d) {
    for (uint32_t i = 0; i < kPerDifatSector; ++i) {
      const uint32_t index = kHeaderFatSectors + d * kPerDifatSector + i;
      Put32(&list, index < fat ? first_fat + index : kFree);
    }
    Put32(&list, d + 1 < difat ? first_difat + d + 1 : kEndOfChain);
  }

  return out.Write(header) && out.Write(stream) &&
         out.Write(std::string(size_t{data} * kSector - stream.size(), '\0')) && out.Write(dir) && out.Write(table) &&
         out.Write(list);
}

}  // namespace rt::dw
