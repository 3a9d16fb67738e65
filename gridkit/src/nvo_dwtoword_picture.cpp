// The picture fallbacks: a grid or a nested report of a presentation style
// the export does not lay out goes to Word as one metafile picture, saved
// to a file of its own in the current directory and deleted afterwards.
#include <unistd.h>

#include <atomic>

#include "core/strings.h"
#include "nvo_dwtoword_frame.h"
#include "ole/member_path.h"
#include "ui/message_box.h"
#include "win32/files.h"

using rt::Any;
using rt::Boolean;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

// A name in the current directory that no file has yet; whatever is
// written there is deleted when it goes.
class PictureFile {
 public:
  explicit PictureFile(nvo_dwtoword& exporter) {
    String directory = rt::Space(Long(255));
    exporter.getcurrentdirectorya(rt::ULong(255u), directory);
    std::string base = directory.str();
    if (base.empty() || base.back() != '\\') base += '\\';
    static std::atomic<uint64_t> counter{0};
    do {
      path_ = base + "~dwtoword-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".wmf";
    } while (rt::FileExists(String(path_)).value());
  }
  ~PictureFile() { rt::FileDelete(String(path_)); }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Saved as a metafile; failed when the save says so or leaves nothing.
bool Saved(rt::dw::DataWindowMembers& dw, const std::string& path) {
  if (dw.SaveAs(String(path), rt::dw::SaveAsType::kWmf, Boolean(true)).value() != 1) return false;
  return rt::FileLength(String(path)).value() > 0;
}

void SaveFailed() { rt::ui::MessageBox(String("保存错误"), String("保存严重错误，请与管理员联系!")); }

}  // namespace

void nvo_dwtoword::uf_to_word_other(Ref<rt::dw::DataWindow> adw) {
  rt::dw::DataWindow& dw = *adw;
  ExportScope scope(*this, nullptr);
  scope.ClosesProgress();
  uf_setposition(adw);
  uo_jdt->st_info.Text = "正在导出WORD，可能时间较长，请您耐心等待……";
  PictureDocument(dw, ole_object, scope);
}

void nvo_dwtoword::uf_to_word_other_report(Ref<rt::dw::DataStore> ads) {
  rt::dw::DataStore& ds = *ads;
  if (exporting_ && ole_object && ole_object->connected()) {
    PictureAt(ds, report_left_, report_top_);
    return;
  }
  Ref<rt::ole::OLEObject> own;
  ExportScope scope(*this, nullptr);
  PictureDocument(ds, own, scope);
}

// A document of its own, margins 0, holding the picture where Word puts it.
void nvo_dwtoword::PictureDocument(rt::dw::DataWindowMembers& dw, Ref<rt::ole::OLEObject>& connection,
                                   ExportScope& scope) {
  PictureFile file(*this);
  if (!Saved(dw, file.path())) {
    SaveFailed();
    if (uo_jdt) uo_jdt->Visible = false;
    return;
  }
  scope.Holds(&connection);
  if (!Connect(connection, &nvo_dwtoword::NoOffice)) return;
  rt::ole::CallPath(connection, "documents.add");
  for (const char* margin : {"topmargin", "leftmargin", "bottommargin", "rightmargin"}) {
    rt::ole::SetPath(connection, std::string("activedocument.pagesetup.") + margin, Any(Long(0)));
  }
  rt::ole::CallPath(connection, "activedocument.shapes.addpicture",
                    {Any(String(file.path())), Any(Boolean(false)), Any(Boolean(true))});
}

// Inside the running export's own document, at the report object's corner.
void nvo_dwtoword::PictureAt(rt::dw::DataWindowMembers& dw, const rt::Decimal& left, const rt::Decimal& top) {
  PictureFile file(*this);
  if (!Saved(dw, file.path())) {
    SaveFailed();
    if (uo_jdt) uo_jdt->Visible = false;
    return;
  }
  WordCall("activedocument.shapes.addpicture",
           {Any(String(file.path())), Any(Boolean(false)), Any(Boolean(true)), Any(left), Any(top)});
}
