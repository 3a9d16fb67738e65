// The non-visual DataWindow: an engine with the grid functions by name and
// a DataObject, without an edit control the user reaches.
#pragma once

#include "core/message.h"
#include "dw/dw_members.h"

namespace rt::dw {

class DataStore : public DataWindowMembers, public NonVisualObject {
  RT_DECLARE_CLASS(DataStore)

 public:
  DataStore() = default;
  PowerObject& self() override { return *this; }
};

}  // namespace rt::dw
