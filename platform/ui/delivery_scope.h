// Nested event loops. A modal window runs its own loop while the script that
// opened it waits: inside a Nested scope deliveries count as outermost again,
// so posted work runs between them and closes are carried out. A Drain scope
// only lets posted work run now (Yield) while the running script keeps its
// depth, so nothing it stands on is destroyed.
#pragma once

namespace rt {

// The runtime names this class its friend; it saves and restores the
// runtime's delivery state around a nested loop.
class DeliveryScope {
 public:
  enum Kind { kNested, kDrain };
  explicit DeliveryScope(Kind kind);
  ~DeliveryScope();
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;

 private:
  int depth_;
  bool draining_;
};

}  // namespace rt
