// The recursive file search of n_fileprop.
#include <set>
#include <string>

#include "core/strings.h"
#include "n_fileprop.h"
#include "ui/desktop.h"
#include "win32/file_attributes.h"
#include "win32/path_map.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

using F = n_fileprop;

namespace {

// 32823: read-only, hidden, system, folders, archive, exclusive.
constexpr uint32_t kSearchListing = 0x8037;

int& SearchDepth() {
  static int depth = 0;
  return depth;
}

// The attributes of the entry itself (a link reads as normal).
uint32_t EntryAttributes(const std::string& path) {
  const auto host = rt::PathMap::Get().EntryOnHost(path);
  return host ? rt::win32::HostFileAttributes(*host) : rt::win32::kInvalidFileAttributes;
}

bool IsFile(const std::string& path) {
  const uint32_t a = EntryAttributes(path);
  return a != rt::win32::kInvalidFileAttributes && !(a & rt::win32::kFileDirectory);
}

bool IsFolder(const std::string& path) {
  const uint32_t a = EntryAttributes(path);
  return a != rt::win32::kInvalidFileAttributes && (a & rt::win32::kFileDirectory);
}

// The stop flag goes back to false when the outermost search ends.
class SearchLevel {
 public:
  explicit SearchLevel(n_fileprop& self) : self_(self) { ++SearchDepth(); }
  ~SearchLevel() {
    if (--SearchDepth() == 0) self_.set_lb_stop(false);
  }
  SearchLevel(const SearchLevel&) = delete;
  SearchLevel& operator=(const SearchLevel&) = delete;

 private:
  n_fileprop& self_;
};

}  // namespace

ULong F::of_searchfile(String as_path, String as_filter, rt::Ref<rt::ui::ListView> a_control,
                       rt::Ref<rt::ui::ListBox> lb_file) {
  SearchLevel level(*this);
  return SearchFolder(as_path, as_filter, *a_control, *lb_file, nullptr);
}

ULong F::of_searchfile(String as_path, String as_filter, rt::Ref<rt::ui::ListView> a_control,
                       rt::Ref<rt::ui::ListBox> lb_file, rt::Ref<rt::ui::StaticText> st_status) {
  SearchLevel level(*this);
  return SearchFolder(as_path, as_filter, *a_control, *lb_file, &*st_status);
}

void F::of_stopfilesearch() { set_lb_stop(true); }

ULong F::SearchFolder(String as_path, const String& as_filter, rt::ui::ListView& list, rt::ui::ListBox& box,
                      rt::ui::StaticText* status) {
  while (rt::ui::Yield().value()) {
  }
  if (lb_stop().value()) return ULong(0u);
  if (as_path.IsNull() || as_filter.IsNull()) {
    box.Reset();
    return ULong(1u);
  }
  const std::string ls_delimeter = "\\";
  std::string path = as_path.str();
  if (path.empty() || path.back() != '\\') path += ls_delimeter;
  box.Reset();
  box.DirList(String(path + as_filter.str()), ULong(kSearchListing));
  const Integer li_items = box.TotalItems();

  // Entries are told apart by what they are on disk, not by their brackets:
  // a file named "[x]" is a file, listed before a folder "x" listed as "[x]".
  std::vector<std::string> ls_subdirectory;
  std::set<std::string> files_seen;
  for (int li_index = 1; li_index <= li_items.value(); ++li_index) {
    const std::string t = box.ItemText(Integer(static_cast<int16_t>(li_index))).str();
    if (IsFile(path + t) && files_seen.insert(t).second) {
      if (status) status->Text = String(path);
      list.AddItem(String(path + t), Integer(1));
      continue;
    }
    if (t.empty() || t[0] != '[') {
      if (!rt::Trim(String(t)).empty()) {
        if (status) status->Text = String(path);
        list.AddItem(String(path + t), Integer(1));
      }
      continue;
    }
    if (t.size() < 2 || t.back() != ']') continue;
    const std::string inner = t.substr(1, t.size() - 2);
    if (inner == ".." || inner == "." || !IsFolder(path + inner)) continue;
    ls_subdirectory.push_back(inner);
  }
  for (const std::string& e : ls_subdirectory) {
    SearchFolder(String(path + e + "\\"), as_filter, list, box, status);
  }
  return ULong(1u);
}
