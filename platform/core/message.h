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
  String StringParm;
  Double DoubleParm;
  Ref<PowerObject> PowerObjectParm;
  ULong WordParm;
  Long LongParm;
  Long ReturnValue;
  Boolean Processed;

  // Every parameter back to empty text, 0 and no object.
  void Clear();
};

}  // namespace rt
