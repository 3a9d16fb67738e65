/*
 * Runs the open and save file dialogs through one routine, which reads the request out of the
 * record's memory blocks, asks the user, and turns the answer into full paths. The bytes for the
 * file block are built and checked in full before the first write, which is what leaves the record
 * unchanged on a refusal.
 */
#include "win32/common_dialogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/strings.h"
#include "ui/user.h"
#include "win32/local_memory.h"
#include "win32/path_map.h"

namespace rt::win32 {

namespace {

// The block's zero-terminated texts up to the first empty one, as the
// runtime's filter form "description,pattern,...".
std::string FilterText(uint32_t block) {
  // A block holding "Text", "*.txt" and an empty text gives "Text,*.txt".
  std::string out;
  size_t room = LocalRoom(block);
  uint32_t at = block;
  while (room > 0) {
    const std::string piece = LocalText(at);
    if (piece.empty()) break;
    out += (out.empty() ? "" : ",") + FromCp936(piece);
    // A text that fills the rest of the block ends the walk here, before the address can move past
    // the block.
    if (piece.size() + 1 >= room) break;
    at += static_cast<uint32_t>(piece.size() + 1);
    room -= piece.size() + 1;
  }
  return out;
}

String BlockText(uint32_t block) { return String(block ? FromCp936(LocalText(block)) : std::string()); }

bool HasFolder(const std::string& path) { return path.find_first_of("\\/:") != std::string::npos; }

int32_t Ask(OpenFileName& ofn, bool save) {
  if (ofn.struct_size != 76 && ofn.struct_size != 88) return 0;
  // A negative size counts as 0, and the block's real room caps whatever the record claims.
  const size_t room = std::min<size_t>(ofn.max_file < 0 ? 0 : static_cast<size_t>(ofn.max_file), LocalRoom(ofn.file));
  if (room == 0) return 0;
  ui::FileDialogRequest request;
  request.save = save;
  request.title = BlockText(ofn.title);
  request.path = save ? BlockText(ofn.file) : String("");
  request.filter = String(ofn.filter ? FilterText(ofn.filter) : std::string());
  request.directory = BlockText(ofn.initial_dir);
  request.filter_index = ofn.filter_index;
  request.multiple = !save && (ofn.flags & kOfnAllowMultiSelect) && (ofn.flags & kOfnExplorer);
  const std::optional<ui::FileDialogAnswer> answer = ui::CurrentUser().AnswerFileSelection(request);
  if (!answer || answer->paths.empty() || (answer->paths.size() > 1 && !request.multiple)) return 0;

  std::string folder_of_names = request.directory.str();
  if (folder_of_names.empty()) folder_of_names = PathMap::Get().CurrentDirectory();
  std::vector<std::string> full;
  for (const std::string& p : answer->paths) {
    const std::string given = HasFolder(p) ? p : folder_of_names + "\\" + p;
    const std::optional<std::string> absolute = PathMap::Get().Absolute(given);
    // A path ending in a backslash names a folder, not a file.
    if (!absolute || absolute->back() == '\\') return 0;
    full.push_back(ToCp936(*absolute));
  }
  std::string bytes;
  size_t offset = 0, extension = 0;
  const size_t cut = full[0].rfind('\\');
  // The root keeps its backslash: "C:\a.txt" has its cut at 2 and gives "C:\", while
  // "C:\dir\a.txt" has it at 6 and gives "C:\dir".
  const std::string folder = full[0].substr(0, cut == 2 ? 3 : cut);
  if (full.size() == 1) {
    bytes = full[0];
    offset = cut + 1;
    // For "C:\dir\a.txt" the name starts at 7 and the extension at 9. Without a dot in the name
    // the extension offset points at the closing zero; a dot in a folder name does not count.
    const size_t dot = bytes.rfind('.');
    extension = dot != std::string::npos && dot > cut ? dot + 1 : bytes.size();
    bytes += '\0';
  } else {
    bytes = folder + '\0';
    offset = bytes.size();
    for (const std::string& f : full) {
      const size_t c = f.rfind('\\');
      // The list has room for one folder, so files from different folders are refused.
      if (f.substr(0, c == 2 ? 3 : c) != folder) return 0;
      bytes += f.substr(c + 1) + '\0';
    }
    bytes += '\0';
  }
  // Both offsets are stored in 16-bit signed members, hence the limit of 32767.
  if (bytes.size() > room || offset > 32767 || extension > 32767) return 0;
  if (!WriteLocal(ofn.file, bytes)) return 0;
  const size_t title_room =
      std::min<size_t>(ofn.max_file_title < 0 ? 0 : static_cast<size_t>(ofn.max_file_title), LocalRoom(ofn.file_title));
  if (title_room > 0) {
    const std::string name = ToCp936(Left(String(FromCp936(full[0].substr(cut + 1))),
                                          Long(static_cast<int32_t>(title_room - 1))).str());
    WriteLocal(ofn.file_title, name + '\0');
  }
  ofn.file_offset = static_cast<int16_t>(offset);
  ofn.file_extension = static_cast<int16_t>(full.size() == 1 ? extension : 0);
  // An answer without a positive filter index keeps the one the record came with.
  if (answer->filter_index > 0) ofn.filter_index = answer->filter_index;
  return 1;
}

}  // namespace

int32_t GetOpenFileName(OpenFileName& ofn) { return Ask(ofn, false); }
int32_t GetSaveFileName(OpenFileName& ofn) { return Ask(ofn, true); }

}  // namespace rt::win32
