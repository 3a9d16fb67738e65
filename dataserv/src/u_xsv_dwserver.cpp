// The service object's function table and its object lists.
#include "u_xsv_dwserver.h"

#include "core/library.h"
#include "core/strings.h"

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;

// Overloaded methods are registered several times under one name, each with its signature spelled
// out, because the method's address alone would not tell the compiler which overload is meant.
// Methods with a single form leave the signature to be deduced. A changed parameter list of an
// overload must be changed here too.
RT_DEFINE_CLASS(u_xsv_dwserver, "nonvisualobject") {
  using S = u_xsv_dwserver;
  c.Function<Integer(const Store&, Strings&, const String&, const String&)>("uf_get_objects", &S::uf_get_objects)
      .Function<Integer(const Grid&, Strings&)>("uf_get_objects", &S::uf_get_objects)
      .Function<Integer(const Grid&, Strings&, Strings&, const String&, const String&)>("uf_get_objects",
                                                                                        &S::uf_get_objects)
      .Function<Integer(const Grid&, Strings&, const String&, const String&, const Boolean&)>("uf_get_objects",
                                                                                              &S::uf_get_objects)
      .Function<Integer(const Grid&, Strings&, const String&, const String&)>("uf_get_objects", &S::uf_get_objects)
      .Function<Integer(const Grid&, Records&, const String&)>("uf_describe", &S::uf_describe)
      .Function<Integer(const Grid&, Records&, const String&, const String&)>("uf_describe", &S::uf_describe)
      .Function<Integer(const Grid&, Records&, const String&, const String&, const String&, const Boolean&)>(
          "uf_describe", &S::uf_describe)
      .Function<String(const Grid&, const String&, const String&)>("uf_modify", &S::uf_modify)
      .Function<String(const Grid&, const String&, const String&, const String&)>("uf_modify", &S::uf_modify)
      .Function<String(const Grid&, const String&, const String&, const String&, const String&, const Boolean&)>(
          "uf_modify", &S::uf_modify)
      .Function("uf_get_headerlabel", &S::uf_get_headerlabel)
      .Function("uf_getcolumninfo", &S::uf_getcolumninfo)
      .Function<String(const Store&, const String&)>("uf_getcolumntype", &S::uf_getcolumntype)
      .Function<String(const Grid&, const String&)>("uf_getcolumntype", &S::uf_getcolumntype)
      .Function("uf_getdwkeycolumn", &S::uf_getdwkeycolumn)
      .Function<Integer(const Grid&, Strings&, Strings&)>("uf_dwarguments", &S::uf_dwarguments)
      .Function<Integer(const rt::Ref<rt::dw::DataWindowChild>&, Strings&, Strings&)>("uf_dwarguments",
                                                                                      &S::uf_dwarguments)
      .Function("uf_db_error", &S::uf_db_error)
      .Function("uf_getheight", &S::uf_getheight)
      .Function("uf_getwidth", &S::uf_getwidth)
      .Function<String(const Grid&, const Long&, const Integer&)>("uf_getitem", &S::uf_getitem)
      .Function<String(const Grid&, const Long&, const Integer&, const Long&, const Boolean&)>("uf_getitem",
                                                                                               &S::uf_getitem)
      .Function<String(const Grid&, const Long&, const String&)>("uf_getitem", &S::uf_getitem)
      .Function<String(const Grid&, const Long&, const String&, const Long&, const Boolean&)>("uf_getitem",
                                                                                              &S::uf_getitem)
      .Function<Any(const Grid&, const Long&, const Integer&)>("uf_getitemany", &S::uf_getitemany)
      .Function<Any(const Grid&, const Long&, const Integer&, const Long&, const Boolean&)>("uf_getitemany",
                                                                                            &S::uf_getitemany)
      .Function<Any(const Grid&, const Long&, const String&)>("uf_getitemany", &S::uf_getitemany)
      .Function<Any(const Grid&, const Long&, const String&, const Long&, const Boolean&)>("uf_getitemany",
                                                                                           &S::uf_getitemany)
      .Function<Integer(const Grid&, const Long&, const Integer&, const String&)>("uf_setitem", &S::uf_setitem)
      .Function<Integer(const Grid&, const Long&, const String&, const String&)>("uf_setitem", &S::uf_setitem)
      .Function("uf_add_checkbox", &S::uf_add_checkbox)
      .Function("uf_add_dddw", &S::uf_add_dddw)
      .Function("uf_add_ddlb", &S::uf_add_ddlb)
      .Function("uf_add_radiobuttons", &S::uf_add_radiobuttons)
      .Function("uf_setdwodddw", &S::uf_setdwodddw)
      .Function("uf_setdwodddwpercent", &S::uf_setdwodddwpercent)
      .Function("uf_setdwoeditstyle", &S::uf_setdwoeditstyle)
      .Function("uf_selectcode", &S::uf_selectcode)
      .Function("uf_dwc_retrieve", &S::uf_dwc_retrieve)
      .Function("uf_refreshdddws", &S::uf_refreshdddws);
}

namespace {

// One listing: the objects text split at tabs, each name tested against
// the filters. `types` is given by the overload with column types,
// `visible_only` by the visible-only overload.
template <class Target>
Integer ListObjects(Target& target, const char* objects_property, u_xsv_dwserver::Strings& list,
                    u_xsv_dwserver::Strings* types, const String& type, const String& band,
                    const Boolean* visible_only) {
  // All object names arrive in one tab-separated text, read once; the properties are then asked
  // for name by name.
  const String text = target.Describe(objects_property);
  // Both the number of matches and the last filled slot, so the results sit at 1 to count without
  // gaps for rejected names.
  int16_t count = 0;
  auto test = [&](const String& name) {
    const String type_answer = target.Describe(name + ".type");
    const String band_answer = target.Describe(name + ".band");
    // Stays true when no flag is given; the object's visible property is then not asked for at
    // all.
    Boolean visible = true;
    // With the flag false the second operand is true and the object passes whatever its answer.
    // With the flag true only the plain answer "1" passes, so "0" or other text drops the object.
    if (visible_only) visible = rt::Or(target.Describe(name + ".visible") == String("1"), rt::Not(*visible_only));
    // The type, band and visibility tests must all hold; "*" switches off the type or the band
    // test on its own.
    const bool match = (type_answer == type || type == String("*")) && (band_answer == band || band == String("*")) &&
                       static_cast<bool>(visible);
    if (!match) return;
    ++count;
    // The list is written over from slot 1 but not cleared first. Entries from an earlier, longer
    // listing stay behind the new ones, so callers should go by the returned count and not by the
    // array's upper bound.
    list[count] = name;
    // Types are looked up only when the filter itself is "column" in some letter case. With "*"
    // even columns get an empty entry, which keeps both arrays on the same index. The first five
    // characters are kept, so "char(10)" becomes "char(" and "decimal(2)" becomes "decim".
    if (types) {
      (*types)[count] = rt::Lower(type) == String("column") ? rt::Left(target.Describe(name + ".coltype"), 5)
                                                            : String("");
    }
  };
  // Positions count from 1. For "id<tab>name" the tab is at 3, so the first name is the 2
  // characters from 1; start moves to 4, no further tab is found and the loop ends.
  rt::Long start = 1;
  rt::Long tab = rt::Pos(text, "\t", start);
  while (tab > rt::Long(0)) {
    test(rt::Mid(text, start, tab - start));
    start = tab + rt::Long(1);
    tab = rt::Pos(text, "\t", start);
  }
  // The last name has no tab behind it, so the loop cannot reach it. Without this call a text with
  // a single object would list nothing.
  test(rt::Mid(text, start));
  return count;
}

}  // namespace

// Lists a datastore's objects through the same walk as the grid overloads, since the template
// needs nothing of its target but Describe. The reference is dereferenced at once and must be
// valid.
Integer u_xsv_dwserver::uf_get_objects(const Store& ads, Strings& as_objlist, const String& as_type,
                                       const String& as_band) {
  return ListObjects(*ads, "datawindow.objects", as_objlist, nullptr, as_type, as_band, nullptr);
}

// Lists every object: both filters are "*", and the false flag lets hidden objects through.
Integer u_xsv_dwserver::uf_get_objects(const Grid& adw, Strings& as_objlist) {
  return uf_get_objects(adw, as_objlist, "*", "*", Boolean(false));
}

// Fills two arrays in step: entry i of as_columns_type belongs to the object at entry i of
// as_objlist. To get real column types as_type has to be "column".
Integer u_xsv_dwserver::uf_get_objects(const Grid& adw, Strings& as_objlist, Strings& as_columns_type,
                                       const String& as_type, const String& as_band) {
  return ListObjects(*adw, "datawindow.objects", as_objlist, &as_columns_type, as_type, as_band, nullptr);
}

// The one overload that hands a flag to the walk. The address is used only during the call, so a
// temporary such as Boolean(true) may be passed.
Integer u_xsv_dwserver::uf_get_objects(const Grid& adw, Strings& as_objlist, const String& as_objtype,
                                       const String& as_band, const Boolean& ab_visibleonly) {
  return ListObjects(*adw, "Datawindow.Objects", as_objlist, nullptr, as_objtype, as_band, &ab_visibleonly);
}

// With no flag given, hidden objects are listed along with visible ones.
Integer u_xsv_dwserver::uf_get_objects(const Grid& adw, Strings& as_objlist, const String& as_type,
                                       const String& as_band) {
  return ListObjects(*adw, "datawindow.objects", as_objlist, nullptr, as_type, as_band, nullptr);
}
