#include "u_xsv_findattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_findattrib, "nonvisualobject") {
  using A = u_xsv_findattrib;
  c.Property("ipo_requestor", &A::ipo_requestor)
      .Property("is_find", &A::is_find)
      .Property("is_replacewith", &A::is_replacewith)
      .Property("ib_wholewordvisible", &A::ib_wholewordvisible)
      .Property("ib_wholewordenabled", &A::ib_wholewordenabled)
      .Property("ib_wholeword", &A::ib_wholeword)
      .Property("ib_matchcasevisible", &A::ib_matchcasevisible)
      .Property("ib_matchcaseenabled", &A::ib_matchcaseenabled)
      .Property("ib_matchcase", &A::ib_matchcase)
      .Property("ib_directionvisible", &A::ib_directionvisible)
      .Property("ib_directionenabled", &A::ib_directionenabled)
      .Property("is_direction", &A::is_direction)
      .Property("ib_lookvisible", &A::ib_lookvisible)
      .Property("ib_lookenabled", &A::ib_lookenabled)
      .Property("ii_lookindex", &A::ii_lookindex)
      .Property("is_lookdata", &A::is_lookdata)
      .Property("is_lookdisplay", &A::is_lookdisplay);
}
