// u_tv's search over the items it holds and its printing through
// d_printtree. The walks loop over siblings and recurse (by name) only into
// first children, so their depth follows the tree's depth.
#include <string>

#include "core/error.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/strings.h"
#include "u_tv.h"

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::Type;
using rt::ui::TreeNavigation;

namespace {

template <class V>
V As(const Any& a) {
  return rt::ArgTraits<V>::From(a);
}

// A null flag counts as false, so it is tested before its value is read.
bool True(const Boolean& b) { return !b.IsNull() && b.value(); }

// A search result that ends the walk: a handle, or -1.
bool Ends(const Long& found) { return found == Long(-1) || found >= Long(1); }

// Item data of a type other than text against the target, as values.
bool SameValue(const Any& a, const Any& b) {
  // Null matches nothing, not even another null.
  if (a.IsNull() || b.IsNull()) return false;
  if (rt::IsNumeric(a.type()) && rt::IsNumeric(b.type())) {
    const bool floating = a.type() == Type::kDouble || a.type() == Type::kReal || b.type() == Type::kDouble ||
                          b.type() == Type::kReal;
    // Numbers of different types can match: a Long 5 equals a decimal 5.0. One floating operand is
    // enough to compare both as doubles; otherwise both go through decimal, so large whole numbers
    // are not rounded.
    return floating ? rt::ToDoubleValue(a) == rt::ToDoubleValue(b) : rt::ToDecimalValue(a) == rt::ToDecimalValue(b);
  }
  // Apart from numbers, nothing is converted: a date does not match a datetime of the same day.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Type::kBoolean: return a.as<Boolean>() == b.as<Boolean>();
    case Type::kString: return a.as<String>() == b.as<String>();
    case Type::kDate: return a.as<rt::Date>() == b.as<rt::Date>();
    case Type::kTime: return a.as<rt::Time>() == b.as<rt::Time>();
    case Type::kDateTime: return a.as<rt::DateTime>() == b.as<rt::DateTime>();
    case Type::kBlob: return a.as<rt::Blob>() == b.as<rt::Blob>();
    // Objects match by identity: two with the same contents are still different.
    case Type::kObject: return a.object().get() == b.object().get();
    default: return false;
  }
}

// Tabs and line breaks would split a print row; they print as blanks.
std::string PrintableLabel(const String& label) {
  std::string out;
  const std::string& text = label.str();
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // A carriage return and line feed pair counts as one break, so it prints as one blank, not
    // two.
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += ch == '\t' || ch == '\r' || ch == '\n' ? ' ' : ch;
  }
  return out;
}

const char* Flag(const Boolean& b) { return True(b) ? "1" : "0"; }

// Element i of a per-level picture list; missing or null ones are empty.
std::string Element(const u_tv::Strings& list, int i) {
  // The lists are numbered from 1, so index i exists when it is not above the size. Shorter lists
  // are padded with empty names this way.
  return static_cast<size_t>(i) <= list.size() ? list[i].str() : std::string();
}

u_tv::Strings TenEmptyNames() {
  u_tv::Strings names;
  for (int i = 1; i <= 10; ++i) names[i] = String("");
  return names;
}

}  // namespace

// --- search ---

Boolean u_tv::ue_searchcompare(Long al_handle, String as_attribute, Any aa_target, Boolean ab_respectcase,
                               Boolean ab_fullcompare) {
  Item item;
  if (GetItem(al_handle, item) == Integer(-1)) return Boolean(false);
  String source;
  // "label" in any letter case tests the item's label; any other attribute name tests its Data.
  if (rt::Lower(as_attribute) == String("label")) {
    source = item.Label;
  } else if (item.Data.type() == Type::kString) {
    source = item.Data.as<String>();
  } else {
    // Data that is not text is compared by value, and neither the case flag nor the full-compare
    // flag has any effect on it.
    return Boolean(SameValue(item.Data, aa_target));
  }
  // The target is turned into text, so a numeric target 12 can match the label "12".
  String target = rt::ToString(aa_target);
  if (!True(ab_respectcase)) {
    source = rt::Upper(source);
    target = rt::Upper(target);
  }
  if (source.IsNull() || target.IsNull()) return Boolean(false);
  if (True(ab_fullcompare)) return Boolean(source == target);
  // Without a full compare the target may stand anywhere in the source. Pos counts from 1 and
  // gives 0 when it is absent.
  return Boolean(rt::Pos(source, target) >= Long(1));
}

// Walks al_begin and the siblings after it, testing an item before its children, and returns the
// first match, 0 for none or -1 when an item cannot be fetched. Level 0 means any level. With
// al_begin 0 there is no item to test and the walk goes straight to the children found for 0.
Long u_tv::uf_searchchild(String as_attribute, Any aa_target, Long al_begin, Integer ai_level,
                          Boolean ab_respectcase, Boolean ab_fullcompare) {
  const bool any_level = ai_level == Integer(0);
  for (Long item_handle = al_begin;;) {
    Integer level(0);
    if (item_handle >= Long(1)) {
      Item item;
      if (GetItem(item_handle, item) == Integer(-1)) return Long(-1);
      level = item.Level;
      if (any_level || ai_level == level) {
        std::vector<Any> args{Any(item_handle), Any(as_attribute), aa_target, Any(ab_respectcase),
                              Any(ab_fullcompare)};
        // The comparison is raised as an event by name, so the handler of ue_searchcompare decides
        // what counts as a match.
        if (True(As<Boolean>(TriggerEvent("ue_searchcompare", args).value))) return item_handle;
      }
    }
    // Children are visited while they can still be at the wanted level: for level 2 the walk goes
    // below items of level 1 but not below those of level 2.
    if (any_level || level < ai_level) {
      const Long child = FindItem(TreeNavigation::kChild, item_handle);
      if (child >= Long(1)) {
        const Long found = As<Long>(Run("uf_searchchild", {Any(as_attribute), aa_target, Any(child), Any(ai_level),
                                                           Any(ab_respectcase), Any(ab_fullcompare)}));
        if (Ends(found)) return found;
      }
    }
    // Siblings share the level, so past the level given none of them is tested.
    if (!(any_level || level <= ai_level)) return Long(0);
    item_handle = FindItem(TreeNavigation::kNext, item_handle);
    if (!(item_handle >= Long(1))) return Long(0);
  }
}

// Searches forwards from al_begin without coming back to items before it. Take A with children A1
// and A2, and B after A: starting at A1, the first walk covers A1 and A2, then the climb reaches A
// and walks B.
Long u_tv::uf_finditem(String as_attribute, Any aa_target, Long al_begin, Integer ai_level, Boolean ab_respectcase,
                       Boolean ab_fullcompare) {
  auto walk = [&](Long from) {
    return As<Long>(Run("uf_searchchild", {Any(as_attribute), aa_target, Any(from), Any(ai_level),
                                           Any(ab_respectcase), Any(ab_fullcompare)}));
  };
  Long found = walk(al_begin);
  if (Ends(found)) return found;
  // Then the following siblings of each ancestor, nearest first.
  for (Long parent = FindItem(TreeNavigation::kParent, al_begin); parent >= Long(1);) {
    const Long next = FindItem(TreeNavigation::kNext, parent);
    if (next >= Long(1)) {
      found = walk(next);
      if (Ends(found)) return found;
      // The walk from next has already covered all siblings after it, so the climb goes on from
      // their common parent.
      parent = FindItem(TreeNavigation::kParent, next);
    } else {
      parent = FindItem(TreeNavigation::kParent, parent);
    }
  }
  return Long(0);
}

Long u_tv::uf_finditem(String as_attribute, Any aa_target) {
  return uf_finditem(as_attribute, aa_target, Long(0));
}

Long u_tv::uf_finditem(String as_attribute, Any aa_target, Long al_begin) {
  return uf_finditem(as_attribute, aa_target, al_begin, Integer(0));
}

Long u_tv::uf_finditem(String as_attribute, Any aa_target, Long al_begin, Integer ai_level) {
  return uf_finditem(as_attribute, aa_target, al_begin, ai_level, Boolean(false));
}

// The short forms fill in the defaults: start at 0, any level, letter case ignored, and a partial
// match enough. This last one goes by name with all six arguments.
Long u_tv::uf_finditem(String as_attribute, Any aa_target, Long al_begin, Integer ai_level, Boolean ab_respectcase) {
  return As<Long>(Run("uf_finditem", {Any(as_attribute), aa_target, Any(al_begin), Any(ai_level), Any(ab_respectcase),
                                      Any(Boolean(false))}));
}

// Tests the item itself, then its children, then its next sibling, so the result is the first item
// of that level in tree order. It returns 0 when there is none and -1 when an item cannot be
// fetched.
Long u_tv::uf_findfirstitemlevel(Integer ai_level, Long al_handle) {
  for (Long item_handle = al_handle;;) {
    if (item_handle >= Long(1)) {
      Item item;
      if (GetItem(item_handle, item) == Integer(-1)) return Long(-1);
      if (item.Level == ai_level) return item_handle;
    }
    const Long child = FindItem(TreeNavigation::kChild, item_handle);
    if (child >= Long(1)) {
      const Long found = As<Long>(Run("uf_findfirstitemlevel", {Any(ai_level), Any(child)}));
      if (Ends(found)) return found;
    }
    item_handle = FindItem(TreeNavigation::kNext, item_handle);
    if (!(item_handle >= Long(1))) return Long(0);
  }
}

Long u_tv::uf_getitemfordata(Store& ads_obj, Long al_row) {
  // The runtime's getters answer null for a column the store lacks; the
  // original's answered its invalid-column error.
  if (ads_obj->Describe(String("ue_tvi_key.name")) == String("!")) {
    throw rt::RuntimeError(rt::ErrorCode::kBadArgument, "no column ue_tvi_key");
  }
  const String key = ads_obj->GetItemString(al_row, Any(String("ue_tvi_key")));
  // An empty key names no item; the search is skipped because a full compare would match items
  // whose text data is empty.
  if (key == String("")) return Long(-1);
  // Searches the whole tree by item data, at any level. The full compare keeps key 12 from finding
  // an item with key 112.
  return As<Long>(Run("uf_finditem", {Any(String("data")), Any(key), Any(Long(0)), Any(Integer(0)),
                                      Any(Boolean(false)), Any(Boolean(true))}));
}

// --- printing ---

String u_tv::PrintLine(Long handle, const Item& item, const String& as_picts, const String& as_levelpicts) {
  // The flag is 1 for an item without children that has a sibling after it, and 0 otherwise,
  // including for any item with children.
  const char* last = True(item.Children) ? "0" : FindItem(TreeNavigation::kNext, handle) >= Long(1) ? "1" : "0";
  const String fields = " \t" + PrintableLabel(item.Label) + "\t";
  const String flags = std::string("\t") + Flag(item.Selected) + "\t" + Flag(item.Expanded) + "\t" +
                       Flag(item.Children) + "\t" + last + "\t" + std::to_string(item.Level.value()) + "\t";
  // The fields go in by position: a blank, the label, two picture names, four flags, the level and
  // twenty level pictures, 29 in all. Their order has to follow the columns of d_printtree.
  return fields + as_picts + flags + as_levelpicts + "\r\n";
}

// Builds one line for the start item and each sibling after it, in the order the tree shows them.
// A start handle below 1 gives an empty text.
String u_tv::uf_buildtree(Long al_handle, String as_picts, String as_levelpicts) {
  String text("");
  for (Long item_handle = al_handle; item_handle >= Long(1);
       item_handle = FindItem(TreeNavigation::kNext, item_handle)) {
    Item item;
    GetItem(item_handle, item);  // an item that cannot be fetched prints as an empty record
    text += PrintLine(item_handle, item, as_picts, as_levelpicts);
    // Collapsed branches are left out, so the printout holds what is open in the tree. The lines
    // of a branch follow directly after the line of its parent.
    if (True(item.Expanded) && True(item.Children)) {
      text += As<String>(Run("uf_buildtree", {Any(FindItem(TreeNavigation::kChild, item_handle)), Any(as_picts),
                                              Any(as_levelpicts)}));
    }
  }
  return text;
}

Integer u_tv::uf_printtree(Long al_handle, Boolean ab_canceldialog, String as_pictname, String as_selpictname,
                           Strings as_levelpicts, Strings as_levelselpicts) {
  if (al_handle < Long(0)) return Integer(-1);
  // Handle 0 stands for the whole tree and is replaced by the root item. Any other start also
  // prints the siblings that follow it.
  const Long start = al_handle == Long(0) ? FindItem(TreeNavigation::kRoot, Long(0)) : al_handle;
  // An empty picture name becomes a blank, so both picture fields always hold at least one
  // character.
  const std::string picts = (as_pictname.empty() ? std::string(" ") : as_pictname.str()) + "\t" +
                            (as_selpictname.empty() ? std::string(" ") : as_selpictname.str());
  std::string levels;
  // Ten normal and ten selected names are joined by 19 tabs. The last name gets no tab, since
  // PrintLine adds the line end straight after it.
  for (int i = 1; i <= 10; ++i) levels += Element(as_levelpicts, i) + "\t";
  levels += Element(as_levelselpicts, 1);
  for (int i = 2; i <= 10; ++i) levels += "\t" + Element(as_levelselpicts, i);

  rt::dw::DataStore print;  // the call's own, gone on every path
  print.SetDataObject(String("d_printtree"));
  const String text = As<String>(Run("uf_buildtree", {Any(start), Any(String(picts)), Any(String(levels))}));
  // With no row imported the method gives up here, before any print dialog opens.
  if (!(print.ImportString(text) >= Long(1))) return Integer(-1);
  return print.PrintWithDialog(ab_canceldialog);
}

Integer u_tv::uf_printtree() { return uf_printtree(Long(0)); }

Integer u_tv::uf_printtree(Long al_handle) { return uf_printtree(al_handle, Boolean(false)); }

// Without picture names the folder and open-folder bitmaps are used, and the form that takes two
// names adds the empty level lists.
Integer u_tv::uf_printtree(Long al_handle, Boolean ab_canceldialog) {
  return uf_printtree(al_handle, ab_canceldialog, String("folder.bmp"), String("foldopen.bmp"));
}

// Uses pictures by level alone: the two general names go in empty, and the full form turns them
// into blanks.
Integer u_tv::uf_printtree(Long al_handle, Boolean ab_canceldialog, Strings as_levelpicts, Strings as_levelselpicts) {
  return As<Integer>(Run("uf_printtree", {Any(al_handle), Any(ab_canceldialog), Any(String("")), Any(String("")),
                                          rt::ArgTraits<Strings>::To(as_levelpicts),
                                          rt::ArgTraits<Strings>::To(as_levelselpicts)}));
}

// The counterpart of the form above: two general names, with ten empty level names for each list.
Integer u_tv::uf_printtree(Long al_handle, Boolean ab_canceldialog, String as_pictname, String as_selpictname) {
  return As<Integer>(Run("uf_printtree", {Any(al_handle), Any(ab_canceldialog), Any(as_pictname), Any(as_selpictname),
                                          rt::ArgTraits<Strings>::To(TenEmptyNames()),
                                          rt::ArgTraits<Strings>::To(TenEmptyNames())}));
}
