// The file and shell utility object: folder, open and save dialogs, shell
// file operations, a folder icon, folder creation, a recursive file search,
// file attributes, the About box and a file's property sheet, and of_bitor.
// The application sets the dialogs' input variables, calls a function and
// reads the result variables. Each Windows call goes through one of the
// class's external declarations and comes back unchanged. The stop flag of
// the file search is one value for every instance.
#pragma once

#include <cstdint>

#include "core/message.h"
#include "core/structure.h"
#include "ui/list_boxes.h"
#include "ui/list_view.h"
#include "ui/static_controls.h"
#include "ui/window.h"

// The Windows records the class hands to the platform.
struct ustr_file {
  // The fields stand in the order of the Windows SHELLEXECUTEINFO record, so a new or moved field
  // would break the match between the two.
  RT_DECLARE_STRUCTURE(ustr_file)
  RT_VARIABLE(rt::ULong, cbsize) = 0u;
  // Bits here tell the shell which of the optional fields further down to read; an item list,
  // class, key, hot key or icon set without its bit is ignored.
  RT_VARIABLE(rt::ULong, fmask) = 0u;
  RT_VARIABLE(rt::ULong, hwnd) = 0u;
  RT_VARIABLE(rt::String, lpverb);
  RT_VARIABLE(rt::String, lpfile);
  RT_VARIABLE(rt::String, lpparameters);
  RT_VARIABLE(rt::String, lpdirectory);
  RT_VARIABLE(rt::ULong, nshow) = 0u;
  RT_VARIABLE(rt::ULong, hinstapp) = 0u;
  RT_VARIABLE(rt::ULong, lpidlist) = 0u;
  RT_VARIABLE(rt::String, lpclass);
  RT_VARIABLE(rt::ULong, hkeyclass) = 0u;
  RT_VARIABLE(rt::ULong, dwhotkey) = 0u;
  RT_VARIABLE(rt::ULong, hicon) = 0u;
  // Filled only when fmask asks for the process handle, and the caller then owns that handle and
  // has to close it.
  RT_VARIABLE(rt::ULong, hprocess) = 0u;
};

struct browseinfo {
  RT_DECLARE_STRUCTURE(browseinfo)
  RT_VARIABLE(rt::ULong, howner) = 0u;
  RT_VARIABLE(rt::ULong, pidlroot) = 0u;
  // Receives the display name of the chosen folder, not its path; the path is derived from the
  // item list that the dialog returns.
  RT_VARIABLE(rt::String, pszdisplayname);
  RT_VARIABLE(rt::String, lpsztitle);
  RT_VARIABLE(rt::Long, ulflags) = 0;  // the record's 16-bit flags, upper half zero
  RT_VARIABLE(rt::ULong, lpfn) = 0u;
  RT_VARIABLE(rt::Long, lparam) = 0;
  RT_VARIABLE(rt::Integer, iimage) = rt::Integer(0);
};

// One link of a shell item list. The count covers its own two bytes, so a cb of 20 means 18 bytes
// of data, and a count of 0 ends the list.
struct shitemid {
  RT_DECLARE_STRUCTURE(shitemid)
  RT_VARIABLE(rt::Long, cb) = 0;  // 16-bit unsigned on the Windows side
  RT_VARIABLE(rt::String, abid);
};

struct itemidlist {
  RT_DECLARE_STRUCTURE(itemidlist)
  RT_VARIABLE(shitemid, mkid);
};

struct openfilename {
  RT_DECLARE_STRUCTURE(openfilename)
  RT_VARIABLE(rt::Long, lstructsize) = 0;
  RT_VARIABLE(rt::Long, hwndowner) = 0;
  RT_VARIABLE(rt::Long, hinstance) = 0;
  // The lpstr fields hold addresses as plain numbers, so the memory behind them has to stay
  // allocated until the dialog has returned and its results are read.
  RT_VARIABLE(rt::Long, lpstrfilter) = 0;
  RT_VARIABLE(rt::Long, lpstrcustomfilter) = 0;
  RT_VARIABLE(rt::Long, nmaxcustomfilter) = 0;
  RT_VARIABLE(rt::Long, nfilterindex) = 0;
  RT_VARIABLE(rt::Long, lpstrfile) = 0;
  RT_VARIABLE(rt::Long, nmaxfile) = 0;
  RT_VARIABLE(rt::Long, lpstrfiletitle) = 0;
  RT_VARIABLE(rt::Long, nmaxfiletitle) = 0;
  RT_VARIABLE(rt::Long, lpstrinitialdir) = 0;
  RT_VARIABLE(rt::Long, lpstrtitle) = 0;
  RT_VARIABLE(rt::Long, flags) = 0;
  RT_VARIABLE(rt::Integer, nfileoffset) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, nfileextension) = rt::Integer(0);
  RT_VARIABLE(rt::Long, lpstrdefext) = 0;
  RT_VARIABLE(rt::Long, lcustdata) = 0;
  RT_VARIABLE(rt::Long, lpfnhook) = 0;
  RT_VARIABLE(rt::Long, lptemplatename) = 0;
};

struct shfileopstruct {
  RT_DECLARE_STRUCTURE(shfileopstruct)
  RT_VARIABLE(rt::ULong, hwnd) = 0u;
  RT_VARIABLE(rt::ULong, wfunc) = 0u;
  // The shell reads a list of names here, each ended by a null and the whole list by a second one,
  // so even a single name needs the extra null.
  RT_VARIABLE(rt::String, pfrom);
  RT_VARIABLE(rt::String, pto);
  RT_VARIABLE(rt::ULong, fflags) = 0u;
  RT_VARIABLE(rt::Boolean, fanyoperationsaborted) = false;
  RT_VARIABLE(rt::ULong, hnamemappings) = 0u;
  RT_VARIABLE(rt::String, lpszprogresstitle);
};

// A 64-bit count of 100-nanosecond steps split in two halves: high 1 and low 0 is 4294967296
// steps, about 429.5 seconds.
struct filetime {
  RT_DECLARE_STRUCTURE(filetime)
  RT_VARIABLE(rt::ULong, dwlowdatetime) = 0u;
  RT_VARIABLE(rt::ULong, dwhighdatetime) = 0u;
};

struct win32_find_data {
  RT_DECLARE_STRUCTURE(win32_find_data)
  RT_VARIABLE(rt::ULong, dwfileattributes) = 0u;
  RT_VARIABLE(filetime, ftcreationtime);
  RT_VARIABLE(filetime, ftlastaccesstime);
  RT_VARIABLE(filetime, ftlastwritetime);
  // The size is high * 4294967296 + low, so high 1 and low 5 is 4294967301 bytes; the low half
  // alone is right only below 4 GB.
  RT_VARIABLE(rt::ULong, nfilesizehigh) = 0u;
  RT_VARIABLE(rt::ULong, nfilesizelow) = 0u;
  RT_VARIABLE(rt::ULong, dwreserved0) = 0u;
  RT_VARIABLE(rt::ULong, dwreserved1) = 0u;
  RT_VARIABLE(rt::String, cfilename);       // 260 bytes on the Windows side
  RT_VARIABLE(rt::String, cshortfilename);  // 14 bytes
};

class n_fileprop : public rt::NonVisualObject {
  RT_DECLARE_CLASS(n_fileprop)

 public:
  using Boolean = rt::Boolean;
  using Integer = rt::Integer;
  using Long = rt::Long;
  using String = rt::String;
  using ULong = rt::ULong;

  // Separate bits that can be combined in flags: 512 + 4096 + 524288 = 528896.
  static constexpr int32_t ofn_allowmultiselect = 512, ofn_explorer = 524288, ofn_filemustexist = 4096;
  static constexpr int16_t lmem_zeroinit = 64, maxfilename = 260, maxpathname = 260, maxfiles = 100;
  // Codes, not bits: 1 combined with 2 gives 3, which is fo_delete, so exactly one may be passed.
  static constexpr int32_t fo_move = 1, fo_copy = 2, fo_delete = 3, fo_rename = 4;
  static constexpr int32_t fof_confirmmouse = 2, fof_renameoncollision = 8, fof_wantmappinghandle = 32;
  static constexpr int32_t fof_allowundo = 64, fof_filesonly = 128, fof_simpleprogress = 256;
  // Attribute bits that add up, so 35 is archive, hidden and read-only (32 + 2 + 1); filenormal is
  // the absence of them all.
  static constexpr int32_t filenormal = 0, filereadonly = 1, filehidden = 2, filesystem = 4, filearchive = 32;

  // Dialog inputs and results.
  RT_VARIABLE(Long, flags) = 0;
  RT_VARIABLE(Long, hwndparent) = 0;
  RT_VARIABLE(String, filter);
  // Windows counts the filter pairs from 1, so this default selects the first one.
  RT_VARIABLE(Integer, filterindex) = Integer(1);
  RT_VARIABLE(String, initialdir);
  RT_VARIABLE(String, title);
  RT_VARIABLE(String, filename);
  RT_VARIABLE(rt::Array<String>, files);
  RT_VARIABLE(String, pathname);
  RT_VARIABLE(Integer, filecount) = Integer(0);
  // Limits the folder dialog to file system folders; a virtual folder has no path for
  // shgetpathfromidlista to return.
  RT_VARIABLE(ULong, bif_returnonlyfsdirs) = 1u;

  // The file the folder icon's ini is copied from, "E:\desktop.ini" at first.
  static void SetFolderIconTemplate(String path);
  static String FolderIconTemplate();

  // The shared stop flag.
  Boolean lb_stop() const;
  // A value set through one instance is read by all others, so two searches running at once cannot
  // be stopped separately.
  void set_lb_stop(Boolean v);

  Long of_bitor(rt::Array<Long> values);

  String of_browseforfolder(rt::Ref<rt::ui::Window> awi_parent, String as_caption);
  Boolean of_getfileopenname();
  Boolean of_savedialog();

  ULong of_filecopy(ULong hwnd, String as_fromfile, String as_tofile);
  ULong of_movefile(ULong hwnd, String as_fromfile, String as_tofile);
  ULong of_renamefile(ULong hwnd, String as_fromfile, String as_tofile);
  ULong of_deletefile(ULong hwnd, String as_file);
  ULong of_deletefiletorubish(ULong hwnd, String as_pfrom);
  Integer of_setfoldericon(String as_folder, Boolean as_flags);
  ULong of_createfolder(String as_foldername);

  ULong of_searchfile(String as_path, String as_filter, rt::Ref<rt::ui::ListView> a_control,
                      rt::Ref<rt::ui::ListBox> lb_file);
  ULong of_searchfile(String as_path, String as_filter, rt::Ref<rt::ui::ListView> a_control,
                      rt::Ref<rt::ui::ListBox> lb_file, rt::Ref<rt::ui::StaticText> st_status);
  void of_stopfilesearch();

  void of_showsystemabout(Long al_windowhandle, String as_caption, String as_about);
  ULong of_setfileattribute(String as_file, Boolean ab_archive, Boolean ab_readonly, Boolean ab_hidden,
                            Boolean ab_system);
  ULong of_getfileattribute(String as_filename, Boolean& ab_archive, Boolean& ab_readonly, Boolean& ab_hidden,
                            Boolean& ab_system, Boolean& ab_isdirectory);
  void of_getfiletimes(String as_filename);
  ULong of_showproperties(String filename1, ULong handle);

  // The external declarations.
  ULong shellexecuteex(ustr_file& lstr_1);
  ULong shgetpathfromidlista(ULong pidl, String& pszpath);
  // The record goes in by value and the choice comes back as the result: 0 when cancelled, else an
  // item list that shgetpathfromidlista turns into a path and cotaskmemfree must then release.
  ULong shbrowseforfoldera(browseinfo lpbrowseinfo);
  ULong shfileoperation(shfileopstruct lpfileop);
  ULong createdirectory(String& lppathname, Long lpsecurityattributes);
  // Failure is 4294967295, which has every bit set, so test for it before reading single bits, or
  // a missing file looks like a hidden, read-only directory.
  ULong getfileattributes(String& lpfilename);
  void cotaskmemfree(ULong idlist);
  // The result is 0 both when the user cancels and when the dialog fails.
  Long getopenfilenamea(openfilename& ofn);
  Long getsavefilenamea(openfilename& savefilename);
  Long localalloc(Long flags, Long bytes);
  // Returns 0 on success, the reverse of most calls here.
  Long localfree(Long memhandle);
  Long strcopy(Long destination, String& source, Long size);
  ULong copyfile(String& lpexistingfilename, String& lpnewfilename, ULong bfailifexists);
  // Replaces the whole set: writing 32 to a file that has 1 leaves it archived but no longer
  // read-only.
  ULong setfileattributes(String& lpfilename, ULong dwfileattributes);
  // Failure is the invalid handle value, not 0. A good handle goes to findnextfile until that
  // returns 0, then once to findclose.
  ULong findfirstfile(String& lpfilename, win32_find_data& lpfindfiledata);
  ULong findnextfile(ULong hfindfile, win32_find_data& lpfindfiledata);
  ULong findclose(ULong hfindfile);
  ULong movewindow(ULong hwnd, ULong x, ULong y, ULong nwidth, ULong nheight, ULong brepaint);
  ULong sendmessage(ULong hwnd, ULong wmsg, ULong wparam, ULong& lparam);
  ULong getfiletime(ULong hfile, filetime& lpcreationtime, filetime& lplastaccesstime, filetime& lplastwritetime);
  ULong shellabout(ULong hwnd, String& szapp, String& szotherstuff, ULong hicon);
  String of_getfiletime(String filehandle);

 private:
  struct Blocks;
  // The dialog record with its memory blocks; false, nothing held, when a
  // block cannot be obtained (a box shown when it is the filter's).
  bool PrepareDialog(openfilename& ofn, Blocks& blocks, bool save, rt::Array<String>* filters);
  // Call it after each PrepareDialog that returned true, once the results are copied out, because
  // the record points into these blocks.
  void FreeBlocks(Blocks& blocks);
  ULong ShellOperation(ULong hwnd, uint32_t func, const String& from, const String& to, uint32_t fflags,
                       bool aborted_flag, const String& progress_title);
  // The status pointer may be null, which lets one routine serve both of_searchfile overloads,
  // while the two lists must exist. The path is a copy, so a nested call cannot change its
  // caller's folder.
  ULong SearchFolder(String as_path, const String& as_filter, rt::ui::ListView& list, rt::ui::ListBox& box,
                     rt::ui::StaticText* status);
};
