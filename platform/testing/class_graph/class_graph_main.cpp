// Loads the libraries named on the command line in that order and prints
// every class: its ancestor chain (class@library) and the events, functions
// and properties reachable on it by name, each with the library that
// provides it. After each load it walks every chain, so that ancestors looked up
// early must be looked up again. Tests compare the output of several load
// orders.
#include <cstdio>
#include <map>
#include <string>

#include "core/runtime.h"

namespace {

void WalkEveryChain(const rt::Runtime& runtime) {
  for (const rt::ClassInfo* c : runtime.Classes()) {
    for (const rt::ClassInfo* a = c; a; a = a->ancestor()) {
    }
  }
}

std::string Signature(const rt::Member& m) {
  if (m.variadic) return m.name + "(...)";
  std::string out = m.name + "(";
  for (size_t i = 0; i < m.params.size(); ++i) {
    out += (i ? "," : "") + std::string(rt::TypeName(m.params[i].type)) + (m.params[i].by_ref ? "&" : "");
  }
  return out + ")";
}

void Print(const rt::ClassInfo& cls) {
  std::printf("%s:", cls.name().c_str());
  // The most derived provider of each name and signature.
  std::map<std::string, std::string> events, functions, properties;
  for (const rt::ClassInfo* c = &cls; c; c = c->ancestor()) {
    std::printf(" %s@%s", c->name().c_str(), c->library().c_str());
    for (const rt::Member& m : c->events()) events.emplace(m.name, c->library());
    for (const rt::Member& m : c->functions()) functions.emplace(Signature(m), c->library());
    for (const rt::Property& p : c->properties()) properties.emplace(p.name, c->library());
  }
  std::printf("\n  events:");
  for (const auto& [name, library] : events) std::printf(" %s@%s", name.c_str(), library.c_str());
  std::printf("\n  functions:");
  for (const auto& [name, library] : functions) std::printf(" %s@%s", name.c_str(), library.c_str());
  std::printf("\n  properties:");
  for (const auto& [name, library] : properties) std::printf(" %s@%s", name.c_str(), library.c_str());
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  rt::Runtime& runtime = rt::Runtime::Get();
  for (int i = 1; i < argc; ++i) {
    if (runtime.LoadLibrary(argv[i]) != 1) {
      std::fprintf(stderr, "%s\n", runtime.LastLoadError().c_str());
      return 1;
    }
    WalkEveryChain(runtime);
  }
  for (const rt::ClassInfo* c : runtime.Classes()) Print(*c);
  return 0;
}
