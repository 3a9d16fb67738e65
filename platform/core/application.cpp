/*
 * Answers the current application object from one shared weak reference that SetApplication
 * overwrites, falling back to a default object, built on first need, whenever that reference is
 * null or its object has died.
 */
#include "core/application.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_NAMED_CLASS(Application, "application", "powerobject") {}

namespace {

Ref<Application>& Running() {
  static Ref<Application> running;
  return running;
}

Application& DefaultApplication() {
  static Application* app = new Application();  // lives as long as the process
  return *app;
}

}  // namespace

Ref<Application> GetApplication() {
  if (Running().IsValid()) return Running();
  return RefOf(DefaultApplication());
}

void SetApplication(Ref<Application> app) { Running() = app; }

}  // namespace rt

RT_GLOBAL_FUNCTION("getapplication", rt::GetApplication)
