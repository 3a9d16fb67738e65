/*
 * Saves the runtime's depth and draining flag and restores both, so nested scopes must end in
 * reverse order.
 */
#include "ui/delivery_scope.h"

#include "core/runtime.h"

namespace rt {

DeliveryScope::DeliveryScope(Kind kind) {
  Runtime& rt = Runtime::Get();
  depth_ = rt.depth_;
  draining_ = rt.draining_;
  if (kind == kNested) rt.depth_ = 0;
  rt.draining_ = false;
}

DeliveryScope::~DeliveryScope() {
  Runtime& rt = Runtime::Get();
  rt.depth_ = depth_;
  rt.draining_ = draining_;
}

}  // namespace rt
