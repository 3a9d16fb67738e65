// GetOpenFileNameA and GetSaveFileNameA over the OPENFILENAMEA record, whose
// text members are addresses of local_memory.h blocks holding code page 936
// bytes. The user (ui/user.h) answers; the answer comes back in the
// record's file-name block as Windows writes it: one full path, or with
// OFN_ALLOWMULTISELECT and OFN_EXPLORER and several files the folder and
// each name, every text ended by a zero byte and the list by a further one.
// A name answered without a folder lies in the initial folder. Nothing is
// written past a block or past the sizes the record gives.
#pragma once

#include <cstdint>

namespace rt::win32 {

enum OpenFileNameFlag : uint32_t { kOfnAllowMultiSelect = 0x200, kOfnExplorer = 0x80000 };

struct OpenFileName {
  int32_t struct_size = 0, owner = 0, instance = 0;
  uint32_t filter = 0, custom_filter = 0;
  int32_t max_custom_filter = 0, filter_index = 0;
  uint32_t file = 0;
  int32_t max_file = 0;
  uint32_t file_title = 0;
  int32_t max_file_title = 0;
  uint32_t initial_dir = 0, title = 0;
  uint32_t flags = 0;
  int16_t file_offset = 0, file_extension = 0;
  uint32_t def_ext = 0;
  int32_t cust_data = 0, hook = 0, template_name = 0;
};

// 1 when a file was chosen (the record updated: file block, file title,
// nfileoffset, nfileextension and nfilterindex); 0 when cancelled or when
// the record or the answer does not fit, the record then unchanged.
int32_t GetOpenFileName(OpenFileName& ofn);
int32_t GetSaveFileName(OpenFileName& ofn);

}  // namespace rt::win32
