// The toolbar scene: a window with the drawn toolbar of the toolbar
// library, built by class name: five buttons with images and captions, a
// separator and a disabled button. The user rests the pointer on one
// button and presses another; the toolbar's pixels are saved as
// toolbar.png in the data folder so that a person can look at them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/scripted_user.h"
#include "win32/gdi_objects.h"
#include "win32/png_file.h"
#include "win32/window_manager.h"

namespace demo {

int RunToolbarScene(std::ostream& out, const std::filesystem::path& folder);

namespace {

using pb::Any;
using pb::Long;
using pb::String;
using pb::win32::ColorRef;
using pb::win32::Rgb;

constexpr ColorRef kBack = Rgb(255, 0, 255);  // the images' transparent colour

std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// A 16 x 16 24-bit BMP file.
bool WriteIcon(const std::filesystem::path& file, const std::function<ColorRef(int, int)>& px) {
  std::string pixels;
  for (int y = 15; y >= 0; --y) {
    for (int x = 0; x < 16; ++x) {
      const ColorRef c = px(x, y);
      pixels += {static_cast<char>(c >> 16 & 0xFF), static_cast<char>(c >> 8 & 0xFF), static_cast<char>(c & 0xFF)};
    }
  }
  std::ofstream f(file, std::ios::binary);
  f << "BM" << Le(static_cast<uint32_t>(54 + pixels.size()), 4) << Le(0, 4) << Le(54, 4) << Le(40, 4) << Le(16, 4)
    << Le(16, 4) << Le(1, 2) << Le(24, 2) << Le(0, 4) << Le(static_cast<uint32_t>(pixels.size()), 4) << Le(2835, 4)
    << Le(2835, 4) << Le(0, 4) << Le(0, 4) << pixels;
  return static_cast<bool>(f);
}

bool In(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

struct Icon {
  const char* file;
  std::function<ColorRef(int, int)> px;
};

const std::vector<Icon>& Icons() {
  static const std::vector<Icon> icons = {
      {"new.bmp",
       [](int x, int y) {
         if (In(x, y, 3, 1, 13, 15) && !(x > 9 && y < 4)) return In(x, y, 4, 2, 12, 14) ? Rgb(255, 255, 255) : 0u;
         return kBack;
       }},
      {"open.bmp",
       [](int x, int y) {
         if (In(x, y, 1, 3, 7, 5)) return Rgb(200, 160, 0);
         if (In(x, y, 1, 5, 15, 14)) return In(x, y, 2, 6, 14, 13) ? Rgb(255, 220, 80) : Rgb(140, 100, 0);
         return kBack;
       }},
      {"save.bmp",
       [](int x, int y) {
         if (!In(x, y, 1, 1, 15, 15)) return kBack;
         if (In(x, y, 4, 2, 12, 7)) return Rgb(255, 255, 255);
         if (In(x, y, 5, 10, 11, 15)) return Rgb(160, 160, 160);
         return Rgb(0, 60, 170);
       }},
      {"print.bmp",
       [](int x, int y) {
         if (In(x, y, 4, 1, 12, 6)) return Rgb(255, 255, 255);
         if (In(x, y, 1, 6, 15, 12)) return Rgb(90, 90, 90);
         if (In(x, y, 4, 12, 12, 15)) return Rgb(255, 255, 255);
         return kBack;
       }},
      {"exit.bmp",
       [](int x, int y) {
         if ((x - y == 0 || x - y == 1 || x + y == 15 || x + y == 16) && In(x, y, 2, 2, 14, 14)) return Rgb(200, 0, 0);
         return kBack;
       }},
  };
  return icons;
}

// The data folder, where the images are and the picture goes.
std::filesystem::path g_folder;

// The window the toolbar sits on; its clicks arrive here by name.
class w_toolbar_demo : public pb::ui::Window {
  PB_DECLARE_CLASS(w_toolbar_demo)

 public:
  w_toolbar_demo() {
    Title = "工具栏";
    Width = 1100;
    Height = 300;
    toolbar.Move(pb::Integer(0), pb::Integer(0));
    // The painter's default for the grid control.
    toolbar.SetProperty("border", pb::Boolean(true));
    toolbar.Resize(pb::ui::PixelsToUnits(pb::Integer(240), pb::ui::ConvertType::kXPixelsToUnits), pb::Integer(180));
  }
  Long open() override {
    pb::Ref<pb::PowerObject> tb = pb::RefOf<pb::PowerObject>(toolbar);
    tb->SetProperty("igo_event", Any(pb::RefOf<pb::ui::GraphicObject>(*this)));
    const char* captions[] = {"新建", "打开", "保存", "打印", "退出"};
    const char* events[] = {"ue_new", "ue_open", "ue_save", "ue_print", "ue_exit"};
    const char* tips[] = {"新建单据", "打开单据", "保存单据", "打印单据", "退出"};
    for (int i = 0; i < 5; ++i) {
      if (i == 3) tb->Call("of_add");
      tb->Call("of_add", {String((g_folder / Icons()[static_cast<size_t>(i)].file).string()), String(captions[i]),
                          String(events[i]), String(tips[i])});
    }
    tb->Call("of_setenabled", {Long(4), pb::Boolean(false)});
    tb->Call("of_resizeexit", {toolbar.Width});
    return Long(0);
  }
  Long ue_new() { return Note("新建"); }
  Long ue_open() { return Note("打开"); }
  Long ue_save() { return Note("保存"); }
  Long ue_exit() { return Note("退出"); }

  std::vector<std::string> clicks;
  pb::ui::WindowObject& toolbar = AddControl("uo_toolbar", "qrn_vo_toolbar");

 private:
  Long Note(const char* what) {
    clicks.push_back(what);
    return Long(0);
  }
};
PB_DEFINE_CLASS(w_toolbar_demo, "window") {
  c.Event("ue_new", &w_toolbar_demo::ue_new)
      .Event("ue_open", &w_toolbar_demo::ue_open)
      .Event("ue_save", &w_toolbar_demo::ue_save)
      .Event("ue_exit", &w_toolbar_demo::ue_exit);
}

// Where the toolbar's pixels went, or why they did not.
std::string SaveShot(pb::ui::WindowObject& toolbar, const std::filesystem::path& file) {
  const pb::win32::Handle h = pb::win32::HandleOf(toolbar);
  pb::win32::UpdateWindow(h);
  const pb::win32::Bitmap* s = pb::win32::SurfaceOf(h);
  if (!s || !pb::win32::SavePng(*s, file)) return "cannot write " + file.string();
  return "saved " + file.string() + " (" + std::to_string(s->width()) + " x " + std::to_string(s->height()) +
         " pixels)";
}

}  // namespace

int RunToolbarScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: toolbar\n";
  if (!pb::rt().FindClass("qrn_vo_toolbar")) {
    out << "  the toolbar library is not loaded\n";
    return 1;
  }
  for (const Icon& icon : Icons()) {
    if (!WriteIcon(folder / icon.file, icon.px)) {
      out << "  cannot write " << (folder / icon.file).string() << "\n";
      return 1;
    }
  }
  // The application's start-up makes the Win32 wrapper every toolbar draws through.
  pb::Ref<pb::PowerObject> api = pb::rt().Create("qrn_nvo_api");
  pb::rt().SetGlobal("g_api", Any(api));
  g_folder = folder;
  std::string shot;
  std::vector<std::string> clicks;
  {
    pb::ui::ScriptedUser user;
    // Buttons are 31 pixels wide from x 10: 打开 is the second, 保存 the third.
    user.When("w_toolbar_demo")
        .MouseMove("uo_toolbar", 80, 12)
        .MouseDown("uo_toolbar", 80, 12)
        .MouseUp("uo_toolbar", 82, 14)
        .MouseMove("uo_toolbar", 50, 12)
        .Do("save the toolbar's picture",
            [&](pb::ui::Window& w) {
              auto& demo = dynamic_cast<w_toolbar_demo&>(w);
              clicks = demo.clicks;
              shot = SaveShot(demo.toolbar, g_folder / "toolbar.png");
            })
        .CloseBox();
    pb::Ref<pb::ui::Window> w;
    if (pb::ui::Open(w, "w_toolbar_demo").value() != 1) {
      out << "  cannot open w_toolbar_demo\n";
      return 1;
    }
    pb::ui::RunEventLoop();
    for (const std::string& line : user.transcript()) out << "  " << line << "\n";
    for (const std::string& error : user.errors()) out << "  script error: " << error << "\n";
    for (const std::string& click : clicks) out << "  clicked: " << click << "\n";
    out << "  " << shot << "\n";
    if (!user.errors().empty()) return 1;
  }
  // g_api stays: it must outlive every toolbar, as the application's does.
  return clicks == std::vector<std::string>{"保存"} && shot.rfind("saved", 0) == 0 ? 0 : 1;
}

}  // namespace demo
