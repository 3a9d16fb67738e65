// The user's input, delivered as the runtime delivers it. Each function is
// one delivered script: the control's window becomes active, the focus
// moves where the input goes (the control that loses it first commits its
// typing: modified), the control does what it does itself (a check box
// toggles, a radio button clears its siblings) and then its events run.
// Posted events, and closes asked for on the way, follow when it returns.
// Input to a control the user cannot reach (hidden or disabled, itself or
// what it lies on) goes nowhere: the function answers false.
//
// Typing replaces the text of an edit, then keyup(key, keyflags) follows on
// the control, as the key of the last character is released (its virtual-key
// code for a letter, digit or blank, else 0; flags 0); modified follows when
// the focus leaves the edit or on Enter (the multi-line edit takes Enter as a new
// line). Enter otherwise presses the focused command button or else the
// window's default button, Escape its cancel button, Tab moves the focus on
// in tab order, Space presses a focused button.
//
// Mouse positions are pixels relative to the target; the events get them
// in layout units (mousemove, lbuttondown, lbuttonup on controls; mousemove,
// mousedown, mouseup on windows), with the flags argument 0 or as given.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace rt::ui {

class DragObject;
class GraphicObject;
class Menu;
class Window;

// Windows virtual-key codes, which the key events receive.
enum class Key : int16_t {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kPageUp = 33,
  kPageDown = 34,
  kEnd = 35,
  kHome = 36,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kDelete = 46,
  kF1 = 112,
};

namespace input {

struct Point {
  int x = 0;
  int y = 0;
};
// The pointer's last position, layout units from the screen's corner.
Point PointerOnScreen();

bool Click(DragObject& control);
// clicked, then doubleclicked.
bool DoubleClick(DragObject& control);
bool RightClick(DragObject& control, int x = 0, int y = 0);
bool Type(DragObject& control, const String& text);
// `keyflags` as the key events receive them: 1 Shift, 2 Ctrl held down.
inline constexpr uint32_t kShiftKey = 1;
inline constexpr uint32_t kControlKey = 2;
bool PressKey(Window& w, Key key, uint32_t keyflags = 0);
// Alt with the letter that follows "&" in a control's text.
bool PressAccessKey(Window& w, char letter);
// Item `index` (1-based) of a list box or drop-down list, item `index` of a
// list view, the item with handle `index` of a tree view, page `index` of a
// tab.
bool ChooseItem(DragObject& control, int64_t index);
// A label edit of a tree view item (by handle) or list view item (by index).
bool EditLabel(DragObject& control, int64_t item, const String& label);
// `target` a window or a control.
bool MouseMove(GraphicObject& target, int x, int y, uint32_t flags = 0);
bool MouseDown(GraphicObject& target, int x, int y, uint32_t flags = 1);
bool MouseUp(GraphicObject& target, int x, int y, uint32_t flags = 0);
// A drag from `source` (a tree view starts it from item `source_item` with
// begindrag) dropped on `target` (a tree view on item `target_item`):
// dragenter, then dragdrop on the target.
bool DragDrop(DragObject& source, DragObject& target, int64_t source_item = 0, int64_t target_item = 0);
// The object being dragged, while the target's drag events run.
DragObject* DraggedObject();
// A menu item chosen from its window's menu bar: selected, then clicked.
bool ChooseMenuItem(Menu& item);

// A click that arrives while a script holds the thread (a call that waits
// on the network) waits in the queue, as the system keeps it, and is
// delivered as Click once the outermost script has returned.
void QueueClick(DragObject& control);
// Drops the queued clicks for the controls of `w`; answers how many.
int DiscardQueuedClicks(Window& w);

void Reset();

// Where the target's client area starts on the screen, in layout units.
Point OriginOnScreen(GraphicObject& target);
// The pointer put at a point of the target (layout units from its client
// area's corner), raising nothing: where input delivered by other means
// (a grid's hit test) leaves it.
void PlacePointer(GraphicObject& target, int x, int y);

// A window layer may route mouse messages itself (to the window that holds
// the mouse capture, as window messages): the router gets the target and
// the position in layout units relative to it, and answers true when it
// delivered the message, false for the ordinary delivery.
enum class MouseAction { kMove, kDown, kUp, kRightDown };
using MouseRouter = bool (*)(GraphicObject& target, int x, int y, uint32_t flags, MouseAction action);
void SetMouseRouter(MouseRouter router);

}  // namespace input
}  // namespace rt::ui
