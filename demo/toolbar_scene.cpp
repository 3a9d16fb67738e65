// The toolbar scenes. First a window with the drawn toolbar of the toolbar
// library, built by class name: five buttons with images and captions, a
// separator and a disabled button; the user rests the pointer on one
// button and presses another. Then a window whose toolbar mirrors its menu
// through an image strip, with a drop-down item the user picks a report
// from and a splitter bar the user drags between two grids. The toolbars'
// pixels are saved as PNG files in the data folder so that a person can
// look at them.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/scripted_user.h"
#include "win32/gdi_objects.h"
#include "win32/png_file.h"
#include "win32/regular_file.h"
#include "win32/window_manager.h"

namespace demo {

namespace {

using rt::Any;
using rt::Long;
using rt::String;
using rt::win32::ColorRef;
using rt::win32::Rgb;

constexpr ColorRef kBack = Rgb(255, 0, 255);  // the images' transparent colour

// Gives the low `bytes` bytes of v, least significant first, which is how a BMP header stores its
// numbers: Le(54, 4) is 36 00 00 00 in hex. Keep `bytes` at 4 or less, since a shift by 32 or more
// is undefined for a 32-bit value.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// A 24-bit BMP file, its width a multiple of 4.
bool WriteBmp(const std::filesystem::path& file, int w, int h, const std::function<ColorRef(int, int)>& px) {
  // BMP rows are padded to a multiple of 4 bytes. No padding is written here because 3 * w is such
  // a multiple whenever w is: 16 pixels make 48 bytes. With another width the rows would slide
  // against each other.
  std::string pixels;
  // The header carries a positive height, which means that rows are stored bottom up, so row h - 1
  // goes first. Counting upwards would turn the picture upside down.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const ColorRef c = px(x, y);
      // The file wants blue, green, red. A ColorRef has red in its lowest byte and blue in bits 16
      // to 23, so its bytes are taken from the top down.
      pixels += {static_cast<char>(c >> 16 & 0xFF), static_cast<char>(c >> 8 & 0xFF), static_cast<char>(c & 0xFF)};
    }
  }
  // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40. A 16 x
  // 16 image has 768 bytes of pixels and a file size field of 822. The order and the widths of
  // these fields are fixed by the format.
  const std::string bytes = "BM" + Le(static_cast<uint32_t>(54 + pixels.size()), 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) +
                            Le(static_cast<uint32_t>(w), 4) + Le(static_cast<uint32_t>(h), 4) + Le(1, 2) + Le(24, 2) +
                            Le(0, 4) + Le(static_cast<uint32_t>(pixels.size()), 4) + Le(2835, 4) + Le(2835, 4) +
                            Le(0, 4) + Le(0, 4) + pixels;
  // The result is false when the file could not be written, and the callers stop their scene on
  // it.
  return rt::WriteWholeFile(file, bytes);
}

// Tests a half-open rectangle: the left and top edges belong to it, the right and bottom ones do
// not. In(x, y, 3, 1, 13, 15) thus covers x 3 to 12 and y 1 to 14.
bool In(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

// One button image: its file name within the data folder, and a function that gives the colour of
// each pixel of a 16 x 16 square.
struct Icon {
  const char* file;
  std::function<ColorRef(int, int)> px;
};

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Its order counts: w_toolbar_demo::open() pairs it by index with captions and events, and
// StripPixel takes images 0, 2 and 3 from it.
const std::vector<Icon>& Icons() {
  static const std::vector<Icon> icons = {
      {"new.bmp",
       [](int x, int y) {
         // A white sheet with a black rim one pixel wide. The second condition leaves out the top
         // right corner, x 10 to 12 by y 1 to 3, which falls through to the transparent colour.
         if (In(x, y, 3, 1, 13, 15) && !(x > 9 && y < 4)) return In(x, y, 4, 2, 12, 14) ? Rgb(255, 255, 255) : 0u;
         return kBack;
       }},
      {"open.bmp",
       [](int x, int y) {
         if (In(x, y, 1, 3, 7, 5)) return Rgb(200, 160, 0);
         // The inner rectangle is one pixel smaller on each side, so the darker colour remains as
         // a rim around the folder.
         if (In(x, y, 1, 5, 15, 14)) return In(x, y, 2, 6, 14, 13) ? Rgb(255, 220, 80) : Rgb(140, 100, 0);
         return kBack;
       }},
      {"save.bmp",
       [](int x, int y) {
         // The tests go from the outside in: first the transparent edge, then the two lighter
         // patches, and what is left over is the blue body. Moving the last return up would hide
         // the patches.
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
         // Two crossing diagonals, each two pixels wide: x - y of 0 or 1 runs down to the right, x
         // + y of 15 or 16 down to the left. In() keeps them off the outer two rows and columns.
         if ((x - y == 0 || x - y == 1 || x + y == 15 || x + y == 16) && In(x, y, 2, 2, 14, 14)) return Rgb(200, 0, 0);
         return kBack;
       }},
  };
  return icons;
}

// The data folder, where the images are and the picture goes.
std::filesystem::path g_folder;

// The window the toolbar sits on; its clicks arrive here by name.
class w_toolbar_demo : public rt::ui::Window {
  RT_DECLARE_CLASS(w_toolbar_demo)

 public:
  // The `toolbar` member has its initialiser further down, and member initialisers run before this
  // body, so the control already exists here.
  w_toolbar_demo() {
    Title = "工具栏";
    Width = 1100;
    Height = 300;
    toolbar.Move(rt::Integer(0), rt::Integer(0));
    // The painter's default for the grid control.
    toolbar.SetProperty("border", rt::Boolean(true));
    // The width is thought of in pixels and converted to the window's units, while the height is
    // given in units directly.
    toolbar.Resize(rt::ui::PixelsToUnits(rt::Integer(240), rt::ui::ConvertType::kXPixelsToUnits), rt::Integer(180));
  }
  Long open() override {
    // The toolbar's class is known only by name, so its properties and functions are reached
    // through strings. The compiler does not notice a misspelt one.
    rt::Ref<rt::PowerObject> tb = rt::RefOf<rt::PowerObject>(toolbar);
    tb->SetProperty("igo_event", Any(rt::RefOf<rt::ui::GraphicObject>(*this)));
    const char* captions[] = {"新建", "打开", "保存", "打印", "退出"};
    const char* events[] = {"ue_new", "ue_open", "ue_save", "ue_print", "ue_exit"};
    const char* tips[] = {"新建单据", "打开单据", "保存单据", "打印单据", "退出"};
    // Captions, events and tips run parallel to the first five entries of Icons(); a button added
    // to one list needs its entry in all four.
    for (int i = 0; i < 5; ++i) {
      // Called without arguments, of_add puts in the separator, here between 保存 and 打印.
      if (i == 3) tb->Call("of_add");
      tb->Call("of_add", {String((g_folder / Icons()[static_cast<size_t>(i)].file).string()), String(captions[i]),
                          String(events[i]), String(tips[i])});
    }
    // Buttons count from 1 and the separator is left out, so 4 is 打印. Its event ue_print is the
    // one name in the list above that this window does not register.
    tb->Call("of_setenabled", {Long(4), rt::Boolean(false)});
    tb->Call("of_resizeexit", {toolbar.Width});
    return Long(0);
  }
  Long ue_new() { return Note("新建"); }
  Long ue_open() { return Note("打开"); }
  Long ue_save() { return Note("保存"); }
  Long ue_exit() { return Note("退出"); }

  // Captions in the order of the clicks. RunButtonToolbar compares the whole list, so a handler
  // that ran twice would show up.
  std::vector<std::string> clicks;
  rt::ui::WindowObject& toolbar = AddControl("uo_toolbar", "qrn_vo_toolbar");

 private:
  Long Note(const char* what) {
    clicks.push_back(what);
    return Long(0);
  }
};
RT_DEFINE_CLASS(w_toolbar_demo, "window") {
  // The names registered here have to match the strings that open() hands to of_add, because the
  // toolbar finds the handler by its name.
  c.Event("ue_new", &w_toolbar_demo::ue_new)
      .Event("ue_open", &w_toolbar_demo::ue_open)
      .Event("ue_save", &w_toolbar_demo::ue_save)
      .Event("ue_exit", &w_toolbar_demo::ue_exit);
}

// Saves the toolbar's pixels in `file` and tells where they went, or
// that they did not.
bool SaveShot(Story& story, rt::ui::WindowObject& toolbar, const std::filesystem::path& file) {
  const rt::win32::Handle h = rt::win32::HandleOf(toolbar);
  // Has any outstanding painting done at once, so that the saved pixels show the toolbar's latest
  // state, such as the button under the pointer.
  rt::win32::UpdateWindow(h);
  if (!rt::win32::SaveWindowPng(h, file)) {
    return story.Check(false, "the picture saved as " + file.string(), "that it cannot be written");
  }
  Wrote(file);
  const rt::win32::Bitmap* s = rt::win32::SurfaceOf(h);
  story.Tell("saved the picture " + file.string() + " (" + std::to_string(s->width()) + " x " +
             std::to_string(s->height()) + " pixels)");
  return true;
}

// Joins the items with commas for the scene's messages: {"a", "b"} gives "a, b". An empty list
// gives "none", so that a message never ends in nothing.
std::string Listed(const std::vector<std::string>& items) {
  std::string s;
  for (const std::string& item : items) s += (s.empty() ? "" : ", ") + item;
  return s.empty() ? "none" : s;
}


// The whole script is laid down before RunWindow opens the window. Pointer positions follow from
// the button width: x 80 is (80 - 10) / 31 = 2, the third button, and the release at x 82 is still
// on it. The last move, to x 50, rests on the second button, so the picture is taken with the
// pointer there.
bool RunButtonToolbar(std::ostream& out) {
  bool shot = false;
  std::vector<std::string> clicks;
  rt::ui::ScriptedUser user;
  Story story(out, user);
  // Buttons are 31 pixels wide from x 10: 打开 is the second, 保存 the third.
  user.When("w_toolbar_demo")
      .MouseMove("uo_toolbar", 80, 12)
      .MouseDown("uo_toolbar", 80, 12)
      .MouseUp("uo_toolbar", 82, 14)
      .MouseMove("uo_toolbar", 50, 12)
      .Do("save the toolbar's picture",
          [&](rt::ui::Window& w) {
            auto& demo = dynamic_cast<w_toolbar_demo&>(w);
            // Copied out while the window is still there; the check below runs after it has
            // closed.
            clicks = demo.clicks;
            story.Tell("buttons that answered a click: " + Listed(clicks));
            shot = SaveShot(story, demo.toolbar, g_folder / "toolbar.png");
          })
      .CloseBox();
  if (!RunWindow(story, user, "w_toolbar_demo")) return false;
  // The lists must be equal, so a missing click, a second one or one from the button merely
  // hovered over fails the check.
  const bool clicked = story.Check(clicks == std::vector<std::string>{"保存"}, "a click on 保存 only", Listed(clicks));
  return clicked && shot;
}

// ---- the toolbar mirrored from a menu, and the splitter

// The strip's four images side by side: new, save, print and a report.
ColorRef StripPixel(int x, int y) {
  const int image = x / 16;
  // The strip leaves out the open image: strip images 0, 1 and 2 come from Icons() 0, 2 and 3. For
  // x = 20 the image is 1 and the column 4, which is column 4 of save.bmp.
  if (image < 3) return Icons()[static_cast<size_t>(image == 0 ? 0 : image + 1)].px(x % 16, y);
  const int cx = x % 16;
  // The report image is three bars of a chart on a common base line, 6, 10 and 13 pixels high.
  if (In(cx, y, 2, 9, 5, 15)) return Rgb(0, 140, 0);
  if (In(cx, y, 6, 5, 9, 15)) return Rgb(0, 90, 200);
  if (In(cx, y, 10, 2, 13, 15)) return Rgb(220, 120, 0);
  return kBack;
}

// The menu commands run, in order, by the buttons bound to them or from a
// drop-down's menu.
std::vector<std::string> g_commands;

// One class serves every item of the menu, and each item tells itself apart by its own Text.
class m_dealer_command : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dealer_command)

 public:
  Long clicked() override {
    // Text is the menu caption and not the toolbar caption, so a press on the button 保存 is
    // recorded as 保存单据.
    g_commands.push_back(Text.str());
    return Long(0);
  }
  // The item's toolbar picture (an image number of the strip) and place.
  m_dealer_command& Picture(const char* picture, const char* caption, int order, bool space = false) {
    ToolbarItemName = picture;
    ToolbarItemText = caption;
    ToolbarItemTip = caption;
    ToolbarItemOrder = static_cast<int16_t>(order);
    ToolbarItemSpace = static_cast<int16_t>(space ? 1 : 0);
    return *this;
  }
};
RT_DEFINE_CLASS(m_dealer_command, "menu") {}

class m_dealer_frame : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dealer_frame)

 public:
  // Image numbers are strings and count from 1, so "2" is the save image of the strip. Only these
  // four items get a picture. The two with `space` set bring a separator each, which makes the 6
  // toolbar items that RunMenuToolbar expects.
  m_dealer_frame() {
    m_new.Picture("1", "新建", 1);
    m_save.Picture("2", "保存", 2);
    m_print.Picture("3", "打印", 3, true);
    m_report.Picture("4", "报表", 4, true);
  }
  // Members are initialised in the order of their declaration. m_file has to stand before the
  // items added to it, and m_report before its two reports.
  m_dealer_command& m_file = AddItem<m_dealer_command>("m_file", "文件");
  m_dealer_command& m_new = m_file.AddItem<m_dealer_command>("m_new", "新建单据");
  m_dealer_command& m_save = m_file.AddItem<m_dealer_command>("m_save", "保存单据");
  m_dealer_command& m_line = m_file.AddItem<m_dealer_command>("m_line", "-");
  m_dealer_command& m_print = m_file.AddItem<m_dealer_command>("m_print", "打印单据");
  m_dealer_command& m_report = AddItem<m_dealer_command>("m_report", "报表");
  m_dealer_command& m_sales = m_report.AddItem<m_dealer_command>("m_sales", "销售日报");
  m_dealer_command& m_stock = m_report.AddItem<m_dealer_command>("m_stock", "库存报表");
};
RT_DEFINE_CLASS(m_dealer_frame, "menu") {}

int PixelsX(const rt::Integer& units) {
  return rt::ui::UnitsToPixels(units, rt::ui::ConvertType::kXUnitsToPixels).value();
}
// The count passes through 16 bits, so it must not exceed 32767; the widest value used here is
// 620. Horizontal and vertical units convert differently, hence the separate UnitsY.
rt::Integer UnitsX(int pixels) {
  return rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(pixels)), rt::ui::ConvertType::kXPixelsToUnits);
}
rt::Integer UnitsY(int pixels) {
  return rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(pixels)), rt::ui::ConvertType::kYPixelsToUnits);
}

// Models on the left, vehicles on the right, the bar between them.
class w_dealer_frame : public rt::ui::Window {
  RT_DECLARE_CLASS(w_dealer_frame)

 public:
  w_dealer_frame() {
    Title = "车型与车辆";
    Width = UnitsX(620);
    Height = UnitsY(360);
    uo_menubar.Move(rt::Integer(0), rt::Integer(0));
    uo_menubar.SetProperty("border", rt::Boolean(true));
    uo_menubar.Resize(UnitsX(600), UnitsY(50));
    // The places fit together in pixels: models 0 to 200, the bar 204 to 208, vehicles 212 to 600,
    // with 4 pixels free on either side of the bar. The right edge is that of the toolbar, which
    // is 600 wide.
    dw_model.Move(UnitsX(0), UnitsY(60));
    dw_model.Resize(UnitsX(200), UnitsY(280));
    st_split.Move(UnitsX(204), UnitsY(60));
    st_split.Resize(UnitsX(4), UnitsY(280));
    dw_vehicle.Move(UnitsX(212), UnitsY(60));
    dw_vehicle.Resize(UnitsX(388), UnitsY(280));
    dw_model.SetDataObject("d_vehicle_model");
    dw_vehicle.SetDataObject("d_vehicle_list");
  }
  Long open() override {
    // Kept in a member so that the menu lasts as long as the window, since the toolbar's buttons
    // run its items.
    menu = rt::runtime().Create("m_dealer_frame");
    rt::Ref<rt::PowerObject> tb = rt::RefOf<rt::PowerObject>(uo_menubar);
    // The 4 is the number of images in the strip. A failure is noted in `problems` and the set-up
    // goes on, so the scene can report everything that went wrong at once.
    if (tb->Call("of_loadimagelist", {String((g_folder / "strip.bmp").string()), Long(4)}).as<Long>() != Long(0)) {
      problems.push_back("the image strip did not load");
    }
    std::vector<Any> args = {Any(menu)};
    mirrored = tb->Call("of_readmenu", args).as<Long>().value();
    tb->Call("of_resizeexit", {uo_menubar.Width});
    st_split.Call("of_setleftright", {Any(rt::RefOf<rt::PowerObject>(dw_model)), Any(rt::RefOf<rt::PowerObject>(dw_vehicle))});
    // The order of this loop fixes the meaning of `retrieved`: entry 0 is the models, entry 1 the
    // vehicles. A failed retrieval still adds its negative count, so the places do not shift.
    for (rt::dw::DataWindow* dw : {&dw_model, &dw_vehicle}) {
      dw->SetTransObject(rt::db::sqlca());
      const int64_t rows = dw->Retrieve().value();
      if (rows < 0) problems.push_back(std::string(dw == &dw_model ? "dw_model" : "dw_vehicle") + " did not retrieve");
      retrieved.push_back(rows);
    }
    return Long(0);
  }
  // The grids' spans and the bar's place, in pixels.
  std::string Layout() {
    // at() throws when open() has not filled both counts, so call this only once the window is
    // open. The scene also compares two of these texts to see whether the bar moved anything.
    return std::to_string(retrieved.at(0)) + " models " + std::to_string(PixelsX(dw_model.Width)) + " px wide, bar at " +
           std::to_string(PixelsX(st_split.X)) + ", " + std::to_string(retrieved.at(1)) + " vehicles from " +
           std::to_string(PixelsX(dw_vehicle.X)) + " px, " + std::to_string(PixelsX(dw_vehicle.Width)) + " wide";
  }

  rt::Ref<rt::PowerObject> menu;
  int64_t mirrored = 0;
  std::vector<int64_t> retrieved;  // rows of each grid
  std::vector<std::string> problems;
  rt::ui::WindowObject& uo_menubar = AddControl("uo_menubar", "qrn_vo_toolbar");
  rt::dw::DataWindow& dw_model = AddControl<rt::dw::DataWindow>("dw_model");
  rt::ui::WindowObject& st_split = AddControl("st_split", "qrn_vo_splitter");
  rt::dw::DataWindow& dw_vehicle = AddControl<rt::dw::DataWindow>("dw_vehicle");
};
RT_DEFINE_CLASS(w_dealer_frame, "window") {}

// The user presses button number `index` (separators not counted) in its
// middle and lets go there.
rt::ui::Action PressItem(int index, std::string caption) {
  // The index is captured by value because the action runs long after this function has returned.
  return {"press " + caption + " on uo_menubar", [index](rt::ui::Window& w) {
            auto& frame = dynamic_cast<w_dealer_frame&>(w);
            // The us_rect is created here and passed for of_getrect to fill. It is read back from
            // args[1] and not from a separate variable, so the result is right even if the call
            // puts another object there.
            std::vector<Any> args = {Any(Long(index)), Any(rt::runtime().Create("us_rect"))};
            const bool found = rt::RefOf<rt::PowerObject>(frame.uo_menubar)->Call("of_getrect", args).as<rt::Boolean>().value();
            rt::ui::Require(found, "toolbar item " + std::to_string(index));
            const rt::Ref<rt::PowerObject> r = args[1].object();
            // The middle of the button, rounded down: edges at 10 and 41 give 25.
            const int x = (r->GetProperty("left").as<Long>().value() + r->GetProperty("right").as<Long>().value()) / 2;
            const int y = (r->GetProperty("top").as<Long>().value() + r->GetProperty("bottom").as<Long>().value()) / 2;
            namespace input = rt::ui::input;
            // The pointer moves there before the button goes down, as a real user's would, and
            // each of the three steps has to succeed.
            rt::ui::Require(input::MouseMove(frame.uo_menubar, x, y), "uo_menubar");
            rt::ui::Require(input::MouseDown(frame.uo_menubar, x, y), "uo_menubar");
            rt::ui::Require(input::MouseUp(frame.uo_menubar, x, y), "uo_menubar");
          }};
}

bool RunMenuToolbar(std::ostream& out) {
  rt::ui::ScriptedUser user;
  Story story(out, user);
  const std::filesystem::path strip = g_folder / "strip.bmp";
  // The strip must be on disk before the window opens, since w_dealer_frame::open() loads it. 64
  // pixels are four images of 16.
  if (!WriteBmp(strip, 64, 16, StripPixel)) {
    return story.Check(false, "the image strip written to " + strip.string(), "that it cannot be written");
  }
  Wrote(strip);
  // The list is global, so commands from an earlier run would spoil the comparison at the end.
  g_commands.clear();
  std::string before, after;
  bool shot = false;
  int64_t mirrored = 0;
  std::vector<std::string> problems;
  // Arranged beforehand: this answers the drop-down menu that the press on 报表 opens later in the
  // script.
  user.ChoosePopupItems({"销售日报"});
  // The mirrored row: 新建, 保存, a separator, 打印, a separator, 报表 (buttons 1 to 4).
  user.When("w_dealer_frame")
      .Do("looks at the layout",
          [&](rt::ui::Window& w) {
            auto& frame = dynamic_cast<w_dealer_frame&>(w);
            before = frame.Layout();
            mirrored = frame.mirrored;
            problems = frame.problems;
            story.Tell(std::to_string(mirrored) + " toolbar items mirrored from the menu; " + before);
          })
      .Then(PressItem(2, "保存"))
      .Then(PressItem(4, "报表"))
      .MouseDown("st_split", 2, 100)
      .MouseMove("st_split", 62, 100)
      .MouseUp("st_split", 62, 100)
      .Do("save the toolbar's picture",
          [&](rt::ui::Window& w) {
            auto& frame = dynamic_cast<w_dealer_frame&>(w);
            // The bar has by now been dragged from x 2 to x 62, so this text should differ from
            // `before`.
            after = frame.Layout();
            story.Tell("menu commands run: " + Listed(g_commands));
            story.Tell("after the drag: " + after);
            shot = SaveShot(story, frame.uo_menubar, g_folder / "toolbar_menu.png");
          })
      .CloseBox();
  bool ok = RunWindow(story, user, "w_dealer_frame");
  // With &= each check is made even after one has failed, so all failures are reported together.
  ok &= story.Check(problems.empty(), "the window to set up its toolbar and grids", Listed(problems));
  ok &= story.Check(mirrored == 6, "6 toolbar items mirrored from the menu", std::to_string(mirrored));
  // A script that broke off before the last step leaves `after` empty, which would also differ
  // from `before`; the second condition catches that.
  ok &= story.Check(before != after && !after.empty(), "the grids to move with the splitter", after);
  // The press on 报表 must open its menu without running a command of its own, so only the report
  // chosen there appears after 保存单据.
  ok &= story.Check(g_commands == std::vector<std::string>{"保存单据", "销售日报"}, "the commands 保存单据, 销售日报",
                    Listed(g_commands));
  return ok && shot;
}

}  // namespace

bool RunToolbarScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: toolbar\n";
  // Both windows create their toolbar from this class by name, so its absence is reported here
  // before anything is written or opened.
  if (!rt::runtime().FindClass("qrn_vo_toolbar")) {
    out << "  check failed: expected the class qrn_vo_toolbar, found that the toolbar library does not have it\n";
    return false;
  }
  // The images go to disk first because the toolbar is given their paths when the window opens.
  for (const Icon& icon : Icons()) {
    if (!WriteBmp(folder / icon.file, 16, 16, icon.px)) {
      out << "  check failed: expected the image written to " << (folder / icon.file).string()
          << ", found that it cannot be written\n";
      return false;
    }
    Wrote(folder / icon.file);
  }
  out << "  wrote the button images new.bmp, open.bmp, save.bmp, print.bmp and exit.bmp\n";
  // The application's start-up makes the Win32 wrapper every toolbar draws
  // through; it stays, as it must outlive every toolbar.
  rt::runtime().SetGlobal("g_api", Any(rt::runtime().Create("qrn_nvo_api")));
  // Both scenes and their windows read the folder from here, so it has to be set before either
  // runs.
  g_folder = folder;
  // Held in a variable so that the second scene runs even when the first has failed.
  const bool buttons = RunButtonToolbar(out);
  return RunMenuToolbar(out) && buttons;
}

}  // namespace demo
