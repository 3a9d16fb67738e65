// Memory blocks of LocalAlloc, addressed by 32-bit numbers as a script
// holds them: a block's address is its handle, and an address inside it
// names a byte of it. Every access is checked against its block: what would
// reach past a block, or names no block, is refused. Blocks live until
// LocalFree (or Reset).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::win32 {

constexpr uint32_t kLmemZeroInit = 0x40;

// The block's address, or 0 for a negative size or one past 16 MiB. The
// bytes are zero whatever the flags.
uint32_t LocalAlloc(uint32_t flags, int32_t bytes);
// 0 when freed; the argument back when it names no block.
uint32_t LocalFree(uint32_t block);
// The bytes from `address` to the end of its block (0 when none).
size_t LocalRoom(uint32_t address);
// Writes `bytes` at `address`; false, nothing written, unless they fit.
bool WriteLocal(uint32_t address, std::string_view bytes);
// Up to `count` bytes from `address`, cut at the end of its block.
std::string ReadLocal(uint32_t address, size_t count);
// The zero-terminated text at `address`, cut at the end of its block.
std::string LocalText(uint32_t address);
size_t LiveLocalBlocks();
void ResetLocalMemory();

}  // namespace rt::win32
