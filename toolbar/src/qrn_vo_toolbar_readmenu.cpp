// Filling the toolbar from a menu.
#include "qrn_vo_toolbar.h"

using rt::Long;
using rt::String;
using T = qrn_vo_toolbar;
using MenuRef = rt::Ref<rt::ui::Menu>;

namespace {

bool NoPicture(const rt::ui::Menu& m) { return m.ToolbarItemName.IsNull() || m.ToolbarItemName == String(""); }

// Plain decimal digits only, short enough for a long.
bool ImageNumber(const String& picture, Long& number) {
  if (picture.IsNull()) return false;
  const std::string& s = picture.str();
  // Nine digits reach 999999999 at most, below the 32-bit limit of 2147483647, so stoi cannot
  // overflow.
  if (s.empty() || s.size() > 9) return false;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
  }
  number = Long(std::stoi(s));
  return true;
}

}  // namespace

// Collects items with a picture in toolbar order. A parent without a picture only passes the walk
// on to its children; one with a picture is listed itself and its children are not visited. Codes
// from the recursion are dropped, so a leaf without a picture (-3) is simply left out.
Long T::of_getmenuitemlist(MenuRef amenu, rt::Array<MenuRef>& alist) {
  if (!amenu.life()) return Long(-1);
  if (!amenu.IsValid()) return Long(-2);
  const rt::ui::Menu& m = *amenu;
  if (!m.items().empty() && NoPicture(m)) {
    for (const MenuRef& sub : m.Item()) of_getmenuitemlist(sub, alist);
    return Long(0);
  }
  if (NoPicture(m)) return Long(-3);
  const int64_t count = alist.UpperBound().value();
  const int16_t order = m.ToolbarItemOrder.IsNull() ? 0 : m.ToolbarItemOrder.value();
  // The new entry goes before the first larger order, so equal orders keep menu order: 2 into 1,
  // 3, 3 lands at position 2, and 3 lands at position 4.
  int64_t pos = count + 1;
  for (int64_t i = 1; i <= count; ++i) {
    const rt::Integer other = alist[i]->ToolbarItemOrder;
    if (!other.IsNull() && other.value() > order) {
      pos = i;
      break;
    }
  }
  // Runs from the end down, so each entry is copied before its slot is reused.
  for (int64_t i = count; i >= pos; --i) {
    const MenuRef moved = alist[i];  // growing the array moves its entries
    alist[i + 1] = moved;
  }
  alist[pos] = amenu;
  return Long(0);
}

Long T::of_readmenu(MenuRef& amenu) {
  if (!amenu.life()) return Long(-1);
  if (!amenu.IsValid()) return Long(-2);
  rt::Array<MenuRef> lm_list;
  of_getmenuitemlist(amenu, lm_list);
  for (int64_t i = 1; i <= lm_list.UpperBound().value(); ++i) {
    const MenuRef item = lm_list[i];
    if (!item->ToolbarItemSpace.IsNull() && item->ToolbarItemSpace.value() != 0) of_add();
    const String picture = item->ToolbarItemName;
    const String text = item->ToolbarItemText, tips = item->ToolbarItemTip;
    Long number = 0;
    const bool strip = ImageNumber(picture, number);
    // An item with children is handed to of_add itself and skips the of_setmenuitem step below.
    if (!item->items().empty()) {
      if (strip) {
        of_add(number, text, tips, item);
      } else {
        of_add(picture, text, tips, item);
      }
      continue;
    }
    if (strip) {
      of_add(number, text, String(""), tips);
    } else {
      of_add(picture, text, String(""), tips);
    }
    // Relies on the button just added being the last item, at hl_max.
    of_setmenuitem(of_getbuttonindex(hl_max), item);
  }
  return hl_max;
}

// Takes a button index, not a position; of_getindex translates it, and null or 0 gives -1.
Long T::of_setmenuitem(Long abutton, MenuRef amenuitem) {
  const Long i = of_getindex(abutton);
  if (i.IsNull() || i == Long(0)) return Long(-1);
  h_button[i.value()]->of_setmenuitem(amenuitem);
  return Long(0);
}
