// Window timers and timing objects, ticking from the platform clock. Each
// time the clock is set or advanced, every timer whose interval has passed
// raises its target's timer event, once per interval passed, in the order
// the timers were started (at most kMaxTicks at a time: the rest are dropped,
// as the system merges timer messages it could not deliver). A clock set
// back restarts the interval. Targets are held weakly: a timer whose object
// died, or whose window closed, stops.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/message.h"

namespace rt::ui {

class Timers {
 public:
  static constexpr int kMaxTicks = 1000;
  static Timers& Get();

  // (Re)starts the target's timer; 0 seconds stops it.
  void Start(PowerObject& target, double seconds);
  void Stop(PowerObject& target);
  bool Running(const PowerObject& target) const;
  double Interval(const PowerObject& target) const;

  // The clock moved.
  void Tick();
  void Reset();

 private:
  Timers();
  struct Entry {
    std::shared_ptr<Life> target;
    int64_t interval_us;
    int64_t due_us;
  };
  const Entry* Find(const PowerObject& target) const;

  std::vector<Entry> entries_;
  bool ticking_ = false;
};

// The timing object: Start(interval in seconds) raises its timer event every
// interval until Stop.
class Timing : public NonVisualObject {
  RT_DECLARE_CLASS(Timing)

 public:
  virtual Long timer() { return Long(0); }

  // 1, or -1 for an interval that is not above 0.
  Integer Start(Double interval);
  // 1, or -1 when it was not running.
  Integer Stop();
  Double Interval() const;
  Boolean Running() const;
};

}  // namespace rt::ui
