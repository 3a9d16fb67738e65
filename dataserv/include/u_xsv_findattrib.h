// The options of a find and replace request on a grid, which the
// application fills and hands to the code that reads them.
#pragma once

#include "core/message.h"

class u_xsv_findattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_findattrib)

 public:
  rt::Ref<rt::PowerObject> ipo_requestor;
  rt::String is_find;
  rt::String is_replacewith;
  rt::Boolean ib_wholewordvisible = true;
  rt::Boolean ib_wholewordenabled = true;
  rt::Boolean ib_wholeword = false;
  rt::Boolean ib_matchcasevisible = true;
  rt::Boolean ib_matchcaseenabled = true;
  rt::Boolean ib_matchcase = false;
  rt::Boolean ib_directionvisible = true;
  rt::Boolean ib_directionenabled = true;
  rt::String is_direction;
  rt::Boolean ib_lookvisible = true;
  rt::Boolean ib_lookenabled = true;
  rt::Integer ii_lookindex = rt::Integer(0);
  rt::Array<rt::String> is_lookdata;
  rt::Array<rt::String> is_lookdisplay;
};
