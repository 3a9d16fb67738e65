#include "n_fileprop.h"

#include <cstdint>
#include <string>

#include "core/library.h"
#include "ui/message_box.h"
#include "win32/external_call.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;
using rt::win32::Bind;

RT_DEFINE_STRUCTURE(ustr_file, "ustr_file")
RT_DEFINE_STRUCTURE(browseinfo, "browseinfo")
RT_DEFINE_STRUCTURE(shitemid, "shitemid")
RT_DEFINE_STRUCTURE(itemidlist, "itemidlist")
RT_DEFINE_STRUCTURE(openfilename, "openfilename")
RT_DEFINE_STRUCTURE(shfileopstruct, "shfileopstruct")
RT_DEFINE_STRUCTURE(filetime, "filetime")
RT_DEFINE_STRUCTURE(win32_find_data, "win32_find_data")

namespace {

using F = n_fileprop;

bool& StopFlag() {
  static bool stop = false;
  return stop;
}

String& IconTemplate() {
  static String path("E:\\desktop.ini");
  return path;
}

bool IsTrue(const Boolean& b) { return !b.IsNull() && b.value(); }

struct NamedConstant {
  const char* name;
  int32_t value;
};

constexpr NamedConstant kLongConstants[] = {
    {"ofn_readonly", 1}, {"ofn_overwriteprompt", 2}, {"ofn_hidereadonly", 4}, {"ofn_nochangedir", 8},
    {"ofn_showhelp", 16}, {"ofn_enablehook", 32}, {"ofn_enabletemplate", 64}, {"ofn_enabletemplatehandle", 128},
    {"ofn_novalidate", 256}, {"ofn_allowmultiselect", F::ofn_allowmultiselect}, {"ofn_extensiondifferent", 1024},
    {"ofn_pathmustexist", 2048}, {"ofn_filemustexist", F::ofn_filemustexist}, {"ofn_createprompt", 8192},
    {"ofn_shareaware", 16384}, {"ofn_noreadonlyreturn", 32768}, {"ofn_notestfilecreate", 65536},
    {"ofn_nonetworkbutton", 131072}, {"ofn_nolongnames", 262144}, {"ofn_explorer", F::ofn_explorer},
    {"ofn_nodereferencelinks", 1048576}, {"ofn_longnames", 2097152},
    {"fo_move", F::fo_move}, {"fo_copy", F::fo_copy}, {"fo_delete", F::fo_delete}, {"fo_rename", F::fo_rename},
    {"fof_multidestfiles", 1}, {"fof_confirmmouse", F::fof_confirmmouse}, {"fof_silent", 4},
    {"fof_renameoncollision", F::fof_renameoncollision}, {"fof_noconfirmation", 16},
    {"fof_wantmappinghandle", F::fof_wantmappinghandle}, {"fof_createprogressdlg", 0},
    {"fof_allowundo", F::fof_allowundo}, {"fof_filesonly", F::fof_filesonly},
    {"fof_simpleprogress", F::fof_simpleprogress}, {"fof_noconfirmmkdir", 512},
    {"filenormal", F::filenormal}, {"filereadonly", F::filereadonly}, {"filehidden", F::filehidden},
    {"filesystem", F::filesystem}, {"filearchive", F::filearchive},
    {"lb_initstorage", 424}, {"lb_addstring", 384}, {"wm_setredraw", 11}, {"wm_vscroll", 277}, {"sb_bottom", 7},
};

constexpr NamedConstant kIntegerConstants[] = {
    {"lmem_zeroinit", F::lmem_zeroinit},
    {"maxfilename", F::maxfilename},
    {"maxpathname", F::maxpathname},
    {"maxfiles", F::maxfiles},
};

}  // namespace

void F::SetFolderIconTemplate(String path) { IconTemplate() = std::move(path); }
String F::FolderIconTemplate() { return IconTemplate(); }

Boolean F::lb_stop() const { return StopFlag(); }
void F::set_lb_stop(Boolean v) { StopFlag() = IsTrue(v); }

// The OR of the values; a negative value gives no bits but -2147483648 its
// sign bit, as the bit-by-bit rule of the original answers.
Long F::of_bitor(rt::Array<Long> values) {
  if (values.size() < 2) {
    rt::ui::MessageBox(String("错误"), String("这个函数需要2个值!"), rt::ui::Icon::kStopSign, rt::ui::Buttons::kOK);
    return Long(-1);
  }
  uint32_t result = 0;
  for (const Long& v : values) {
    if (v.IsNull()) continue;
    if (v.value() >= 0) {
      result |= static_cast<uint32_t>(v.value());
    } else if (v.value() == INT32_MIN) {
      result |= 0x80000000u;
    }
  }
  return Long(static_cast<int32_t>(result));
}

void F::of_showsystemabout(Long al_windowhandle, String as_caption, String as_about) {
  shellabout(ULong(static_cast<uint32_t>(al_windowhandle.IsNull() ? 0 : al_windowhandle.value())), as_caption,
             as_about, ULong(1u));
}

ULong F::of_setfileattribute(String as_file, Boolean ab_archive, Boolean ab_readonly, Boolean ab_hidden,
                             Boolean ab_system) {
  uint32_t value = IsTrue(ab_archive) ? 32u : 0u;
  if (IsTrue(ab_readonly)) value += 1;
  if (IsTrue(ab_hidden)) value += 2;
  if (IsTrue(ab_system)) value += 4;
  return setfileattributes(as_file, ULong(value));
}

ULong F::of_getfileattribute(String as_filename, Boolean& ab_archive, Boolean& ab_readonly, Boolean& ab_hidden,
                             Boolean& ab_system, Boolean& ab_isdirectory) {
  ab_archive = ab_readonly = ab_hidden = ab_system = ab_isdirectory = false;
  const ULong got = getfileattributes(as_filename);
  const uint32_t ul_ret = got.IsNull() ? 0xFFFFFFFFu : got.value();
  // A missing path answers the failure value itself.
  if (ul_ret == 128 || ul_ret == 0 || ul_ret == 0xFFFFFFFFu) return ULong(ul_ret);
  ab_archive = (ul_ret & 32) != 0;
  ab_isdirectory = (ul_ret & 16) != 0;
  ab_system = (ul_ret & 4) != 0;
  ab_hidden = (ul_ret & 2) != 0;
  ab_readonly = (ul_ret & 1) != 0;
  return ULong(1u);
}

void F::of_getfiletimes(String as_filename) { of_getfiletime(as_filename); }

ULong F::of_showproperties(String filename1, ULong handle) {
  const String ls_null = String::Null();
  ustr_file lstr_1;
  lstr_1.cbsize = 60u;
  lstr_1.fmask = 1100u;
  lstr_1.hwnd = handle;
  lstr_1.lpverb = String("properties");
  lstr_1.lpfile = filename1;
  lstr_1.lpparameters = ls_null;
  lstr_1.lpdirectory = ls_null;
  lstr_1.nshow = 0u;
  lstr_1.hinstapp = 0u;
  lstr_1.lpidlist = 0u;
  shellexecuteex(lstr_1);
  return lstr_1.hinstapp;
}

ULong F::shellexecuteex(ustr_file& lstr_1) { return Bind<ULong>("shell32.dll", "ShellExecuteEx", lstr_1); }
ULong F::shgetpathfromidlista(ULong pidl, String& pszpath) {
  return Bind<ULong>("shell32", "SHGetPathFromIDListA", pidl, pszpath);
}
ULong F::shbrowseforfoldera(browseinfo lpbrowseinfo) {
  return Bind<ULong>("shell32", "SHBrowseForFolderA", lpbrowseinfo);
}
ULong F::shfileoperation(shfileopstruct lpfileop) {
  return Bind<ULong>("shell32.dll", "SHFileOperationA", lpfileop);
}
ULong F::createdirectory(String& lppathname, Long lpsecurityattributes) {
  return Bind<ULong>("kernel32.dll", "CreateDirectoryA", lppathname, lpsecurityattributes);
}
ULong F::getfileattributes(String& lpfilename) {
  return Bind<ULong>("kernel32.dll", "GetFileAttributesA", lpfilename);
}
void F::cotaskmemfree(ULong idlist) { Bind<void>("ole32", "CoTaskMemFree", idlist); }
Long F::getopenfilenamea(openfilename& ofn) { return Bind<Long>("comdlg32.dll", "GetOpenFileNameA", ofn); }
Long F::getsavefilenamea(openfilename& savefilename) {
  return Bind<Long>("comdlg32.dll", "GetSaveFileNameA", savefilename);
}
Long F::localalloc(Long flags, Long bytes) { return Bind<Long>("kernel32.dll", "LocalAlloc", flags, bytes); }
Long F::localfree(Long memhandle) { return Bind<Long>("kernel32.dll", "LocalFree", memhandle); }
Long F::strcopy(Long destination, String& source, Long size) {
  return Bind<Long>("kernel32.dll", "RtlMoveMemory", destination, source, size);
}
ULong F::copyfile(String& lpexistingfilename, String& lpnewfilename, ULong bfailifexists) {
  return Bind<ULong>("kernel32.dll", "CopyFileA", lpexistingfilename, lpnewfilename, bfailifexists);
}
ULong F::setfileattributes(String& lpfilename, ULong dwfileattributes) {
  return Bind<ULong>("kernel32.dll", "SetFileAttributesA", lpfilename, dwfileattributes);
}
ULong F::findfirstfile(String& lpfilename, win32_find_data& lpfindfiledata) {
  return Bind<ULong>("kernel32.dll", "FindFirstFileA", lpfilename, lpfindfiledata);
}
ULong F::findnextfile(ULong hfindfile, win32_find_data& lpfindfiledata) {
  return Bind<ULong>("kernel32.dll", "FindNextFileA", hfindfile, lpfindfiledata);
}
ULong F::findclose(ULong hfindfile) { return Bind<ULong>("kernel32.dll", "FindClose", hfindfile); }
ULong F::movewindow(ULong hwnd, ULong x, ULong y, ULong nwidth, ULong nheight, ULong brepaint) {
  return Bind<ULong>("user32.dll", "MoveWindow", hwnd, x, y, nwidth, nheight, brepaint);
}
ULong F::sendmessage(ULong hwnd, ULong wmsg, ULong wparam, ULong& lparam) {
  return Bind<ULong>("user32.dll", "SendMessageA", hwnd, wmsg, wparam, lparam);
}
ULong F::getfiletime(ULong hfile, filetime& lpcreationtime, filetime& lplastaccesstime, filetime& lplastwritetime) {
  return Bind<ULong>("kernel32.dll", "GetFileTime", hfile, lpcreationtime, lplastaccesstime, lplastwritetime);
}
ULong F::shellabout(ULong hwnd, String& szapp, String& szotherstuff, ULong hicon) {
  return Bind<ULong>("shell32.dll", "ShellAboutA", hwnd, szapp, szotherstuff, hicon);
}
String F::of_getfiletime(String filehandle) { return Bind<String>("timeaux", "of_GetFileTime", filehandle); }

RT_DEFINE_CLASS(n_fileprop, "nonvisualobject") {
  for (const NamedConstant& k : kLongConstants) c.Constant(k.name, Long(k.value));
  for (const NamedConstant& k : kIntegerConstants) c.Constant(k.name, Integer(static_cast<int16_t>(k.value)));
  c.Property("lb_stop", &F::lb_stop, &F::set_lb_stop);
  using SearchFile4 = ULong(String, String, rt::Ref<rt::ui::ListView>, rt::Ref<rt::ui::ListBox>);
  using SearchFile5 =
      ULong(String, String, rt::Ref<rt::ui::ListView>, rt::Ref<rt::ui::ListBox>, rt::Ref<rt::ui::StaticText>);
  c.Function("of_bitor", &F::of_bitor)
      .Function("of_browseforfolder", &F::of_browseforfolder)
      .Function("of_getfileopenname", &F::of_getfileopenname)
      .Function("of_savedialog", &F::of_savedialog)
      .Function("of_filecopy", &F::of_filecopy)
      .Function("of_movefile", &F::of_movefile)
      .Function("of_renamefile", &F::of_renamefile)
      .Function("of_deletefile", &F::of_deletefile)
      .Function("of_deletefiletorubish", &F::of_deletefiletorubish)
      .Function("of_setfoldericon", &F::of_setfoldericon)
      .Function("of_createfolder", &F::of_createfolder)
      .Function<SearchFile4>("of_searchfile", &F::of_searchfile)
      .Function<SearchFile5>("of_searchfile", &F::of_searchfile)
      .Function("of_stopfilesearch", &F::of_stopfilesearch)
      .Function("of_showsystemabout", &F::of_showsystemabout)
      .Function("of_setfileattribute", &F::of_setfileattribute)
      .Function("of_getfileattribute", &F::of_getfileattribute)
      .Function("of_getfiletimes", &F::of_getfiletimes)
      .Function("of_showproperties", &F::of_showproperties)
      .Function("shellexecuteex", &F::shellexecuteex)
      .Function("shgetpathfromidlista", &F::shgetpathfromidlista)
      .Function("shbrowseforfoldera", &F::shbrowseforfoldera)
      .Function("shfileoperation", &F::shfileoperation)
      .Function("createdirectory", &F::createdirectory)
      .Function("getfileattributes", &F::getfileattributes)
      .Function("cotaskmemfree", &F::cotaskmemfree)
      .Function("getopenfilenamea", &F::getopenfilenamea)
      .Function("getsavefilenamea", &F::getsavefilenamea)
      .Function("localalloc", &F::localalloc)
      .Function("localfree", &F::localfree)
      .Function("strcopy", &F::strcopy)
      .Function("copyfile", &F::copyfile)
      .Function("setfileattributes", &F::setfileattributes)
      .Function("findfirstfile", &F::findfirstfile)
      .Function("findnextfile", &F::findnextfile)
      .Function("findclose", &F::findclose)
      .Function("movewindow", &F::movewindow)
      .Function("sendmessage", &F::sendmessage)
      .Function("getfiletime", &F::getfiletime)
      .Function("shellabout", &F::shellabout)
      .Function("of_getfiletime", &F::of_getfiletime);
}
