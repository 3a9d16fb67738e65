#include "win32/window_manager.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "core/convert.h"
#include "core/library.h"
#include "core/names.h"
#include "core/runtime.h"
#include "ui/display.h"
#include "ui/drag_object.h"
#include "ui/input.h"
#include "ui/reset.h"
#include "ui/window.h"
#include "win32/device_context.h"
#include "win32/edge_drawing.h"
#include "win32/externals.h"
#include "win32/raster.h"

namespace rt::win32 {

namespace {

class WindowRecord : public HandleObject {
 public:
  WindowRecord() : HandleObject(HandleKind::kWindow) {}
  ~WindowRecord() override;
  bool Alive() const override { return !control || owner.IsValid(); }
  Ref<ui::GraphicObject> owner;  // a control's window; empty for a class window
  bool control = false;
  std::unique_ptr<WindowClass> cls;
  Bitmap surface{0, 0, 32};
  Rect update;
  bool erase = false;
  bool frame = false;
};

class Module : public HandleObject {
 public:
  explicit Module(std::string n) : HandleObject(HandleKind::kModule), name(std::move(n)) {}
  std::string name;
  int loads = 0;
};

struct State {
  std::map<std::string, std::function<std::unique_ptr<WindowClass>()>, std::less<>> classes;
  std::unordered_map<const Life*, Handle> by_owner;
  std::map<std::string, Handle, std::less<>> modules;
  Handle capture = 0;
};

State& S() {
  static State s;
  return s;
}

WindowRecord::~WindowRecord() {
  if (S().capture == handle()) S().capture = 0;
  for (auto it = S().by_owner.begin(); it != S().by_owner.end(); ++it) {
    if (it->second == handle()) {
      S().by_owner.erase(it);
      break;
    }
  }
}

WindowRecord* Find(Handle h) {
  auto* w = HandleTable::Get().Find<WindowRecord>(h);
  if (w && w->control && !w->owner) {
    // The control died: its window goes with it.
    HandleTable::Get().Remove(h);
    return nullptr;
  }
  return w;
}

struct Size {
  int width = 0, height = 0;
};

int ToPixels(const Integer& units, ui::ConvertType type) { return ui::UnitsToPixels(units, type).value(); }

Size OwnerSize(const ui::GraphicObject& o) {
  if (auto* c = dynamic_cast<const ui::WindowObject*>(&o)) {
    return {ToPixels(c->Width, ui::ConvertType::kXUnitsToPixels), ToPixels(c->Height, ui::ConvertType::kYUnitsToPixels)};
  }
  if (auto* w = dynamic_cast<const ui::Window*>(&o)) {
    return {ToPixels(w->Width, ui::ConvertType::kXUnitsToPixels), ToPixels(w->Height, ui::ConvertType::kYUnitsToPixels)};
  }
  return {};
}

int OwnerBorder(const ui::GraphicObject& o) {
  auto* c = dynamic_cast<const ui::DragObject*>(&o);
  if (!c || !c->Border) return 0;
  switch (c->BorderStyle) {
    case ui::BorderStyle::kBox:
    case ui::BorderStyle::kShadowBox:
      return 1;
    case ui::BorderStyle::kLowered:
    case ui::BorderStyle::kRaised:
      return 2;
  }
  return 0;
}

// The client area in its own coordinates.
Rect ClientBounds(Handle h) {
  const Rect client = ClientArea(h);
  return Rect{0, 0, client.right - client.left, client.bottom - client.top};
}

// The runtime's colour numbers: RGB values, or the system colours it
// encodes above 0xFFFFFF.
ColorRef PbColor(int32_t v) {
  if (v >= 0 && v <= 0xFFFFFF) return static_cast<ColorRef>(v);
  switch (v) {
    case 33554432:
      return GetSysColor(8);
    case 1073741824:
      return GetSysColor(kColorWindow);
    case 268435456:
      return GetSysColor(12);
    default:
      return GetSysColor(kColorBtnFace);
  }
}

ColorRef OwnerBackColor(const ui::GraphicObject& o) {
  if (auto* c = dynamic_cast<const ui::DragObject*>(&o)) return PbColor(c->BackColor.value());
  if (auto* w = dynamic_cast<const ui::Window*>(&o)) return PbColor(w->BackColor.value());
  return GetSysColor(kColorBtnFace);
}

void DefaultFrame(Handle h, const ui::GraphicObject& o) {
  auto* c = dynamic_cast<const ui::DragObject*>(&o);
  if (!c || !c->Border) return;
  uint32_t edge = kEdgeSunken, flags = kBfRect;
  switch (c->BorderStyle) {
    case ui::BorderStyle::kBox:
    case ui::BorderStyle::kShadowBox:
      edge = kBdrRaisedOuter;
      flags |= kBfMono;
      break;
    case ui::BorderStyle::kLowered:
      edge = kEdgeSunken;
      break;
    case ui::BorderStyle::kRaised:
      edge = kEdgeRaised;
      break;
  }
  const Handle dc = GetWindowDC(h);
  const Bitmap* s = SurfaceOf(h);
  Rect r{0, 0, s ? s->width() : 0, s ? s->height() : 0};
  DrawEdge(dc, &r, edge, flags);
  ReleaseDC(h, dc);
}

int32_t DefaultProcessing(WindowRecord& w, uint32_t msg, uint32_t wparam) {
  ui::GraphicObject* owner = w.owner.get();
  if (!owner) return 0;
  if (msg == kWmNcPaint) {
    DefaultFrame(w.handle(), *owner);
    return 0;
  }
  if (msg == kWmEraseBkgnd) {
    const Handle brush = CreateSolidBrush(OwnerBackColor(*owner));
    FillRect(wparam, ClientBounds(w.handle()), brush);
    DeleteObject(brush);
    return 1;
  }
  return 0;
}

int32_t ResultOf(const EventResult& r) {
  if (!r.ran || r.value.IsNull() || !IsNumeric(r.value.type())) return 0;
  return static_cast<int32_t>(ToWholeValue(r.value));
}

Integer ToUnits(int pixels, ui::ConvertType type) {
  return ui::PixelsToUnits(Integer(static_cast<int16_t>(pixels)), type);
}

int32_t DispatchToControl(WindowRecord& w, uint32_t msg, uint32_t wparam, int32_t lparam) {
  ui::GraphicObject* owner = w.owner.get();
  if (!owner) return 0;
  const bool is_window = dynamic_cast<ui::Window*>(owner) != nullptr;
  const char* event = nullptr;
  std::vector<Any> args;
  switch (msg) {
    case kWmNcPaint:
      event = "ncpaint";
      break;
    case kWmEraseBkgnd:
      event = "erasebkgnd";
      args = {Long(static_cast<int32_t>(wparam))};
      break;
    case kWmMouseMove:
    case kWmLButtonDown:
    case kWmLButtonUp:
    case kWmRButtonDown:
      event = msg == kWmMouseMove    ? "mousemove"
              : msg == kWmRButtonDown ? "rbuttondown"
              : msg == kWmLButtonDown ? (is_window ? "mousedown" : "lbuttondown")
                                      : (is_window ? "mouseup" : "lbuttonup");
      args = {ULong(wparam), ToUnits(LowWord(lparam), ui::ConvertType::kXPixelsToUnits),
              ToUnits(HighWord(lparam), ui::ConvertType::kYPixelsToUnits)};
      break;
    default:
      return DefaultProcessing(w, msg, wparam);
  }
  MessageObject& m = message();
  const ULong word = m.WordParm;
  const Long lng = m.LongParm;
  m.WordParm = ULong(wparam);
  m.LongParm = Long(lparam);
  m.ReturnValue = Long(0);
  const Handle self = w.handle();
  const EventResult r = Runtime::Get().Deliver(*owner, event, std::move(args));
  m.WordParm = word;
  m.LongParm = lng;
  const int32_t result = ResultOf(r);
  WindowRecord* still = Find(self);
  if (result == 1 || !still) return result;
  const int32_t def = DefaultProcessing(*still, msg, wparam);
  return r.ran ? result : def;
}

WindowRecord* RecordFor(const ui::GraphicObject& o) {
  auto& by_owner = S().by_owner;
  auto it = by_owner.find(const_cast<ui::GraphicObject&>(o).life().get());
  return it == by_owner.end() ? nullptr : Find(it->second);
}

// Layout units to pixels, across and down.
Point PixelsOf(int x, int y) {
  return {ToPixels(Integer(static_cast<int16_t>(x)), ui::ConvertType::kXUnitsToPixels),
          ToPixels(Integer(static_cast<int16_t>(y)), ui::ConvertType::kYUnitsToPixels)};
}

// The object's top-left corner on the screen, in pixels.
Point ScreenOrigin(ui::GraphicObject& o) {
  const ui::input::Point units = ui::input::OriginOnScreen(o);
  return PixelsOf(units.x, units.y);
}

// The window's client origin on the screen, in pixels.
Point ClientOrigin(Handle h) {
  WindowRecord* w = Find(h);
  if (!w || !w->owner) return {};
  const Point o = ScreenOrigin(*w->owner);
  const int b = BorderWidth(h);
  return {o.x + b, o.y + b};
}

bool RouteMouse(ui::GraphicObject& target, int x, int y, uint32_t flags, ui::input::MouseAction action) {
  WindowRecord* own = RecordFor(target);
  WindowRecord* to = Find(S().capture);
  if (!to) to = own;
  if (!to) return false;
  Point p = PixelsOf(x, y);
  if (to != own) {
    // Relative to the capturing window instead of the one under the pointer.
    const Point from = own ? ClientOrigin(own->handle()) : ScreenOrigin(target);
    const Point origin = ClientOrigin(to->handle());
    p.x += from.x - origin.x;
    p.y += from.y - origin.y;
  }
  uint32_t msg = kWmMouseMove;
  switch (action) {
    case ui::input::MouseAction::kMove:
      msg = kWmMouseMove;
      break;
    case ui::input::MouseAction::kDown:
      msg = kWmLButtonDown;
      break;
    case ui::input::MouseAction::kUp:
      msg = kWmLButtonUp;
      break;
    case ui::input::MouseAction::kRightDown:
      msg = kWmRButtonDown;
      break;
  }
  SendMessage(to->handle(), msg, flags, MakeLParam(p.x, p.y));
  return true;
}

void GeometryChanged(ui::WindowObject& o) {
  WindowRecord* w = RecordFor(o);
  if (!w) return;
  const Size size = OwnerSize(o);
  if (size.width == w->surface.width() && size.height == w->surface.height()) return;
  SurfaceOf(w->handle());
  UpdateWindow(w->handle());
}

// The windows' handles, oldest first; a copy, as looking at a window may drop it.
std::vector<Handle> AllWindows() {
  std::vector<Handle> windows;
  HandleTable::Get().ForEach(HandleKind::kWindow, [&](const HandleObject& o) { windows.push_back(o.handle()); });
  return windows;
}

const bool kHooked = [] {
  ui::input::SetMouseRouter(&RouteMouse);
  ui::WindowObject::SetGeometryHook(&GeometryChanged);
  ui::AddResetHook(&ResetWindowing);
  return true;
}();

}  // namespace

void RegisterWindowClass(std::string name, std::function<std::unique_ptr<WindowClass>()> make) {
  S().classes[ToLowerAscii(name)] = std::move(make);
}

bool IsWindowClassRegistered(std::string_view name) { return S().classes.count(ToLowerAscii(name)) > 0; }

Handle CreateWindowEx(uint32_t /*ex_style*/, std::string_view class_name, uint32_t /*style*/, int /*x*/, int /*y*/,
                      int /*width*/, int /*height*/, Handle parent, Handle /*menu*/, Handle /*instance*/,
                      uint32_t /*param*/) {
  auto it = S().classes.find(ToLowerAscii(class_name));
  DeclareExternals();
  if (it == S().classes.end() || (parent && !IsWindow(parent))) return 0;
  auto w = std::make_unique<WindowRecord>();
  w->cls = it->second();
  return HandleTable::Get().Add(std::move(w));
}

WindowClass* ClassOf(Handle window) {
  WindowRecord* w = Find(window);
  return w ? w->cls.get() : nullptr;
}

bool DestroyWindow(Handle window) {
  WindowRecord* w = Find(window);
  if (!w) return false;
  return HandleTable::Get().Remove(window);
}

bool IsWindow(Handle window) { return Find(window) != nullptr; }

Handle HandleOf(ui::GraphicObject& object) {
  if (!dynamic_cast<ui::WindowObject*>(&object) && !dynamic_cast<ui::Window*>(&object)) return 0;
  if (WindowRecord* w = RecordFor(object)) return w->handle();
  DeclareExternals();
  auto w = std::make_unique<WindowRecord>();
  w->owner = RefOf(object);
  w->control = true;
  const Handle h = HandleTable::Get().Add(std::move(w));
  S().by_owner[object.life().get()] = h;
  SurfaceOf(h);
  return h;
}

ui::GraphicObject* OwnerOf(Handle window) {
  WindowRecord* w = Find(window);
  return w ? w->owner.get() : nullptr;
}

Bitmap* SurfaceOf(Handle window) {
  WindowRecord* w = Find(window);
  if (!w || !w->control) return nullptr;
  const Size size = OwnerSize(*w->owner);
  if (size.width != w->surface.width() || size.height != w->surface.height()) {
    w->surface.Resize(size.width, size.height);
    w->frame = true;
    w->erase = true;
    w->update = ClientBounds(window);
  }
  return &w->surface;
}

int BorderWidth(Handle window) {
  WindowRecord* w = Find(window);
  return w && w->owner ? OwnerBorder(*w->owner) : 0;
}

Rect ClientArea(Handle window) {
  WindowRecord* w = Find(window);
  if (!w || !w->owner) return {};
  const Size size = OwnerSize(*w->owner);
  const int b = OwnerBorder(*w->owner);
  Rect r{b, b, size.width - b, size.height - b};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

int32_t SendMessage(Handle window, uint32_t msg, uint32_t wparam, const MessageParam& lparam) {
  WindowRecord* w = Find(window);
  if (!w) return 0;
  if (w->cls) return w->cls->Message(window, msg, wparam, lparam);
  return DispatchToControl(*w, msg, wparam, lparam.value);
}

Handle SetCapture(Handle window) {
  if (!IsWindow(window)) return 0;
  const Handle previous = IsWindow(S().capture) ? S().capture : 0;
  S().capture = window;
  return previous;
}

bool ReleaseCapture() {
  S().capture = 0;
  return true;
}

Handle GetCapture() { return IsWindow(S().capture) ? S().capture : 0; }

bool InvalidateRect(Handle window, const Rect* r, bool erase) {
  WindowRecord* w = Find(window);
  if (!w || !w->control) return false;
  // Kept as asked; painting clips it to the client area.
  w->update = Union(w->update, r ? *r : ClientBounds(window));
  w->erase = w->erase || erase;
  return true;
}

bool InvalidateWindow(Handle window) {
  WindowRecord* w = Find(window);
  if (!w || !w->control) return false;
  w->frame = true;
  return InvalidateRect(window, nullptr, true);
}

bool UpdateWindow(Handle window) {
  WindowRecord* w = Find(window);
  if (!w || !w->control) return false;
  SurfaceOf(window);
  if (w->frame) {
    w->frame = false;
    SendMessage(window, kWmNcPaint, 1, 0);
    if (!(w = Find(window))) return true;
  }
  const Rect update = Intersect(w->update, ClientBounds(window));
  const bool erase = w->erase;
  w->update = Rect{};
  w->erase = false;
  if (update.empty() || !erase) return true;
  const Handle dc = GetDC(window);
  IntersectClipRect(dc, update.left, update.top, update.right, update.bottom);
  SendMessage(window, kWmEraseBkgnd, dc, 0);
  ReleaseDC(window, dc);
  return true;
}

void UpdateAllWindows() {
  for (Handle h : AllWindows()) UpdateWindow(h);
}

Rect UpdateRect(Handle window) {
  WindowRecord* w = Find(window);
  return w ? w->update : Rect{};
}

bool ErasePending(Handle window) {
  WindowRecord* w = Find(window);
  return w && w->erase;
}

bool ClientToScreen(Handle window, Point* p) {
  if (!IsWindow(window) || !p) return false;
  const Point origin = ClientOrigin(window);
  p->x += origin.x;
  p->y += origin.y;
  return true;
}

Handle WindowFromPoint(int x, int y) {
  Handle found = 0;
  for (Handle h : AllWindows()) {
    WindowRecord* w = Find(h);
    if (!w || !w->control || !w->owner->Visible) continue;
    const Point o = ScreenOrigin(*w->owner);
    const Size size = OwnerSize(*w->owner);
    const Rect outer{o.x, o.y, o.x + size.width, o.y + size.height};
    if (outer.Contains(x, y)) found = h;  // made later lies on top
  }
  return found;
}

Handle ApplicationInstance() {
  static Handle h = HandleTable::Get().Add(std::make_unique<Module>("application"), true);
  return h;
}

Handle LoadLibrary(std::string_view name) {
  std::string lib = ToLowerAscii(name);
  if (lib.size() > 4 && lib.compare(lib.size() - 4, 4, ".dll") == 0) lib.resize(lib.size() - 4);
  static const char* const kSystem[] = {"kernel32", "user32",   "gdi32", "comctl32", "shell32",
                                        "comdlg32", "advapi32", "ole32", "winmm"};
  bool known = false;
  for (const char* s : kSystem) known = known || lib == s;
  if (!known) return 0;
  auto it = S().modules.find(lib);
  Module* m = it == S().modules.end() ? nullptr : HandleTable::Get().Find<Module>(it->second);
  if (!m) {
    const Handle h = HandleTable::Get().Add(std::make_unique<Module>(lib));
    S().modules[lib] = h;
    m = HandleTable::Get().Find<Module>(h);
  }
  ++m->loads;
  return m->handle();
}

bool FreeLibrary(Handle module) {
  Module* m = HandleTable::Get().Find<Module>(module);
  if (!m || m->stock()) return false;
  if (--m->loads <= 0) {
    S().modules.erase(m->name);
    HandleTable::Get().Remove(module);
  }
  return true;
}

Long HandleFunction(Ref<PowerObject> object) {
  auto* g = dynamic_cast<ui::GraphicObject*>(object.get());
  return Long(static_cast<int32_t>(g ? HandleOf(*g) : 0));
}
RT_GLOBAL_FUNCTION("handle", HandleFunction)

void ResetWindowing() {
  S().capture = 0;
  HandleTable::Get().Reset();
  S().by_owner.clear();
  S().modules.clear();
  ResetSysColors();
}

}  // namespace rt::win32
