/*
 * Lets the user pick a folder and stands a number for its full Windows path. SHBrowseForFolder
 * checks the answer and stores the path in a process-wide table, SHGetPathFromIDList reads it
 * back, and CoTaskMemFree removes it. Paths stay in the table until freed.
 */
#include "win32/folder_browse.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "ui/user.h"
#include "win32/path_map.h"

namespace rt::win32 {

namespace {

struct ItemLists {
  std::map<uint32_t, std::string> paths;
  uint32_t next = 0x40000001u;
};

ItemLists& Lists() {
  static ItemLists l;
  return l;
}

}  // namespace

// The two unnamed parameters have no effect. `display_name` is written only on success.
uint32_t SHBrowseForFolder(uint32_t, const std::string& title, uint32_t, std::string* display_name) {
  ui::FileDialogRequest request;
  request.title = String(title);
  request.folder = true;
  const std::optional<ui::FileDialogAnswer> answer = ui::CurrentUser().AnswerFileSelection(request);
  if (!answer || answer->paths.size() != 1) return 0;
  const std::optional<std::string> absolute = PathMap::Get().Absolute(answer->paths[0]);
  const std::optional<std::filesystem::path> host = PathMap::Get().ToHost(answer->paths[0]);
  std::error_code ec;
  if (!absolute || !host || !std::filesystem::is_directory(*host, ec)) return 0;
  std::string path = *absolute;
  // A root keeps its backslash, other folders lose it: "C:\Docs\" becomes "C:\Docs", whose last
  // backslash is at 2, giving the display name "Docs".
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  const size_t cut = path.rfind('\\');
  *display_name = path.size() <= 3 ? path : path.substr(cut + 1);
  ItemLists& l = Lists();
  const uint32_t list = l.next++;
  l.paths[list] = path;
  return list;
}

bool SHGetPathFromIDList(uint32_t item_list, std::string* path) {
  auto it = Lists().paths.find(item_list);
  *path = it == Lists().paths.end() ? std::string() : it->second;
  return it != Lists().paths.end();
}

// Freeing 0, or the same list twice, finds nothing to erase and does no harm.
void CoTaskMemFree(uint32_t item_list) { Lists().paths.erase(item_list); }

size_t LiveItemLists() { return Lists().paths.size(); }

}  // namespace rt::win32
