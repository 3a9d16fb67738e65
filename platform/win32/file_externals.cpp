// The file, folder, shell and dialog functions of kernel32, shell32,
// comdlg32 and ole32, and timeaux's of_GetFileTime, as external functions.
// Records passed by reference (SHFILEOPSTRUCT, OPENFILENAME, BROWSEINFO,
// SHELLEXECUTEINFO, WIN32_FIND_DATA) are read and written by their field
// names, texts as UTF-8; the memory blocks of OPENFILENAME hold code page
// 936 bytes.
#include <algorithm>
#include <string>

#include "core/strings.h"
#include "win32/common_dialogs.h"
#include "win32/external_args.h"
#include "win32/externals.h"
#include "win32/file_attributes.h"
#include "win32/file_operations.h"
#include "win32/file_time.h"
#include "win32/find_file.h"
#include "win32/folder_browse.h"
#include "win32/local_memory.h"
#include "win32/script_record.h"
#include "win32/shell_boxes.h"
#include "win32/shell_file_operation.h"

namespace rt::win32 {

namespace {

// A text field set to at most `bytes` bytes of code page 936 (one kept for
// the terminator).
void SetTextField(Any& record, const char* name, const std::string& text, int32_t bytes) {
  // A size of 260 cuts the text at 259; a size of 0 stays at 0 instead of turning negative.
  SetRecordField(record, name, Left(String(text), Long(std::max(bytes - 1, 0))));
}

void SetFileTimeField(Any& record, const char* name, uint64_t t) {
  // The nested record is taken out, given both halves of the time and stored back under its name.
  // A field that holds no record is left alone.
  Any ft = RecordField(record, name);
  if (!IsRecord(ft)) return;
  SetRecordField(ft, "dwlowdatetime", ULong(FileTimeLow(t)));
  SetRecordField(ft, "dwhighdatetime", ULong(FileTimeHigh(t)));
  SetRecordField(record, name, ft);
}

// Fills the script's record from one directory entry. When the argument is not a record nothing is
// written, and the calling function still returns its handle or success.
void SetFindData(Any& record, const FindData& d) {
  if (!IsRecord(record)) return;
  SetRecordField(record, "dwfileattributes", ULong(d.attributes));
  SetFileTimeField(record, "ftcreationtime", d.times.creation);
  SetFileTimeField(record, "ftlastaccesstime", d.times.last_access);
  SetFileTimeField(record, "ftlastwritetime", d.times.last_write);
  // The 64-bit size is split over two fields: 5 GiB, 0x140000000, gives high 1 and low 0x40000000.
  SetRecordField(record, "nfilesizehigh", ULong(static_cast<uint32_t>(d.size >> 32)));
  SetRecordField(record, "nfilesizelow", ULong(static_cast<uint32_t>(d.size & 0xFFFFFFFFu)));
  SetTextField(record, "cfilename", d.name, 260);
  SetRecordField(record, "cshortfilename", String(""));
}

// Copies the script's fields into the plain struct that the dialogs work on. RecordInt's numbers
// are cast to unsigned for block addresses and flags, which keeps their 32-bit pattern even when
// they read as negative.
OpenFileName ReadOpenFileName(const Any& r) {
  OpenFileName o;
  o.struct_size = RecordInt(r, "lstructsize");
  o.owner = RecordInt(r, "hwndowner");
  o.instance = RecordInt(r, "hinstance");
  o.filter = static_cast<uint32_t>(RecordInt(r, "lpstrfilter"));
  o.custom_filter = static_cast<uint32_t>(RecordInt(r, "lpstrcustomfilter"));
  o.max_custom_filter = RecordInt(r, "nmaxcustomfilter");
  o.filter_index = RecordInt(r, "nfilterindex");
  o.file = static_cast<uint32_t>(RecordInt(r, "lpstrfile"));
  o.max_file = RecordInt(r, "nmaxfile");
  o.file_title = static_cast<uint32_t>(RecordInt(r, "lpstrfiletitle"));
  o.max_file_title = RecordInt(r, "nmaxfiletitle");
  o.initial_dir = static_cast<uint32_t>(RecordInt(r, "lpstrinitialdir"));
  o.title = static_cast<uint32_t>(RecordInt(r, "lpstrtitle"));
  o.flags = static_cast<uint32_t>(RecordInt(r, "flags"));
  return o;
}

// Shared by the open and save dialogs, which differ only in the function passed in. An argument
// that is no record answers 0 without showing a dialog.
Any FileDialog(Args& a, int32_t (*dialog)(OpenFileName&)) {
  if (!IsRecord(Arg(a, 0))) return Any(Long(0));
  OpenFileName o = ReadOpenFileName(a[0]);
  const int32_t r = dialog(o);
  // Only an answer of 1 changes the record's fields; after another answer they stay as the script
  // set them. The file and title fields hold block addresses, so no text is copied back here.
  if (r == 1) {
    SetRecordField(a[0], "nfileoffset", Integer(o.file_offset));
    SetRecordField(a[0], "nfileextension", Integer(o.file_extension));
    SetRecordField(a[0], "nfilterindex", Long(o.filter_index));
  }
  return Any(Long(r));
}

void DeclareFileCalls() {
  Declare("kernel32", "GetFileAttributesA", [](Args& a) { return UL(GetFileAttributes(Text(a, 0))); });
  Declare("kernel32", "SetFileAttributesA", [](Args& a) { return UL(SetFileAttributes(Text(a, 0), U(a, 1))); });
  Declare("kernel32", "CopyFileA", [](Args& a) { return UL(CopyFile(Text(a, 0), Text(a, 1), U(a, 2) != 0)); });
  Declare("kernel32", "MoveFileA", [](Args& a) { return UL(MoveFile(Text(a, 0), Text(a, 1))); });
  // Only the path is used; a security attributes argument that the script passes is ignored.
  Declare("kernel32", "CreateDirectoryA", [](Args& a) { return UL(CreateDirectory(Text(a, 0))); });
  Declare("kernel32", "RemoveDirectoryA", [](Args& a) { return UL(RemoveDirectory(Text(a, 0))); });
  Declare("kernel32", "FindFirstFileA", [](Args& a) {
    FindData d;
    const uint32_t h = FindFirstFile(Text(a, 0), &d);
    // The record is written only when the search found something, and a script that passes no
    // second argument still gets the handle.
    if (h != kInvalidHandleValue && a.size() > 1) SetFindData(a[1], d);
    return UL(h);
  });
  Declare("kernel32", "FindNextFileA", [](Args& a) {
    FindData d;
    const bool ok = FindNextFile(U(a, 0), &d);
    // At the end of the search the record keeps the entry from the call before, so a script has to
    // test the result and not the record.
    if (ok && a.size() > 1) SetFindData(a[1], d);
    return UL(ok);
  });
  Declare("kernel32", "FindClose", [](Args& a) { return UL(FindClose(U(a, 0))); });
  // No call here opens a file handle, so none is valid.
  Declare("kernel32", "GetFileTime", [](Args&) { return UL(0); });
  Declare("kernel32", "LocalAlloc", [](Args& a) {
    // The address leaves as a signed Long, so one above 0x7FFFFFFF looks negative to the script.
    // LocalFree and RtlMoveMemory read it back unsigned through U.
    return Any(Long(static_cast<int32_t>(LocalAlloc(U(a, 0), I(a, 1)))));
  });
  Declare("kernel32", "LocalFree", [](Args& a) { return Any(Long(static_cast<int32_t>(LocalFree(U(a, 0))))); });
  // The source is the text and its terminator; nothing is read past them.
  Declare("kernel32", "RtlMoveMemory", [](Args& a) {
    const std::string bytes = ToCp936(Text(a, 1)) + '\0';
    // The count includes the terminator: for "abc" there are 4 bytes, so a count of 10 copies 4, a
    // count of 2 copies "ab" with no terminator, and a negative count copies nothing.
    const size_t n = I(a, 2) < 0 ? 0 : std::min<size_t>(U(a, 2), bytes.size());
    WriteLocal(U(a, 0), std::string_view(bytes).substr(0, n));
    return Any(Long(0));
  });
  Declare("timeaux", "of_GetFileTime", [](Args& a) { return Any(String(LastWriteText(Text(a, 0)))); });
}

void DeclareShellCalls() {
  Declare("shell32", "SHFileOperationA", [](Args& a) {
    if (!IsRecord(Arg(a, 0))) return UL(kFoInvalidFiles);
    const uint32_t r = SHFileOperation(static_cast<uint32_t>(RecordInt(a[0], "wfunc")), RecordText(a[0], "pfrom"),
                                       RecordText(a[0], "pto"), static_cast<uint32_t>(RecordInt(a[0], "fflags")));
    // Both output fields are set whatever the result: no abort is reported and no name mapping is
    // handed out, so the script has none to free.
    SetRecordField(a[0], "fanyoperationsaborted", Boolean(false));
    SetRecordField(a[0], "hnamemappings", ULong(0u));
    return UL(r);
  });
  Declare("shell32", "SHBrowseForFolderA", [](Args& a) {
    if (!IsRecord(Arg(a, 0))) return UL(0);
    std::string display;
    const uint32_t list = SHBrowseForFolder(static_cast<uint32_t>(RecordInt(a[0], "howner")),
                                            RecordText(a[0], "lpsztitle"),
                                            static_cast<uint32_t>(RecordInt(a[0], "ulflags")), &display);
    // A result of 0 leaves the display name in the record as it was.
    if (list) SetTextField(a[0], "pszdisplayname", display, 260);
    return UL(list);
  });
  Declare("shell32", "SHGetPathFromIDListA", [](Args& a) {
    std::string path;
    const bool ok = SHGetPathFromIDList(U(a, 0), &path);
    // The argument is overwritten on failure too, with whatever the call left in `path`, which
    // starts empty. The cut at 259 leaves room for the terminator in a 260 buffer.
    if (a.size() > 1) a[1] = Left(String(path), Long(259));
    return UL(ok);
  });
  Declare("ole32", "CoTaskMemFree", [](Args& a) {
    CoTaskMemFree(U(a, 0));
    // The Windows function returns nothing, so the script gets an empty value.
    return Any();
  });
  Declare("shell32", "ShellAboutA", [](Args& a) { return UL(ShellAbout(U(a, 0), Text(a, 1), Text(a, 2), U(a, 3))); });
  // One body serves both entry names below, so they cannot drift apart.
  auto execute = [](Args& a) {
    if (!IsRecord(Arg(a, 0))) return UL(0);
    ShellExecuteInfo info;
    info.mask = static_cast<uint32_t>(RecordInt(a[0], "fmask"));
    info.owner = static_cast<uint32_t>(RecordInt(a[0], "hwnd"));
    info.verb = RecordText(a[0], "lpverb");
    info.file = RecordText(a[0], "lpfile");
    const bool ok = ShellExecuteEx(info);
    // The instance and process values go back even when the launch failed, so the script can look
    // at them after a result of 0.
    SetRecordField(a[0], "hinstapp", ULong(info.instance));
    SetRecordField(a[0], "hprocess", ULong(info.process));
    return UL(ok);
  };
  Declare("shell32", "ShellExecuteEx", execute);
  Declare("shell32", "ShellExecuteExA", execute);
  Declare("comdlg32", "GetOpenFileNameA", [](Args& a) { return FileDialog(a, &GetOpenFileName); });
  Declare("comdlg32", "GetSaveFileNameA", [](Args& a) { return FileDialog(a, &GetSaveFileName); });
}

}  // namespace

// Runs as part of DeclareExternals. The two groups share no entry, so their order does not matter.
void DeclareFileExternals() {
  DeclareFileCalls();
  DeclareShellCalls();
}

}  // namespace rt::win32
