// A document built through the automation object as the Word export drives
// it: a title text box, a line and a picture of the toolbar at the top of
// the page, a table of the vehicles below them; the word processor writes it
// as .docx when it is shown.
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/error.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "ole/picture_file.h"
#include "ole/word/word_output.h"
#include "scenes.h"

namespace demo {

using rt::Any;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

// Member access by dotted path, walked afresh from the connection for every
// statement, as a script does.
class Automation {
 public:
  explicit Automation(Ref<rt::PowerObject> ole) : ole_(std::move(ole)) {}
  Ref<rt::PowerObject> At(std::string_view path) const {
    Ref<rt::PowerObject> o = ole_;
    std::stringstream parts{std::string(path)};
    for (std::string name; std::getline(parts, name, '.');) o = o->GetProperty(name).object();
    return o;
  }
  Any Invoke(std::string_view path, std::vector<Any> args = {}) const {
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return ole_->Call(path, args);
    return At(path.substr(0, dot))->Call(path.substr(dot + 1), args);
  }
  void Set(std::string_view path, const Any& value) const {
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return ole_->SetProperty(path, value);
    At(path.substr(0, dot))->SetProperty(path.substr(dot + 1), value);
  }

 private:
  Ref<rt::PowerObject> ole_;
};

Any Num(double v) { return Any(rt::Double(v)); }

}  // namespace

bool RunWordScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: Word document\n";
  rt::Runtime& runtime = rt::Runtime::Get();
  rt::ole::word::WordOutput& output = rt::ole::word::WordOutput::Get();
  output.settings().output_folder = folder.string();
  const size_t saved_before = output.saved().size();
  Ref<rt::PowerObject> ole = runtime.Create("oleobject");
  std::string failure;
  std::vector<std::string> vins;
  try {
    std::vector<Any> args = {Any(String("word.application"))};
    if (rt::ToWholeValue(ole->Call("connecttonewobject", args)) != 0) throw std::runtime_error("no word processor");
    Automation word(ole);
    word.Set("visible", Any(rt::Boolean(false)));
    word.Invoke("documents.add");
    // Page 1: the title, a line under it and the toolbar's picture.
    Ref<rt::PowerObject> title =
        word.Invoke("activedocument.shapes.addtextbox", {Any(Long(1)), Num(90), Num(60), Num(400), Num(40)}).object();
    title->Call("select", args = {});
    word.Set("selection.font.name", Any(String("黑体")));
    word.Set("selection.font.size", Num(18));
    word.Set("selection.font.bold", Any(rt::Boolean(true)));
    word.Set("selection.paragraphformat.alignment", Any(Long(1)));
    word.Invoke("selection.typetext", {Any(String("车辆清单"))});
    word.Invoke("activedocument.shapes.addline", {Num(90), Num(110), Num(490), Num(110)});
    double shapes_bottom = 110;
    const std::filesystem::path picture = folder / "toolbar.png";
    std::optional<rt::ole::PictureFile> toolbar = rt::ole::LoadPicture(picture.string());
    if (toolbar && toolbar->width > 0) {
      // 240 points wide, as high as the picture's proportions make it.
      const double height = 240 * toolbar->height / toolbar->width;
      word.Invoke("activedocument.shapes.addpicture",
                  {Any(String(picture.string())), Any(rt::Boolean(false)), Any(rt::Boolean(true)), Num(90), Num(130),
                   Num(240), Num(height)});
      shapes_bottom = 130 + height;
    }
    // The table of the vehicles, below the shapes on the same page: the
    // body's first line, of exact height, spans the room the shapes take.
    const double top_margin = rt::ToDoubleValue(word.At("activedocument.pagesetup")->GetProperty("topmargin"));
    word.Invoke("selection.goto", {Any(Long(1)), Any(Long(1)), Any(Long(1))});  // page 1 of the body
    word.Set("selection.paragraphformat.linespacingrule", Any(Long(4)));  // exactly
    word.Set("selection.paragraphformat.linespacing", Num(shapes_bottom + 18 - top_margin));
    word.Invoke("selection.typetext", {Any(String(" "))});
    rt::db::Cursor cursor(rt::db::sqlca(), "SELECT vin, model FROM vehicle ORDER BY vin");
    if (cursor.Open() == Long(0)) {
      String vin, model;
      while (cursor.FetchVars(vin, model) == Long(0)) vins.push_back(vin.str() + "\t" + model.str());
      cursor.Close();
    }
    Ref<rt::PowerObject> range = word.At("selection.range");
    word.Invoke("activedocument.tables.add",
                {Any(range), Any(Long(static_cast<int32_t>(vins.size() + 1))), Any(Long(2))});
    word.Invoke("selection.typetext", {Any(String("车架号"))});
    word.Invoke("selection.moveright", {Any(Long(12))});
    word.Invoke("selection.typetext", {Any(String("车型"))});
    for (const std::string& row : vins) {
      const size_t tab = row.find('\t');
      word.Invoke("selection.moveright", {Any(Long(12))});
      word.Invoke("selection.typetext", {Any(String(row.substr(0, tab)))});
      word.Invoke("selection.moveright", {Any(Long(12))});
      word.Invoke("selection.typetext", {Any(String(row.substr(tab + 1)))});
    }
    // Shown: the word processor writes the document.
    word.Set("visible", Any(rt::Boolean(true)));
    ole->Call("disconnectobject", args = {});
  } catch (const rt::RuntimeError& e) {
    failure = e.what();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  runtime.Destroy(ole);
  std::filesystem::path written;
  if (output.saved().size() > saved_before) written = output.saved().back();
  output.settings() = rt::ole::word::WordSettings();
  if (!written.empty()) {
    out << "    wrote the document " << written.string() << " (a title, a line, the toolbar's picture and "
        << vins.size() << " vehicles in a table)\n";
    Wrote(written);
  }
  if (!failure.empty()) out << "  check failed: expected the document to be built, found " << failure << "\n";
  const bool ok = failure.empty() && !written.empty() && std::filesystem::exists(written) && vins.size() == 2;
  if (failure.empty() && !ok) out << "  check failed: expected a .docx with two vehicles, found none\n";
  return ok;
}

}  // namespace demo
