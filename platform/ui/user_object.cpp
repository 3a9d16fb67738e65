#include "ui/user_object.h"

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(UserObject, "userobject", "dragobject") {
  c.Property("classname", &UserObject::WindowClass)
      .Property("style", &UserObject::Style)
      .Property("picturename", &UserObject::PictureName)
      .Property("powertiptext", &UserObject::PowerTipText)
      .Property("tabtextcolor", &UserObject::TabTextColor)
      .Property("tabbackcolor", &UserObject::TabBackColor)
      .Property("control", &UserObject::ControlArray);
}

}  // namespace rt::ui
