#include "nvo_getwebbrowser.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/library.h"
#include "core/strings.h"
#include "win32/external_call.h"
#include "win32/files.h"
#include "win32/path_map.h"
#include "win32/regular_file.h"

using rt::Long;
using rt::String;
using rt::win32::Bind;
using T = nvo_getwebbrowser;

namespace {

constexpr const char* kProbe = "dummy.html";

// The probe made empty, or -1; a link in its place is refused, not followed.
int OpenProbe(const std::string& path) {
  const rt::DriveRootForWrite drive(path);
  const std::optional<std::filesystem::path> entry = rt::PathMap::Get().EntryOnHost(path);
  if (!entry) return -1;
  const int fd = rt::OpenRegularFile(*entry, O_WRONLY | O_CREAT, 0600);
  if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

String T::of_gettempdir() {
  String ls_tmpdirpath = std::string(max_path, ' ');
  gettemppath(Long(max_path), ls_tmpdirpath);
  return rt::Trim(ls_tmpdirpath);
}

String T::of_getbrowsername() {
  const String ls_tempfolder = of_gettempdir();
  const std::string probe = ls_tempfolder.str() + kProbe;
  const int fd = OpenProbe(probe);
  String ls_exefile = std::string(max_path, ' ');
  findexecutable(String(kProbe), ls_tempfolder, ls_exefile);
  if (fd >= 0) ::close(fd);
  rt::FileDelete(String(probe));
  return rt::Trim(ls_exefile);
}

Long T::findexecutable(String lpfile, String lpdirectory, String& lpresult) {
  return Bind<Long>("shell32.dll", "FindExecutableA", lpfile, lpdirectory, lpresult);
}

Long T::gettemppath(Long nbufferlength, String& lpbuffer) {
  return Bind<Long>("kernel32", "GetTempPathA", nbufferlength, lpbuffer);
}

RT_DEFINE_CLASS(nvo_getwebbrowser, "nonvisualobject") {
  c.Constant("max_path", Long(max_path))
      .Constant("error_file_no_association", Long(31))
      .Constant("error_file_not_found", Long(2))
      .Constant("error_path_not_found", Long(3))
      .Constant("error_bad_format", Long(11))
      .Constant("error_file_success", Long(32))
      .Function("of_getbrowsername", &T::of_getbrowsername)
      .Function("of_gettempdir", &T::of_gettempdir)
      .Function("findexecutable", &T::findexecutable)
      .Function("gettemppath", &T::gettemppath);
}
