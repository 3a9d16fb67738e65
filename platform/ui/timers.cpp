/*
 * Keeps a list of running timers, with due times in microseconds of the platform clock, and raises
 * "timer" events when that clock moves. The first Timers::Get() hooks Tick to the clock. Tick
 * first works out how many events each target is owed and only then delivers them, because
 * handlers may change the list. Timing objects are entries like any other target, with the object
 * itself as the key.
 */
#include "ui/timers.h"

#include <algorithm>
#include <cmath>

#include "core/datetime.h"
#include "core/library.h"
#include "core/runtime.h"
#include "ui/window.h"

namespace rt::ui {

namespace {

// Leaves `us` untouched and answers false when the clock is null.
bool ClockNow(int64_t& us) {
  const DateTime now = Clock::Now();
  if (now.IsNull()) return false;
  us = TotalMicroseconds(now);
  return true;
}

}  // namespace

Timers& Timers::Get() {
  static Timers* timers = new Timers();
  return *timers;
}

Timers::Timers() {
  Clock::OnAdvance([] { Timers::Get().Tick(); });
}

void Timers::Start(PowerObject& target, double seconds) {
  // A target has at most one timer; restarting it also moves it to the end of the firing order.
  Stop(target);
  // Written as a negation so that NaN is turned away too. The old timer is already gone by now,
  // which is how 0 stops it.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  int64_t now = 0;
  ClockNow(now);
  // The cap of 1e9 seconds keeps the microseconds within 64 bits, and the minimum of 1 makes sure
  // the loop in Tick moves forward. 0.5 seconds becomes 500000.
  const int64_t interval = std::max<int64_t>(1, std::llround(std::min(seconds, 1e9) * 1e6));
  entries_.push_back(Entry{target.life(), interval, now + interval});
}

void Timers::Stop(PowerObject& target) {
  const auto& life = target.life();
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == life; }),
                 entries_.end());
}

const Timers::Entry* Timers::Find(const PowerObject& target) const {
  for (const Entry& e : entries_) {
    if (e.target->object == &target) return &e;
  }
  return nullptr;
}

bool Timers::Running(const PowerObject& target) const { return Find(target) != nullptr; }

double Timers::Interval(const PowerObject& target) const {
  const Entry* e = Find(target);
  return e ? static_cast<double>(e->interval_us) / 1e6 : 0.0;
}

void Timers::Tick() {
  int64_t now = 0;
  // A handler that moves the clock comes back here; the nested call returns at once, and a later
  // Tick counts the time that passed.
  if (ticking_ || !ClockNow(now)) return;
  ticking_ = true;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.target->object; }),
                 entries_.end());
  // Count the ticks first: the timer events may start and stop timers.
  struct Due {
    std::shared_ptr<Life> target;
    int count;
  };
  std::vector<Due> due;
  for (Entry& e : entries_) {
    // With an interval of 10 s and a due time of 110 s, a clock set to 50 s makes it due at 60 s.
    if (now + e.interval_us < e.due_us) e.due_us = now + e.interval_us;  // the clock went back
    int count = 0;
    // With an interval of 2 s, due at 102 s and now at 107 s, this counts 102, 104 and 106: three
    // events, next due at 108 s.
    while (now >= e.due_us && count < kMaxTicks) {
      e.due_us += e.interval_us;
      ++count;
    }
    // Still due after kMaxTicks: the rest is dropped and a full interval starts from now.
    if (now >= e.due_us) e.due_us = now + e.interval_us;
    if (count > 0) due.push_back(Due{e.target, count});
  }
  for (const Due& d : due) {
    for (int i = 0; i < d.count; ++i) {
      // Looked up before each event, since the one before may have destroyed the target or stopped
      // its timer. The shared Life stays valid even when its entry is erased.
      PowerObject* target = d.target->object;
      if (!target || !Running(*target)) break;
      if (auto* w = dynamic_cast<Window*>(target); w && w->Closed()) break;
      Runtime::Get().Deliver(*target, "timer");
    }
  }
  ticking_ = false;
}

void Timers::Reset() { entries_.clear(); }

RT_DEFINE_NAMED_CLASS(Timing, "timing", "nonvisualobject") {
  c.Function("start", &Timing::Start)
      .Function("stop", &Timing::Stop)
      .Property("interval", &Timing::Interval)
      .Property("running", &Timing::Running)
      .Event("timer", &Timing::timer);
}

Integer Timing::Start(Double interval) {
  // Null is tested before value() is read; the negated comparison also refuses NaN.
  if (interval.IsNull() || !(interval.value() > 0)) return Integer(-1);
  Timers::Get().Start(*this, interval.value());
  return Integer(1);
}

Integer Timing::Stop() {
  if (!Timers::Get().Running(*this)) return Integer(-1);
  Timers::Get().Stop(*this);
  return Integer(1);
}

Double Timing::Interval() const { return Double(Timers::Get().Interval(*this)); }
Boolean Timing::Running() const { return Boolean(Timers::Get().Running(*this)); }

}  // namespace rt::ui
