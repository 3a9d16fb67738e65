/*
 * Keeps each block as a string in an ordered map keyed by start address, in one function-local
 * static that the calls here share. Reads, writes and room queries go through one lookup that
 * turns an address into a block and an offset. Freeing goes by start address alone.
 */
#include "win32/local_memory.h"

#include <cstring>
#include <iterator>
#include <map>

namespace rt::win32 {

namespace {

constexpr int32_t kMaxBlock = 16 << 20;
// Blocks lie apart, so the address one past a block names nothing.
constexpr uint32_t kFirstAddress = 0x20000000u, kGap = 16;

struct Memory {
  std::map<uint32_t, std::string> blocks;  // by start address
  uint32_t next = kFirstAddress;
};

Memory& Mem() {
  static Memory m;
  return m;
}

// The block holding `address` and the offset into it.
std::string* Find(uint32_t address, size_t* offset) {
  auto& blocks = Mem().blocks;
  // The first block starting past the address is found, so the one before it is the only
  // candidate: 0x20000005 steps back to a block at 0x20000000.
  auto it = blocks.upper_bound(address);
  if (it == blocks.begin()) return nullptr;
  --it;
  const size_t off = address - it->first;
  // A block of no bytes fails here even at its own address, though LocalFree still erases it.
  if (off >= it->second.size()) return nullptr;
  *offset = off;
  return &it->second;
}

}  // namespace

uint32_t LocalAlloc(uint32_t, int32_t bytes) {
  if (bytes < 0 || bytes > kMaxBlock) return 0;
  Memory& m = Mem();
  const uint32_t size = static_cast<uint32_t>(bytes);
  // Subtracting on the right keeps the test itself from wrapping round.
  if (m.next > UINT32_MAX - size - kGap) return 0;
  const uint32_t address = m.next;
  // A block of no bytes still needs an address of its own.
  m.blocks[address] = std::string(size, '\0');
  m.next = address + (size ? size : 1) + kGap;
  return address;
}

uint32_t LocalFree(uint32_t block) { return Mem().blocks.erase(block) ? 0 : block; }

size_t LocalRoom(uint32_t address) {
  size_t offset = 0;
  const std::string* b = Find(address, &offset);
  return b ? b->size() - offset : 0;
}

bool WriteLocal(uint32_t address, std::string_view bytes) {
  if (bytes.empty()) return true;
  size_t offset = 0;
  std::string* b = Find(address, &offset);
  if (!b || bytes.size() > b->size() - offset) return false;
  std::memcpy(b->data() + offset, bytes.data(), bytes.size());
  return true;
}

std::string ReadLocal(uint32_t address, size_t count) {
  size_t offset = 0;
  const std::string* b = Find(address, &offset);
  if (!b) return "";
  return b->substr(offset, count);
}

std::string LocalText(uint32_t address) {
  size_t offset = 0;
  const std::string* b = Find(address, &offset);
  if (!b) return "";
  const size_t end = b->find('\0', offset);
  return b->substr(offset, end == std::string::npos ? std::string::npos : end - offset);
}

size_t LiveLocalBlocks() { return Mem().blocks.size(); }

// The next address stays where it is, so addresses from before a reset are not handed out again.
void ResetLocalMemory() { Mem().blocks.clear(); }

}  // namespace rt::win32
