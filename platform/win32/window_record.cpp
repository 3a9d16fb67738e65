/*
 * Makes, finds and removes the records behind window handles. CreateWindowEx builds one from a
 * class and a given rectangle, HandleOf one for a control, which it finds again through a map from
 * the control's Life to the handle. The handle table owns the records in both cases, and a model
 * is attached only after its record has a handle. Lookups go through FindWindowRecord, which
 * removes a window whose control has died, so merely looking at a window can delete its record.
 */
#include "win32/window_record.h"

#include <unordered_map>

#include "core/library.h"
#include "ui/drag_object.h"
#include "ui/user_object.h"
#include "ui/window.h"
#include "win32/common_controls.h"
#include "win32/externals.h"
#include "win32/window_geometry.h"
#include "win32/window_painting.h"

namespace rt::win32 {

namespace {

// Holds handles and not records, and does not keep a control alive. Being a local static, the map
// is built on first use.
std::unordered_map<const Life*, Handle>& ByOwner() {
  static std::unordered_map<const Life*, Handle> by_owner;
  return by_owner;
}

// CW_USEDEFAULT, or a negative size, as 0.
int Given(int v) { return v == kCwUseDefault || v < 0 ? 0 : v; }

const ui::UserObject* ExternalObject(const ui::GraphicObject* object) {
  const auto* u = dynamic_cast<const ui::UserObject*>(object);
  return u && u->Kind == ui::UserObjectKind::kExternalVisual ? u : nullptr;
}

// The system class of an external user object's window; empty when
// nobody registered it.
std::shared_ptr<const WindowClass> SystemClassOf(const ui::UserObject& u) {
  const std::string name = u.WindowClass.IsNull() ? "" : u.WindowClass.str();
  // The common controls are registered only when the name is still unknown; the lookup below then
  // decides.
  if (!IsWindowClassRegistered(name) && IsCommonControlsLibrary(u.LibraryName)) InitCommonControlsEx(kIccAllClasses);
  return FindWindowClass(name);
}

}  // namespace

WindowRecord::~WindowRecord() {
  auto& by_owner = ByOwner();
  // Searched by handle because the owner may already be dead, and its Life, the map's key, can
  // then no longer be asked for. A window without a control finds no entry.
  for (auto it = by_owner.begin(); it != by_owner.end(); ++it) {
    if (it->second == handle()) {
      by_owner.erase(it);
      break;
    }
  }
}

// A class window lives until it is removed; a control's window only as long as its owner.
bool WindowRecord::Alive() const { return !control || owner.IsValid(); }

// The pointer is good only while the record stays in the table. Keep the handle, and look it up
// again, across anything that runs an event or can destroy a window.
WindowRecord* FindWindowRecord(Handle h) {
  auto* w = HandleTable::Get().Find<WindowRecord>(h);
  if (w && w->control && !w->owner) {
    // The control died: its window goes with it.
    HandleTable::Get().Remove(h);
    return nullptr;
  }
  return w;
}

WindowRecord* WindowRecordOf(const ui::GraphicObject& o) {
  auto& by_owner = ByOwner();
  auto it = by_owner.find(const_cast<ui::GraphicObject&>(o).life().get());
  return it == by_owner.end() ? nullptr : FindWindowRecord(it->second);
}

std::vector<Handle> AllWindows() {
  std::vector<Handle> windows;
  HandleTable::Get().ForEach(HandleKind::kWindow, [&](const HandleObject& o) { windows.push_back(o.handle()); });
  return windows;
}

// Empties the map alone; the records are the handle table's, which ResetWindowing clears first.
void ForgetControlWindows() { ByOwner().clear(); }

Handle CreateWindowEx(uint32_t ex_style, std::string_view class_name, uint32_t style, int x, int y, int width,
                      int height, Handle parent, Handle menu, Handle /*instance*/, uint32_t /*param*/) {
  std::shared_ptr<const WindowClass> cls = FindWindowClass(class_name);
  DeclareExternals();
  if (!cls || (parent && !IsWindow(parent)) || ((style & kWsChild) && !parent)) return 0;
  // The default given for x also discards y, and the one for width also discards height: a width
  // of kCwUseDefault with height 50 makes a 0 by 0 window.
  if (x == kCwUseDefault) x = y = 0;
  if (width == kCwUseDefault) width = height = 0;
  auto w = std::make_unique<WindowRecord>();
  w->cls = cls;
  w->model = cls->MakeModel();
  w->style = style;
  w->ex_style = ex_style;
  w->parent = parent;
  if (style & kWsChild) w->id = menu;
  w->rect = Rect{x, y, x + Given(width), y + Given(height)};
  // Taken before the move below, which leaves w empty; the model itself stays where it is.
  WindowModel* model = w->model.get();
  const Handle h = HandleTable::Get().Add(std::move(w));
  model->Attach(h);
  return h;
}

bool DestroyWindow(Handle window) {
  if (!FindWindowRecord(window)) return false;
  // The recursion removes grandchildren too, so handles later in this copied list may already be
  // gone, which the null check covers. A window that names this one as parent without WS_CHILD is
  // left alone.
  for (Handle h : AllWindows()) {
    WindowRecord* child = FindWindowRecord(h);
    if (child && child->parent == window && (child->style & kWsChild)) DestroyWindow(h);
  }
  return HandleTable::Get().Remove(window);
}

bool IsWindow(Handle window) { return FindWindowRecord(window) != nullptr; }

WindowModel* ModelOf(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->model.get() : nullptr;
}

Handle HandleOf(ui::GraphicObject& object) {
  if (!dynamic_cast<ui::WindowObject*>(&object) && !dynamic_cast<ui::Window*>(&object)) return 0;
  if (WindowRecord* w = WindowRecordOf(object)) return w->handle();
  DeclareExternals();
  auto w = std::make_unique<WindowRecord>();
  w->owner = RefOf(object);
  w->control = true;
  if (const ui::UserObject* u = ExternalObject(&object)) {
    // With no class found the record has neither class nor model, and its messages go to the
    // control's events.
    w->cls = SystemClassOf(*u);
    if (w->cls) w->model = w->cls->MakeModel();
  }
  WindowModel* model = w->model.get();
  const Handle h = HandleTable::Get().Add(std::move(w));
  // Entered before the surface is sized and the model attached, so that a request for this
  // control's handle from there finds this record and does not make a second one.
  ByOwner()[object.life().get()] = h;
  // Sizes the surface and marks frame and client area, so the first UpdateWindow paints it all. A
  // control of size 0 by 0 already matches the empty surface and is not marked.
  SurfaceOf(h);
  if (model) model->Attach(h);
  return h;
}

ui::GraphicObject* OwnerOf(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->owner.get() : nullptr;
}

Long HandleFunction(Ref<PowerObject> object) {
  auto* g = dynamic_cast<ui::GraphicObject*>(object.get());
  return Long(static_cast<int32_t>(g ? HandleOf(*g) : 0));
}
RT_GLOBAL_FUNCTION("handle", HandleFunction)

int32_t GetWindowLong(Handle window, int index) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  uint32_t style = w->style, ex_style = w->ex_style;
  if (w->owner) {
    // Worked out from the control at each call, since the record's own style stays 0 for it. A
    // visible control with a border answers 0x40000000, 0x10000000 and 0x00800000 together,
    // 0x50800000.
    style = (dynamic_cast<ui::Window*>(w->owner.get()) ? 0 : kWsChild) | (w->owner->Visible ? kWsVisible : 0) |
            (BorderWidth(window) ? kWsBorder : 0);
    if (const ui::UserObject* u = ExternalObject(w->owner.get()); u && !u->Style.IsNull()) style |= u->Style.value();
    ex_style = 0;
  }
  if (index == kGwlStyle) return static_cast<int32_t>(style);
  if (index == kGwlExStyle) return static_cast<int32_t>(ex_style);
  if (index == kGwlId) return static_cast<int32_t>(w->id);
  return 0;
}

Handle GetParent(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  if (!w->owner) return w->style & kWsChild ? w->parent : 0;
  ui::GraphicObject* holder = w->owner->Parent();
  // Asking for the parent makes the holder's window if it has none yet.
  return holder ? HandleOf(*holder) : 0;
}

bool IsWindowVisible(Handle window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return false;
  // Only the control's own flag counts here; the object it lies on is not consulted.
  if (w->owner) return static_cast<bool>(w->owner->Visible);
  if (!(w->style & kWsVisible)) return false;
  // A child is visible only if its parents are, up to the first window that is no child or belongs
  // to a control.
  return !(w->style & kWsChild) || IsWindowVisible(w->parent);
}

}  // namespace rt::win32
