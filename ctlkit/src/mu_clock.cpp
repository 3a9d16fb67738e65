/*
 * A small menu whose one command calls of_setnow by name on the object in luo_dtpicker, which
 * therefore has to be set before the click.
 */
#include "mu_clock.h"

#include "core/library.h"
#include "core/runtime.h"

RT_GLOBAL_VARIABLE("mu_clock", rt::Type::kObject)

RT_DEFINE_CLASS(mu_clock_m_gotonow, "menu") {}

RT_DEFINE_CLASS(mu_clock_m_gomenu, "menu") { c.Property("m_gotonow", &mu_clock_m_gomenu::m_gotonow); }

RT_DEFINE_CLASS(mu_clock, "menu") { c.Property("m_gomenu", &mu_clock::m_gomenu); }

namespace {

rt::ui::GraphicObject& ParentOf(const rt::ui::GraphicObject& item) {
  rt::ui::GraphicObject* parent = item.Parent();
  if (!parent) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "no parent");
  return *parent;
}

}  // namespace

rt::Long mu_clock_m_gotonow::clicked() {
  // Two steps up: m_gotonow sits in m_gomenu, which sits in mu_clock; another level between them
  // would break this lookup.
  auto& menu = rt::SelfAs<mu_clock>(ParentOf(ParentOf(*this)));
  menu.luo_dtpicker->Call("of_setnow");
  return rt::Long(0);
}

mu_clock_m_gomenu::mu_clock_m_gomenu() {
  m_gotonow = rt::RefOf(AddItem<mu_clock_m_gotonow>("m_gotonow", "转到现在(&N)"));
}

mu_clock::mu_clock() {
  // Each new menu replaces the global reference, so the global names the one built last.
  rt::Runtime::Get().SetGlobal("mu_clock", rt::Any(rt::RefOf(*this)));
  Text = "mu_clock";
  m_gomenu = rt::RefOf(AddItem<mu_clock_m_gomenu>("m_gomenu", "gomenu"));
}
