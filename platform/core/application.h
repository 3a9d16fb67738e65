// The running application object. The host makes an object of its own
// application class (a descendant of "application") at start-up and hands
// it to SetApplication; until then, and after that object dies,
// GetApplication answers the runtime's default object of class
// "application". The runtime keeps only a weak reference to the host's.
#pragma once

#include "core/object.h"

namespace rt {

class Application : public PowerObject {
  RT_DECLARE_CLASS(Application)
};

// Never null.
Ref<Application> GetApplication();
// A null reference goes back to the default object.
void SetApplication(Ref<Application> app);

}  // namespace rt
