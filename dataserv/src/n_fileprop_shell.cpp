// The shell file operations, the folder icon and folder creation of
// n_fileprop.
#include <string>

#include "n_fileprop.h"
#include "ui/file_dialog.h"
#include "win32/files.h"
#include "win32/profile.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

using F = n_fileprop;

namespace {

// The shell's answer to a path list it cannot read.
constexpr uint32_t kInvalidFiles = 0x7C;

// The one-entry form of the shell's path list: the path and its ending
// zero byte (the string's own terminator is the second).
String OneEntryList(const String& path) { return String(path.str() + '\0'); }

bool HoldsZeroByte(const String& s) { return !s.IsNull() && s.str().find('\0') != std::string::npos; }

}  // namespace

ULong F::ShellOperation(ULong hwnd, uint32_t func, const String& from, const String& to, uint32_t fflags,
                        bool aborted_flag, const String& progress_title) {
  // A zero byte inside a path would make it a list of several.
  if (from.IsNull() || HoldsZeroByte(from) || HoldsZeroByte(to)) return ULong(kInvalidFiles);
  shfileopstruct l_file;
  l_file.hwnd = hwnd;
  l_file.wfunc = func;
  l_file.pfrom = OneEntryList(from);
  l_file.pto = to.IsNull() || to.empty() ? String("") : OneEntryList(to);
  l_file.fflags = fflags;
  if (aborted_flag) l_file.fanyoperationsaborted = true;
  l_file.hnamemappings = 0u;
  l_file.lpszprogresstitle = progress_title;
  return shfileoperation(l_file);
}

ULong F::of_filecopy(ULong hwnd, String as_fromfile, String as_tofile) {
  return ShellOperation(hwnd, fo_copy, as_fromfile, as_tofile,
                        fof_renameoncollision + fof_filesonly + fof_simpleprogress, false, String(""));
}

ULong F::of_movefile(ULong hwnd, String as_fromfile, String as_tofile) {
  return ShellOperation(hwnd, fo_move, as_fromfile, as_tofile,
                        fof_renameoncollision + fof_filesonly + fof_simpleprogress, true, String(""));
}

ULong F::of_renamefile(ULong hwnd, String as_fromfile, String as_tofile) {
  return ShellOperation(hwnd, fo_rename, as_fromfile, as_tofile, fof_filesonly + fof_simpleprogress, false,
                        String(""));
}

ULong F::of_deletefile(ULong hwnd, String as_file) {
  return ShellOperation(hwnd, fo_delete, as_file, String(""),
                        fof_confirmmouse + fof_renameoncollision + fof_wantmappinghandle + fof_filesonly +
                            fof_simpleprogress,
                        true, String("          "));
}

ULong F::of_deletefiletorubish(ULong hwnd, String as_pfrom) {
  return ShellOperation(hwnd, fo_delete, as_pfrom, String(""),
                        fof_confirmmouse + fof_renameoncollision + fof_wantmappinghandle + fof_allowundo +
                            fof_filesonly,
                        true, String("          "));
}

Integer F::of_setfoldericon(String as_folder, Boolean as_flags) {
  String ls_desktopini("desktop.ini");
  if (!as_flags.IsNull() && !as_flags.value()) {
    setfileattributes(as_folder, ULong(0u));
    if (!as_folder.IsNull()) rt::FileDelete(String(as_folder.str() + "\\" + ls_desktopini.str()));
    return Integer(1);
  }
  String docname(""), named("");
  const Integer chosen = rt::ui::GetFileOpenName(String("Select File"), docname, named, String("DOC"),
                                                 String("Ico Files (*.ico),*.ico,Exe Files (*.exe),*.exe"));
  if (chosen.IsNull() || chosen.value() != 1) return Integer(0);
  if (as_folder.IsNull()) return Integer(0);
  String ini(as_folder.str() + "\\" + ls_desktopini.str());
  ls_desktopini = FolderIconTemplate();
  const ULong copied = copyfile(ls_desktopini, ini, ULong(0u));
  const int16_t value = copied.IsNull() ? int16_t{0} : static_cast<int16_t>(copied.value());
  if (value != 1) {
    setfileattributes(ini, ULong(0u));
    return Integer(0);
  }
  setfileattributes(ini, ULong(4u));
  rt::SetProfileString(ini, String(".ShellClassInfo"), String("IconFile"), docname);
  return Integer(1);
}

ULong F::of_createfolder(String as_foldername) { return createdirectory(as_foldername, Long(0)); }
