// The options of a find and replace request on a grid, which the
// application fills and hands to the code that reads them.
#pragma once

#include "core/message.h"

class u_xsv_findattrib : public pb::NonVisualObject {
  PB_DECLARE_CLASS(u_xsv_findattrib)

 public:
  pb::Ref<pb::PowerObject> ipo_requestor;
  pb::String is_find;
  pb::String is_replacewith;
  pb::Boolean ib_wholewordvisible = true;
  pb::Boolean ib_wholewordenabled = true;
  pb::Boolean ib_wholeword = false;
  pb::Boolean ib_matchcasevisible = true;
  pb::Boolean ib_matchcaseenabled = true;
  pb::Boolean ib_matchcase = false;
  pb::Boolean ib_directionvisible = true;
  pb::Boolean ib_directionenabled = true;
  pb::String is_direction;
  pb::Boolean ib_lookvisible = true;
  pb::Boolean ib_lookenabled = true;
  pb::Integer ii_lookindex = pb::Integer(0);
  pb::Array<pb::String> is_lookdata;
  pb::Array<pb::String> is_lookdisplay;
};
