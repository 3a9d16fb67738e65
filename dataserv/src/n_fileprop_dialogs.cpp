// The folder, open and save dialogs of n_fileprop.
#include <string>

#include "core/strings.h"
#include "n_fileprop.h"
#include "ui/message_box.h"
#include "win32/local_memory.h"
#include "win32/window_record.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

using F = n_fileprop;

namespace {

// A text cut to `bytes` bytes, a null taken as "".
String Fit(const String& s, int32_t bytes) { return s.IsNull() ? String("") : rt::Left(s, Long(bytes)); }

int32_t Bytes(const String& s) { return s.IsNull() ? 0 : rt::Len(s).value(); }

// The zero-terminated text at `address` of a memory block.
String BlockText(int64_t address) {
  return String(rt::FromCp936(rt::win32::LocalText(static_cast<uint32_t>(address))));
}

}  // namespace

struct F::Blocks {
  Long filter = 0, file = 0, file_title = 0, initial_dir = 0, caption = 0;
};

String F::of_browseforfolder(rt::Ref<rt::ui::Window> awi_parent, String as_caption) {
  browseinfo lstr_bi;
  lstr_bi.howner = awi_parent.IsValid() ? rt::win32::HandleOf(*awi_parent) : 0u;
  lstr_bi.pidlroot = 0u;
  lstr_bi.pszdisplayname = rt::Space(Long(260));
  lstr_bi.lpsztitle = as_caption;
  const uint32_t bif = bif_returnonlyfsdirs.IsNull() ? 0u : bif_returnonlyfsdirs.value();
  lstr_bi.ulflags = Long(static_cast<int32_t>(bif & 0xFFFFu));
  lstr_bi.lpfn = 0u;
  const ULong pidl = shbrowseforfoldera(lstr_bi);
  String ls_path = rt::Space(Long(260));
  shgetpathfromidlista(pidl, ls_path);
  cotaskmemfree(pidl);
  return ls_path;
}

bool F::PrepareDialog(openfilename& ofn, Blocks& b, bool save, rt::Array<String>* filters) {
  ofn.lstructsize = 76;
  ofn.hwndowner = hwndparent;
  ofn.hinstance = 0;
  const String ls_filter = filter.IsNull() ? String("") : filter;
  b.filter = localalloc(Long(lmem_zeroinit), Long(Bytes(ls_filter) + 2));
  if (b.filter.IsNull() || b.filter.value() == 0) {
    if (save) {
      rt::ui::MessageBox(String("Error"), String("Cannot alloc requested memory!"), rt::ui::Icon::kStopSign,
                         rt::ui::Buttons::kOK);
    } else {
      rt::ui::MessageBox(String("错误"), String("分配内存失败!"), rt::ui::Icon::kStopSign, rt::ui::Buttons::kOK);
    }
    return false;
  }
  // Each piece between TABs at its own offset; the TABs stay zero bytes.
  const std::string text = ls_filter.str();
  size_t start = 0;
  int32_t offset = 0;
  for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start)) {
    String piece(text.substr(start, tab - start));
    strcopy(Long(b.filter.value() + offset), piece, Long(Bytes(piece)));
    offset += Bytes(piece) + 1;
    start = tab + 1;
    if (filters) filters->Append(rt::Mid(piece, Long(2)));
  }
  String last(text.substr(start));
  strcopy(Long(b.filter.value() + offset), last, Long(Bytes(last)));

  const int32_t max_file = save ? 260 : maxfiles * maxfilename;
  b.file = localalloc(Long(lmem_zeroinit), Long(max_file));
  b.file_title = localalloc(Long(0), Long(260));
  b.initial_dir = localalloc(Long(lmem_zeroinit), Long(260));
  b.caption = localalloc(Long(lmem_zeroinit), Long(255));
  for (const Long* block : {&b.file, &b.file_title, &b.initial_dir, &b.caption}) {
    if (block->IsNull() || block->value() == 0) {
      FreeBlocks(b);
      return false;
    }
  }
  // Texts longer than their blocks are cut, keeping the terminator.
  if (save) {
    String proposed = Fit(filename, 259);
    strcopy(b.file, proposed, Long(Bytes(proposed) + 1));
  }
  String dir = Fit(initialdir, 259), caption = Fit(title, 254);
  strcopy(b.initial_dir, dir, Long(Bytes(dir) + 1));
  strcopy(b.caption, caption, Long(Bytes(caption) + 1));

  ofn.lpstrfilter = b.filter;
  ofn.lpstrcustomfilter = 0;
  ofn.nmaxcustomfilter = 0;
  ofn.nfilterindex = filterindex.IsNull() ? Long(0) : Long(filterindex.value());
  ofn.lpstrfile = b.file;
  ofn.nmaxfile = max_file;
  ofn.lpstrfiletitle = b.file_title;
  ofn.nmaxfiletitle = 260;
  ofn.lpstrinitialdir = b.initial_dir;
  ofn.lpstrtitle = b.caption;
  ofn.flags = flags;
  ofn.nfileoffset = Integer(0);
  ofn.nfileextension = Integer(0);
  ofn.lpstrdefext = 0;
  ofn.lcustdata = 0;
  ofn.lpfnhook = 0;
  ofn.lptemplatename = 0;
  return true;
}

void F::FreeBlocks(Blocks& b) {
  for (Long* block : {&b.filter, &b.file, &b.file_title, &b.caption, &b.initial_dir}) {
    if (!block->IsNull() && block->value() != 0) localfree(*block);
    *block = 0;
  }
}

Boolean F::of_getfileopenname() {
  openfilename ofn;
  Blocks b;
  if (!PrepareDialog(ofn, b, false, nullptr)) return false;
  files = rt::Array<String>();
  filecount = Integer(0);
  const Long r = getopenfilenamea(ofn);
  if (r.IsNull() || r.value() != 1) {
    filename = String("");
    filecount = Integer(0);
  } else {
    const int32_t name_at = ofn.nfileoffset.IsNull() ? 0 : ofn.nfileoffset.value();
    pathname = rt::Left(BlockText(b.file.value()), Long(name_at - 1 < 0 ? 0 : name_at - 1));
    const int64_t end = int64_t{b.file.value()} + ofn.nmaxfile.value();
    int16_t count = 0;
    for (int64_t at = int64_t{b.file.value()} + name_at; at < end && count < INT16_MAX;) {
      const String one = BlockText(at);
      if (one.empty()) break;
      files.Append(one);
      ++count;
      at += Bytes(one) + 1;
    }
    filecount = Integer(count);
    filename = count > 0 ? files[1] : String("");
  }
  FreeBlocks(b);
  return filecount.value() > 0;
}

Boolean F::of_savedialog() {
  openfilename ofn;
  Blocks b;
  rt::Array<String> filters;
  if (!PrepareDialog(ofn, b, true, &filters)) return false;
  const Long r = getsavefilenamea(ofn);
  if (r.IsNull() || r.value() != 1) {
    filename = String("");
  } else {
    const int32_t name_at = ofn.nfileoffset.IsNull() ? 0 : ofn.nfileoffset.value();
    pathname = rt::Left(BlockText(b.file.value()), Long(name_at - 1 < 0 ? 0 : name_at - 1));
    filename = BlockText(int64_t{b.file.value()} + name_at);
    const int32_t ext_at = ofn.nfileextension.IsNull() ? 0 : ofn.nfileextension.value();
    if (Bytes(pathname) + Bytes(filename) + 1 == ext_at) {
      // The last pair has no recorded pattern: the name stays as typed.
      const int64_t pair = ofn.nfilterindex.IsNull() ? 0 : int64_t{ofn.nfilterindex.value()} * 2;
      if (pair >= 1 && pair <= static_cast<int64_t>(filters.size())) {
        filename = String(filename.str() + filters[pair].str());
      }
    }
  }
  FreeBlocks(b);
  return !filename.empty();
}
