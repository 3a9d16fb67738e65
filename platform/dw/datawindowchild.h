// The child of a drop-down DataWindow column: a grid over the child engine
// that the column's engine owns and all its rows share. Scripts get one
// from GetChild and never create one; it dies with its grid or when the
// column's drop-down object changes.
#pragma once

#include "core/object.h"
#include "dw/dw_members.h"

namespace rt::dw {

class DataWindowChild : public DataWindowMembers, public PowerObject {
  RT_DECLARE_CLASS(DataWindowChild)

 public:
  explicit DataWindowChild(Engine& engine) : DataWindowMembers(engine) {}
  PowerObject& self() override { return *this; }
};

}  // namespace rt::dw
