/*
 * Registers both classes under their runtime names; Clear resets the message between uses, leaving
 * its numbers and flag zero rather than null.
 */
#include "core/message.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_NAMED_CLASS(NonVisualObject, "nonvisualobject", "powerobject") {}

RT_DEFINE_NAMED_CLASS(MessageObject, "message", "nonvisualobject") {}

void MessageObject::Clear() {
  StringParm = String();
  DoubleParm = Double(0.0);
  PowerObjectParm = Ref<PowerObject>();
  WordParm = ULong(0u);
  LongParm = Long(0);
  ReturnValue = Long(0);
  Processed = Boolean(false);
}

}  // namespace rt
