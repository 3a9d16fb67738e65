/*
 * Runs the win32 window functions against small test controls and checks borders, painting, mouse
 * capture, tooltips and the externals a script calls. The window tests build a control with
 * Control, fetch its window with HandleOf, and then compare the surface's pixels and the counters
 * that t_painted keeps in its event handlers. The externals tests go through CallExternal with a
 * vector of boxed arguments, which also carries output values back. Handles are given back inside
 * the tests, and the last one checks that no device context or module is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "testing/runtime_fixture.h"
#include "ui/display.h"
#include "ui/drag_object.h"
#include "ui/input.h"
#include "win32/device_context.h"
#include "win32/externals.h"
#include "win32/raster.h"
#include "win32/tooltip_control.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

// A control that answers its window messages with `answer`.
class t_painted : public ui::DragObject {
  RT_DECLARE_CLASS(t_painted)

 public:
  Long ncpaint() {
    ++ncpaints;
    return Long(answer);
  }
  Long erasebkgnd(Long hdc) {
    ++erases;
    erase_dc = static_cast<Handle>(hdc.value());
    // The device context is released once the message has been answered, so whether the top left
    // pixel can be drawn on has to be asked here and kept for the test.
    erase_visible_outside = RectVisible(erase_dc, Rect{0, 0, 1, 1});
    return Long(answer);
  }
  Long mousemove(ULong flags, Integer x, Integer y) {
    // The converted arguments and the raw message parameters are stored side by side, because the
    // raw ones are put back when the event ends.
    moves.push_back({static_cast<int>(flags.value()), x.value(), y.value(), static_cast<int>(message().WordParm.value()),
                     message().LongParm.value()});
    return Long(0);
  }
  struct Move {
    int flags, x, y, word, lng;
  };
  // An answer of 0 lets the default painting follow, 1 suppresses it. It has to be set before the
  // first paint to have an effect there.
  int answer = 0, ncpaints = 0, erases = 0;
  Handle erase_dc = 0;
  bool erase_visible_outside = false;
  std::vector<Move> moves;
};
RT_DEFINE_CLASS(t_painted, "dragobject") {
  c.Event("ncpaint", &t_painted::ncpaint).Event("erasebkgnd", &t_painted::erasebkgnd).Event("mousemove", &t_painted::mousemove);
}

// A record with the RECT fields, as a script would declare one.
class t_rect : public NonVisualObject {
  RT_DECLARE_CLASS(t_rect)

 public:
  Long left = 0, top = 0, right = 0, bottom = 0;
};
RT_DEFINE_CLASS(t_rect, "nonvisualobject") {
  c.Property("left", &t_rect::left).Property("top", &t_rect::top).Property("right", &t_rect::right).Property("bottom", &t_rect::bottom);
}

class Windowing : public testing::RuntimeTest {
 protected:
  // Takes the size in pixels and stores it in units, as the control expects. The casts keep 16
  // bits, so w and h must not exceed 32767.
  Ref<t_painted> Control(bool border, ui::BorderStyle style, int w = 100, int h = 30) {
    auto c = runtime().Create<t_painted>();
    c->Border = border;
    c->BorderStyle = style;
    c->Width = ui::PixelsToUnits(Integer(static_cast<int16_t>(w)), ui::ConvertType::kXPixelsToUnits);
    c->Height = ui::PixelsToUnits(Integer(static_cast<int16_t>(h)), ui::ConvertType::kYPixelsToUnits);
    return c;
  }
};

TEST_F(Windowing, TheBorderIsReservedAroundTheClientArea) {
  struct Case {
    bool border;
    ui::BorderStyle style;
    int width;
  };
  for (const Case& c : std::vector<Case>{{false, ui::BorderStyle::kLowered, 0},
                                         {true, ui::BorderStyle::kBox, 1},
                                         {true, ui::BorderStyle::kShadowBox, 1},
                                         {true, ui::BorderStyle::kLowered, 2},
                                         {true, ui::BorderStyle::kRaised, 2}}) {
    auto ctl = Control(c.border, c.style);
    const Handle h = HandleOf(*ctl);
    // Asking again gives the same handle: a control has one window, not a new one per call.
    EXPECT_EQ(HandleOf(*ctl), h);
    EXPECT_EQ(OwnerOf(h), ctl.get());
    EXPECT_EQ(SurfaceOf(h)->width(), 100);
    // The border is taken off on all four sides: with a width of 2, a control of 100 by 30 has the
    // client area 2, 2, 98, 28.
    EXPECT_EQ(ClientArea(h), (Rect{c.width, c.width, 100 - c.width, 30 - c.width}));
  }
  auto ctl = Control(false, ui::BorderStyle::kBox);
  const Handle h = HandleOf(*ctl);
  ctl->Resize(ui::PixelsToUnits(Integer(60), ui::ConvertType::kXPixelsToUnits), ctl->Height);
  EXPECT_EQ(SurfaceOf(h)->width(), 60);
  EXPECT_EQ(ctl->erases, 1);  // repainted at once
  runtime().Destroy(ctl);
  // Destroying the control takes its window along, and an empty reference has the handle 0.
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(HandleFunction(Ref<PowerObject>()).value(), 0);
}

TEST_F(Windowing, PaintRaisesFrameAndEraseAndAnswerOneSuppressesTheDefault) {
  for (int answer : {0, 1}) {
    auto ctl = Control(true, ui::BorderStyle::kLowered);
    ctl->answer = answer;
    ctl->BackColor = Long(static_cast<int32_t>(Rgb(1, 2, 3)));
    const Handle h = HandleOf(*ctl);
    // A new window starts with an erase pending, so the first UpdateWindow paints without an
    // InvalidateRect.
    EXPECT_TRUE(ErasePending(h));
    UpdateWindow(h);
    EXPECT_EQ(ctl->ncpaints, 1);
    EXPECT_EQ(ctl->erases, 1);
    EXPECT_FALSE(FindDC(ctl->erase_dc));  // released after the message
    const Bitmap* s = SurfaceOf(h);
    // Pixel 0, 5 lies in the 2 pixel border and 10, 10 in the client area, so the two checks tell
    // the default frame from the default erase. With answer 1 neither was drawn and the surface
    // still holds 0.
    EXPECT_EQ(s->Get(0, 5), answer ? 0u : GetSysColor(16)) << answer;  // the sunken edge
    EXPECT_EQ(s->Get(10, 10), answer ? 0u : Rgb(1, 2, 3)) << answer;
    UpdateWindow(h);
    EXPECT_EQ(ctl->erases, 1);  // nothing left to paint
  }
}

TEST_F(Windowing, EraseIsClippedToTheInvalidatedRectangles) {
  auto ctl = Control(false, ui::BorderStyle::kBox);
  const Handle h = HandleOf(*ctl);
  // Uses up the area that is pending from creation, so that only a and b count below. This is the
  // first of the two erases expected.
  UpdateWindow(h);
  const Rect a{10, 10, 20, 20}, b{30, 5, 40, 8};
  // Passing false adds the area without asking for an erase; a single later call with true is
  // enough to make one pending.
  InvalidateRect(h, &a, false);
  EXPECT_FALSE(ErasePending(h));
  InvalidateRect(h, &b, true);
  // The update area is the bounding box of both: left is the smaller of 10 and 30, top of 10 and
  // 5, right the larger of 20 and 40, bottom of 20 and 8.
  EXPECT_EQ(UpdateRect(h), (Rect{10, 5, 40, 20}));
  UpdateWindow(h);
  EXPECT_EQ(ctl->erases, 2);
  // Pixel 0, 0 lies outside a and b. The flag holds the result of the latest erase, so the full
  // first paint does not show here.
  EXPECT_FALSE(ctl->erase_visible_outside);
  EXPECT_TRUE(UpdateRect(h).empty());
  EXPECT_FALSE(InvalidateRect(0x999, nullptr, true));
}

// Window 0 stands for every window: ours are repainted whole, frames too.
TEST_F(Windowing, InvalidatingNoWindowRepaintsEveryOneOfOurs) {
  auto a = Control(true, ui::BorderStyle::kLowered), b = Control(false, ui::BorderStyle::kBox);
  const Handle ha = HandleOf(*a), hb = HandleOf(*b);
  UpdateAllWindows();
  ASSERT_EQ(a->ncpaints, 1);
  // Stray colours, one on the border of a and one in the client area of b. They vanish only if the
  // frame and the background are really drawn again.
  SurfaceOf(ha)->Set(0, 0, 0x123456);
  SurfaceOf(hb)->Set(50, 20, 0x123456);
  const Rect small{1, 1, 2, 2};
  // With window 0 neither the small rectangle nor the false counts: hb is pending over its whole
  // client area and ha has an erase pending.
  EXPECT_TRUE(InvalidateRect(0, &small, false));
  EXPECT_EQ(UpdateRect(hb), ClientBounds(hb));
  EXPECT_TRUE(ErasePending(ha));
  UpdateAllWindows();
  EXPECT_EQ(a->ncpaints, 2);
  EXPECT_EQ(b->erases, 2);
  EXPECT_EQ(SurfaceOf(ha)->Get(0, 0), GetSysColor(16));  // the frame again
  EXPECT_EQ(SurfaceOf(hb)->Get(50, 20), GetSysColor(15));  // the background again
}

TEST_F(Windowing, MouseMessagesCarryTheirRawParametersAndFollowTheCapture) {
  auto a = Control(true, ui::BorderStyle::kLowered);
  auto b = Control(false, ui::BorderStyle::kBox);
  a->X = Integer(0);
  // 200 pixels to the right, clear of a, which is 100 wide. The offset shows up again in the
  // captured move.
  b->X = ui::PixelsToUnits(Integer(200), ui::ConvertType::kXPixelsToUnits);
  const Handle ha = HandleOf(*a), hb = HandleOf(*b);
  // A marker value, to see that the event's own parameters are taken back afterwards.
  message().WordParm = ULong(77u);
  ASSERT_TRUE(ui::input::MouseMove(*a, 14, 6, 1));
  ASSERT_EQ(a->moves.size(), 1u);
  EXPECT_EQ(a->moves[0].flags, 1);
  EXPECT_EQ(a->moves[0].x, ui::PixelsToUnits(Integer(14), ui::ConvertType::kXPixelsToUnits).value());
  // 6 pixels down are 24 units, 4 to the pixel.
  EXPECT_EQ(a->moves[0].y, 24);
  EXPECT_EQ(a->moves[0].word, 1);
  EXPECT_EQ(a->moves[0].lng, MakeLParam(14, 6));
  EXPECT_EQ(message().WordParm.value(), 77u);  // only during the event
  // With the capture on a, a move over b goes to a, relative to a's client area.
  EXPECT_EQ(SetCapture(ha), 0u);
  EXPECT_EQ(GetCapture(), ha);
  ASSERT_TRUE(ui::input::MouseMove(*b, 5, 3));
  EXPECT_TRUE(b->moves.empty());
  ASSERT_EQ(a->moves.size(), 2u);
  // The point 5, 3 in b is 205, 3 in the coordinates both controls share. The client area of a
  // begins at 2, 2, which leaves 203, 1.
  EXPECT_EQ(a->moves[1].lng, MakeLParam(200 + 5 - 2, 3 - 2));  // a's border is 2, b has none
  EXPECT_EQ(SetCapture(hb), ha);  // one holder at a time
  // An unknown window gets 0 instead of the previous holder, and the capture stays with hb.
  EXPECT_EQ(SetCapture(0x999), 0u);
  EXPECT_EQ(GetCapture(), hb);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), 0u);
  SetCapture(hb);
  runtime().Destroy(b);
  // A destroyed window loses the capture, and the place it covered no longer answers with a
  // window.
  EXPECT_EQ(GetCapture(), 0u);
  EXPECT_EQ(WindowFromPoint(201, 1), 0u);
  EXPECT_EQ(WindowFromPoint(50, 10), ha);
}

TEST_F(Windowing, TooltipWindowsKeepTheirTools) {
  EXPECT_EQ(CreateWindowEx(8, "no_such_class", 0, 0, 0, 0, 0, 0, 0, 0, 0), 0u);
  InitCommonControls();
  // Window class names are matched without regard to case, so the upper-case spelling has to give
  // a window too.
  const Handle tt = CreateWindowEx(8, "TOOLTIPS_CLASS32", 2, 0, 0, 0, 0, 0, 0, ApplicationInstance(), 0);
  ASSERT_NE(tt, 0u);
  auto owner = Control(false, ui::BorderStyle::kBox);
  ToolInfo ti;
  ti.size = 40;
  ti.hwnd = HandleOf(*owner);
  ti.id = 1;
  ti.rect = Rect{0, 0, 10, 10};
  ti.text = "打开文件";
  EXPECT_EQ(SendMessage(tt, kTtmAddTool, 0, MessageParam::Native(ti)), 1);
  EXPECT_EQ(SendMessage(tt, kTtmAddTool, 0, MessageParam::Native(ti)), 0);  // id taken
  ToolInfo short_record = ti;
  // The new id rules out the refusal for a taken id, so the 0 comes from the size alone. The tool
  // count stays 1.
  short_record.size = 36;
  short_record.id = 2;
  EXPECT_EQ(SendMessage(tt, kTtmAddTool, 0, MessageParam::Native(short_record)), 0);
  EXPECT_EQ(SendMessage(tt, kTtmGetToolCount, 0, 0), 1);
  ToolInfo read;
  read.hwnd = ti.hwnd;
  read.id = 1;
  // A character counts two bytes here. Of the five bytes for text, two characters use four and the
  // fifth stays unused; a capacity of 9 holds all eight bytes and the zero.
  read.capacity = 6;  // five bytes and the zero: never half a character
  SendMessage(tt, kTtmGetText, 0, MessageParam::Native(read));
  EXPECT_EQ(read.text, "打开");
  read.capacity = 9;
  SendMessage(tt, kTtmGetText, 0, MessageParam::Native(read));
  EXPECT_EQ(read.text, "打开文件");
  EXPECT_TRUE(DestroyWindow(tt));
  EXPECT_FALSE(IsWindow(tt));
  // A message to a window that is gone answers 0.
  EXPECT_EQ(SendMessage(tt, kTtmGetToolCount, 0, 0), 0);
}

TEST_F(Windowing, PatternBrushesThroughTheExternals) {
  DeclareExternals();
  // Two rows of 8 pixels, padded to 16 bits; the buffer may be longer, and
  // a short one reads as zeros.
  std::vector<Any> args = {ULong(8u), ULong(2u), ULong(1u), ULong(1u), Blob(std::string("\x0F\0\xF0\0 extra", 10))};
  const uint32_t bits = runtime().CallExternal("gdi32", "CreateBitmap", args).as<ULong>().value();
  ASSERT_NE(bits, 0u);
  args = {ULong(bits)};
  // The library is found with or without its extension.
  const uint32_t brush = runtime().CallExternal("gdi32.dll", "CreatePatternBrush", args).as<ULong>().value();
  ASSERT_NE(brush, 0u);
  // Three rows high, one more than the pattern, so that the repeat can be seen.
  const Handle dc = CreateCompatibleDC(0), bm = CreateBitmap(8, 3, 1, 32);
  SelectObject(dc, bm);
  SelectObject(dc, brush);
  // A one-bit pattern draws its 0 bits in the text colour and its 1 bits in the background colour,
  // by default black and white. Row 0 starts black, row 1 starts white, and row 2 is row 0 again.
  PatBlt(dc, 0, 0, 8, 3, 0x00F00021);
  EXPECT_EQ(GetPixel(dc, 0, 0), 0u);
  EXPECT_EQ(GetPixel(dc, 4, 0), 0xFFFFFFu);
  EXPECT_EQ(GetPixel(dc, 0, 1), 0xFFFFFFu);
  EXPECT_EQ(GetPixel(dc, 4, 1), 0u);
  EXPECT_EQ(GetPixel(dc, 4, 2), 0xFFFFFFu);  // the pattern again
  args = {ULong(8u), ULong(8u), ULong(1u), ULong(1u), Blob(std::string("\xFF", 1))};
  const uint32_t short_bits = runtime().CallExternal("gdi32", "CreateBitmap", args).as<ULong>().value();
  ASSERT_NE(short_bits, 0u);
  const Bitmap* b = HandleTable::Get().Find<Bitmap>(short_bits);
  // The single byte given covers row 0; row 7 lies beyond the buffer.
  EXPECT_EQ(b->Get(7, 0), 1u);
  EXPECT_EQ(b->Get(0, 7), 0u);
  // Sizes that are refused stay refused with a buffer, and read nothing.
  for (const std::vector<uint32_t>& size : std::vector<std::vector<uint32_t>>{
           {0x7FFFFFFFu, 0x7FFFFFFFu, 1, 1}, {8, 8, 1, 0xFFFFFFFFu}, {0, 8, 1, 1}, {8, 0xFFFFFFF0u, 1, 1}, {8, 8, 1, 8}}) {
    // The sizes cover a product far beyond 32 bits, a huge depth, a zero width, a height that is
    // negative as a signed number, and 8 bits per pixel.
    args = {ULong(size[0]), ULong(size[1]), ULong(size[2]), ULong(size[3]), Blob(std::string("\xFF", 1))};
    EXPECT_EQ(runtime().CallExternal("gdi32", "CreateBitmap", args).as<ULong>().value(), 0u) << size[0] << " " << size[3];
  }
  // An object that is still selected into a device context cannot be deleted, so the brush is
  // swapped for a stock one first, and the bitmap likewise below.
  SelectObject(dc, GetStockObject(0));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(bits));
  EXPECT_TRUE(DeleteObject(short_bits));
  SelectObject(dc, DefaultBitmap());
  DeleteDC(dc);
  DeleteObject(bm);
}

TEST_F(Windowing, ExternalFunctionsAnswerByLibraryAndEntry) {
  DeclareExternals();
  std::vector<Any> args = {Long(15)};
  EXPECT_EQ(runtime().CallExternal("user32.dll", "GetSysColor", args).as<ULong>().value(), GetSysColor(15));
  args = {ULong(0u)};
  const uint32_t dc = runtime().CallExternal("gdi32", "CreateCompatibleDC", args).as<ULong>().value();
  EXPECT_NE(FindDC(dc), nullptr);
  args = {ULong(dc), Long(-1), ULong(0u), ULong(5u), ULong(5u)};
  // A negative coordinate crosses as its bit pattern and stays negative.
  runtime().CallExternal("gdi32", "IntersectClipRect", args);
  EXPECT_EQ(FindDC(dc)->clip.left, -1);
  auto rect = std::make_shared<t_rect>();
  rect->right = 8;
  rect->bottom = 8;
  args = {ULong(dc), Any::BoxValue(rect), ULong(10u), ULong(15u | 0x2000u)};
  // The call stores the reduced rectangle in the boxed record itself: left goes from 0 to 2 and
  // bottom from 8 to 6.
  EXPECT_TRUE(runtime().CallExternal("user32", "DrawEdge", args).as<Boolean>().value());
  EXPECT_EQ(rect->left.value(), 2);
  EXPECT_EQ(rect->bottom.value(), 6);
  args = {ULong(dc)};
  EXPECT_EQ(runtime().CallExternal("gdi32", "DeleteDC", args).as<ULong>().value(), 1u);
  args = {String("USER32.DLL")};
  const uint32_t lib = runtime().CallExternal("kernel32", "LoadLibraryA", args).as<ULong>().value();
  EXPECT_NE(lib, 0u);
  args = {String("evil.dll")};
  // A library that is not known gives 0 instead of a module handle.
  EXPECT_EQ(runtime().CallExternal("kernel32", "LoadLibraryA", args).as<ULong>().value(), 0u);
  args = {ULong(lib)};
  EXPECT_EQ(runtime().CallExternal("kernel32", "FreeLibrary", args).as<ULong>().value(), 1u);
  args = {ULong(2u), String("")};
  // The size needed counts the closing zero, the length returned on success does not: the three
  // characters of the path need 4 and answer 3.
  const uint32_t need = runtime().CallExternal("kernel32", "GetCurrentDirectoryA", args).as<ULong>().value();
  EXPECT_EQ(args[1].as<String>().str(), "");  // too small: only the size needed
  args = {ULong(need), String("")};
  EXPECT_EQ(runtime().CallExternal("kernel32", "GetCurrentDirectoryA", args).as<ULong>().value(), need - 1);
  EXPECT_EQ(args[1].as<String>().str(), "C:\\");
  args = {String(""), ULong(1u)};
  // Room for one character is too little: the call answers 0 and puts the size needed into the
  // second argument.
  EXPECT_EQ(runtime().CallExternal("kernel32", "GetComputerNameA", args).as<ULong>().value(), 0u);
  EXPECT_GT(args[1].as<ULong>().value(), 1u);
  // The context and the module opened above were given back, so neither kind may have a live
  // handle.
  EXPECT_EQ(HandleTable::Get().Live(HandleKind::kDC), 0u);
  EXPECT_EQ(HandleTable::Get().Live(HandleKind::kModule), 0u);
}

}  // namespace
}  // namespace rt::win32
