// The global message object through which windows receive their parameter
// and hand back their result.
#pragma once

#include "core/object.h"

namespace rt {

// The root of the non-visual classes.
class NonVisualObject : public PowerObject {
  RT_DECLARE_CLASS(NonVisualObject)
};

class MessageObject : public NonVisualObject {
  RT_DECLARE_CLASS(MessageObject)

 public:
  RT_VARIABLE(String, StringParm);
  RT_VARIABLE(Double, DoubleParm);
  RT_VARIABLE(Ref<PowerObject>, PowerObjectParm);
  RT_VARIABLE(ULong, WordParm);
  RT_VARIABLE(Long, LongParm);
  RT_VARIABLE(Long, ReturnValue);
  RT_VARIABLE(Boolean, Processed);

  // Every parameter back to empty text, 0 and no object.
  void Clear();
};

}  // namespace rt
