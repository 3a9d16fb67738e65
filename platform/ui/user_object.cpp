#include "ui/user_object.h"

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(UserObject, "userobject", "dragobject") {
  c.Property("classname", &UserObject::WindowClass).Property("control", &UserObject::ControlArray);
}

}  // namespace rt::ui
