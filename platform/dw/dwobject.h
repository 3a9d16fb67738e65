// A reference to one object of a grid (a column, a text, a computed field),
// as grid events hand it to scripts. Its properties are the object's
// properties in the grid's definition: reading "dddw.name" describes
// "<name>.dddw.name", writing it modifies that property. A property the
// grid cannot describe or modify is the runtime's bad-property-access error.
#pragma once

#include <string>
#include <string_view>

#include "core/object.h"

namespace rt::dw {

class DataWindowMembers;

class DwObject : public PowerObject {
  RT_DECLARE_CLASS(DwObject)

 public:
  // The grid must outlive the object (it owns it).
  DwObject(DataWindowMembers& grid, std::string name) : grid_(&grid), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  String Name() const { return String(name_); }
  DataWindowMembers& grid() const { return *grid_; }

  Any GetProperty(std::string_view property) const override;
  void SetProperty(std::string_view property, const Any& value) override;

 private:
  DataWindowMembers* grid_;
  std::string name_;
};

}  // namespace rt::dw
