/*
 * Saves the DataWindow handed over on opening to a file in the format the user picks. A radio
 * button stores its code in is_type; the export button sends that code to the event for Excel,
 * Word or PDF, or to export_other, which looks up the rest in a table. Apart from Word, each event
 * asks for a path, lets MayReplace settle an existing file, saves and reports the result. Every
 * export event ends by going back to the folder in gs_currentpath, also when it leaves early or by
 * an exception.
 */
#include "w_dw_export.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/message.h"
#include "core/runtime.h"
#include "dw/save/save_as_type.h"
#include "ui/desktop.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "win32/files.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

constexpr int32_t kWindowText = 33554432;
constexpr int32_t kButtonFace = 67108864;

w_dw_export& Dialog(const rt::ui::GraphicObject& control) { return dynamic_cast<w_dw_export&>(*control.GetParent()); }

void Font(rt::ui::DragObject& control) {
  control.FaceName = "宋体";
  control.TextSize = -9;
  control.Weight = 400;
  control.FontCharSet = 134;  // GB2312
  control.FontPitch = rt::ui::FontPitch::kVariable;
}

// The code decides the export: cb_1 compares it and export_other looks it up, so a new button
// needs a branch or a table entry for its code.
void TypeButton(w_dw_export_rb& button, const char* text, const char* code, int x, int y, int width) {
  button.Text = text;
  button.SetCode(code);
  rt::ui::Place(button, x, y, width, 60);
  Font(button);
  button.TextColor = kWindowText;
  button.BackColor = kButtonFace;
}

void Inform(const char* title, const String& text) { rt::ui::MessageBox(String(title), text); }

// The formats of export_other's codes.
struct OtherFormat {
  const char* code;
  rt::dw::SaveAsType type;
};
constexpr OtherFormat kOtherFormats[] = {
    {"TXT", rt::dw::SaveAsType::kText},      {"PSR", rt::dw::SaveAsType::kPsReport},
    {"HTM", rt::dw::SaveAsType::kHtmlTable}, {"XML", rt::dw::SaveAsType::kXml},
    {"DB", rt::dw::SaveAsType::kDbase2},     {"SQL", rt::dw::SaveAsType::kSqlInsert},
    {"WKS", rt::dw::SaveAsType::kWks},
};

// Runs `undo` however the scope is left, a runtime error included.
template <class F>
class Finally {
 public:
  explicit Finally(F undo) : undo_(std::move(undo)) {}
  // A destructor is noexcept by default, so an exception thrown by undo would end the program.
  // Copying is off because a copy would run undo a second time.
  ~Finally() { undo_(); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F undo_;
};

}  // namespace

RT_DEFINE_CLASS(w_dw_export_rb, "radiobutton") {}
RT_DEFINE_CLASS(w_dw_export_cb_2, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_export_cb_1, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_export, "window") {
  c.Event("ue_export_excel", &w_dw_export::ue_export_excel)
      .Event("ue_export_pdf", &w_dw_export::ue_export_pdf)
      .Event("ue_export_word", &w_dw_export::ue_export_word)
      .Event("export_other", &w_dw_export::export_other);
}

w_dw_export::w_dw_export() {
  Title = "数据导出";
  WindowType = rt::ui::WindowType::kResponse;
  TitleBar = true;
  ControlMenu = true;
  Icon = "AppIcon!";
  BackColor = kButtonFace;
  Width = 1947;
  Height = 884;
  Center = true;

  TypeButton(rb_11, "WKS(Lotus 1-2-3 format)", "WKS", 128, 384, 713);
  TypeButton(rb_10, "SQL(Syntax )", "SQL", 987, 256, 603);
  rb_10.Visible = false;
  TypeButton(rb_7, "XML文档", "XML", 987, 180, 603);
  rb_7.Visible = false;
  TypeButton(rb_6, "HTM文档", "HTM", 987, 96, 603);
  TypeButton(rb_5, "PSR报表", "PSR", 128, 288, 603);
  TypeButton(rb_4, "文本文档", "TXT", 128, 192, 603);
  TypeButton(rb_1, "EXCEL文档", "excel", 128, 96, 402);
  cb_2.Text = "&X退出";
  rt::ui::Place(cb_2, 1586, 644, 302, 88);
  cb_2.TabOrder = 30;
  cb_2.Cancel = true;
  Font(cb_2);
  cb_1.Text = "&E导出";
  rt::ui::Place(cb_1, 1243, 644, 302, 88);
  cb_1.TabOrder = 20;
  cb_1.Default = true;
  Font(cb_1);
  gb_1.Text = "导出类型选择";
  rt::ui::Place(gb_1, 32, 28, 1861, 588);
  gb_1.TabOrder = 10;
  Font(gb_1);
  gb_1.TextColor = kWindowText;
  gb_1.BackColor = kButtonFace;
}

Long w_dw_export::open() {
  // A null parameter and an object of another kind both come out of the cast as null, so one
  // branch refuses both.
  auto* grid = dynamic_cast<rt::dw::DataWindow*>(rt::message().PowerObjectParm.get());
  if (!grid) {
    rt::ui::MessageBox("系统错误", "参数传递错误!", rt::ui::Icon::kStopSign);
    rt::ui::Close(*this);
    return Long(0);
  }
  idw_data = rt::RefOf(*grid);
  return Long(0);
}

// Gives true only for the dialog's result 1, so cancel and failure are alike to the callers; path
// is meant for use only after true.
bool w_dw_export::ChooseFile(const String& title, const String& extension, const String& filter, String& path) {
  path = "";
  String file = "";
  return rt::ui::GetFileSaveName(title, path, file, extension, filter) == Integer(1);
}

// The save dialog can change the process's current directory, which would shift relative paths
// used afterwards. A global that holds no string changes nothing.
void w_dw_export::BackToCurrentPath() {
  const rt::Any folder = rt::Runtime::Get().GetGlobal("gs_currentpath");
  if (folder.type() == rt::Type::kString) rt::ChangeDirectory(folder.as<String>());
}

// The lock is tested first, so the question is not asked for a file that cannot be written at the
// moment. The second button, No, is the default.
bool w_dw_export::MayReplace(const String& path) {
  if (!rt::FileExists(path).value()) return true;
  // An exclusive open for writing that changes nothing: it fails while
  // any handle of this program or another program's lock holds the file.
  const Integer held = rt::FileOpen(path, rt::FileMode::kStreamMode, rt::FileAccess::kWrite,
                                    rt::FileLock::kLockReadWrite, rt::WriteMode::kAppend);
  if (held.IsNull() || held.value() < 1) {
    BackToCurrentPath();
    Inform("提示", "文件被打开，请先关闭此文件！");
    return false;
  }
  // The test handle locks out readers and writers, so it has to be closed before the save opens
  // the same file.
  rt::FileClose(held);
  // No deletion: the save replaces the old file once the new one is whole.
  return rt::ui::MessageBox("提示", "文件已存在是否覆盖？", rt::ui::Icon::kInformation, rt::ui::Buttons::kYesNo,
                            Integer(2)) == Integer(1);
}

Long w_dw_export::ue_export_excel() {
  Finally back([this] { BackToCurrentPath(); });
  String path;
  if (!ChooseFile("请输入要保存的文件名称", "xls", "Excel file (*.XLS),*.XLS", path) || !MayReplace(path)) {
    return Long(0);
  }
  rt::dw::DataWindow& grid = *idw_data;
  // The old setting is read before preview is switched off for the save, so that it can be written
  // back afterwards.
  const String preview = grid.Describe("DataWindow.Print.Preview");
  grid.Modify("DataWindow.Print.Preview='no'");
  const rt::Any answer = rt::Runtime::Get().CallGlobal("uf_save_dw_as_excel", {rt::Any(idw_data), rt::Any(path)});
  grid.Modify(String("DataWindow.Print.Preview='") + preview + String("'"));
  grid.SetRedraw(true);
  // The save counts as done only for a number equal to 1; null and non-numeric answers are sorted
  // out before the conversion.
  const bool saved = !answer.IsNull() && rt::IsNumeric(answer.type()) && rt::ToDoubleValue(answer) == 1;
  Inform("提示", saved ? "文件导出成功！" : "文件导出失败！");
  return Long(0);
}

Long w_dw_export::ue_export_pdf(Integer ai_type) {
  Finally back([this] { BackToCurrentPath(); });
  String path;
  if (!ChooseFile("选择保存文件", "PDF文件", "PDF文件 (*.PDF),*.PDF", path) || !MayReplace(path)) return Long(0);
  rt::dw::DataWindow& grid = *idw_data;
  // 1 or null keeps the grid's present PDF method; cb_1 passes 2 for pdf2, which selects XSLFOP.
  if (!ai_type.IsNull() && ai_type.value() != 1) {
    grid.Modify("Export.PDF.Method = XSLFOP! ");
    grid.Modify("Export.PDF.xslfop.Print='Yes'");
  }
  if (grid.SaveAs(path, rt::dw::SaveAsType::kPdf, true) == Long(1)) {
    Inform("提示信息", String("保存为PDF文件成功！") + String("\r\n文件为：") + path);
  } else {
    Inform("提示信息", "保存为PDF文件失败！");
  }
  return Long(0);
}

Long w_dw_export::ue_export_word() {
  Finally back([this] { BackToCurrentPath(); });
  rt::Runtime& runtime = rt::Runtime::Get();
  const rt::Ref<rt::PowerObject> exporter = runtime.Create("nvo_dwtoword");
  // Declared after back, so it runs first: the exporter is destroyed, then the folder is restored.
  // If Create throws, there is nothing to destroy and back still runs.
  Finally gone([&] { runtime.Destroy(exporter); });
  exporter->Call("uf_datawindow_to_word", {rt::Any(idw_data)});
  return Long(0);
}

Long w_dw_export::export_other(String as_type) {
  Finally back([this] { BackToCurrentPath(); });
  String code = as_type;
  // DB1 turns into DB, so the filter reads "DB文件 (*.DB),*.DB" and the save uses kDbase2.
  if (code == String("DB1") || code == String("DB2")) code = "DB";
  String path;
  const String named = code + String("文件");
  if (!ChooseFile("选择保存文件", named, named + String(" (*.") + code + String("),*.") + code, path)) return Long(0);
  const OtherFormat* format = nullptr;
  for (const OtherFormat& f : kOtherFormats) {
    if (code == String(f.code)) format = &f;
  }
  // A code without a format writes nothing, so there is nothing to ask.
  Long saved = -1;
  if (format) {
    if (!MayReplace(path)) return Long(0);
    saved = idw_data->SaveAs(path, format->type, true);
  }
  if (saved == Long(1)) {
    Inform("提示信息", String("保存为") + code + String("文件成功！") + String("\r\n文件为：") + path);
  } else {
    Inform("提示信息", String("保存为") + code + String("文件失败！"));
  }
  return Long(0);
}

Long w_dw_export_rb::clicked() {
  Dialog(*this).is_type = code_;
  return Long(0);
}

Long w_dw_export_cb_2::clicked() {
  rt::ui::Close(Dialog(*this));
  return Long(0);
}

Long w_dw_export_cb_1::clicked() {
  w_dw_export& w = Dialog(*this);
  const String type = w.is_type;
  if (type.IsNull() || type.empty()) {
    Inform("提示", "请选择要导出的数据类型！");
    return Long(0);
  }
  const bool hidden = type == String("word") || type == String("excel");
  if (hidden) {
    w.Visible = false;
    // The inner scope brings the window back as soon as the export returns or throws. That relies
    // on TriggerEvent running the event at once; a posted event would start with the window
    // already visible.
    Finally shown([&w] { w.Visible = true; });
    w.TriggerEvent(type == String("word") ? "ue_export_word" : "ue_export_excel");
  } else if (type == String("pdf1") || type == String("pdf2")) {
    w.TriggerEvent("ue_export_pdf", {rt::Any(Integer(type == String("pdf1") ? 1 : 2))});
  } else {
    w.TriggerEvent("export_other", {rt::Any(type)});
  }
  return Long(0);
}
