// The options of a find and replace request on a grid, which the
// application fills and hands to the code that reads them.
#pragma once

#include "core/message.h"

class u_xsv_findattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_findattrib)

 public:
  RT_VARIABLE(rt::Ref<rt::PowerObject>, ipo_requestor);
  RT_VARIABLE(rt::String, is_find);
  RT_VARIABLE(rt::String, is_replacewith);
  RT_VARIABLE(rt::Boolean, ib_wholewordvisible) = true;
  RT_VARIABLE(rt::Boolean, ib_wholewordenabled) = true;
  RT_VARIABLE(rt::Boolean, ib_wholeword) = false;
  RT_VARIABLE(rt::Boolean, ib_matchcasevisible) = true;
  RT_VARIABLE(rt::Boolean, ib_matchcaseenabled) = true;
  RT_VARIABLE(rt::Boolean, ib_matchcase) = false;
  RT_VARIABLE(rt::Boolean, ib_directionvisible) = true;
  RT_VARIABLE(rt::Boolean, ib_directionenabled) = true;
  RT_VARIABLE(rt::String, is_direction);
  RT_VARIABLE(rt::Boolean, ib_lookvisible) = true;
  RT_VARIABLE(rt::Boolean, ib_lookenabled) = true;
  RT_VARIABLE(rt::Integer, ii_lookindex) = rt::Integer(0);
  RT_VARIABLE(rt::Array<rt::String>, is_lookdata);
  RT_VARIABLE(rt::Array<rt::String>, is_lookdisplay);
};
