// SHBrowseForFolderA and the item lists it answers: the user (ui/user.h)
// answers with a folder, which must be an existing one; the item list is a
// number standing for it until CoTaskMemFree. SHGetPathFromIDListA gives
// its full Windows path.
#pragma once

#include <cstdint>
#include <string>

namespace rt::win32 {

// The item list of the chosen folder (its display name, the last name of
// its path or the drive for a root, in `display_name`), or 0 when
// cancelled or not an existing folder.
uint32_t SHBrowseForFolder(uint32_t owner, const std::string& title, uint32_t flags, std::string* display_name);
// The path; "" and false for 0 or a freed or unknown list.
bool SHGetPathFromIDList(uint32_t item_list, std::string* path);
void CoTaskMemFree(uint32_t item_list);
size_t LiveItemLists();

}  // namespace rt::win32
