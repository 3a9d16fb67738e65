#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::ClassList;
using rt::Long;
using rt::PowerObject;
using rt::ScriptClassBuilder;
using rt::String;

// Registrations stay for the whole process, so each test names its own
// classes and keeps the lists it registers.
class ClassRegistry : public rt::testing::RuntimeTest {};

ClassList& KeptList() {
  static std::deque<ClassList> lists;
  return lists.emplace_back();
}

rt::Script Answer(const char* what) {
  return [what](PowerObject&, std::vector<Any>&) { return Any(String(what)); };
}

TEST_F(ClassRegistry, ASecondClassUnderANameIsRefusedWithBothModulesNamed) {
  ClassList& first = KeptList();
  first.AddDescendant("reg_clash", "nonvisualobject",
                      [](ScriptClassBuilder& c) { c.Function("of_who", Answer("first")); });
  ClassList second;
  second.AddDescendant("reg_clash_companion", "nonvisualobject");
  second.AddDescendant("REG_CLASH", "nonvisualobject",
                       [](ScriptClassBuilder& c) { c.Function("of_who", Answer("second")); });
  ASSERT_EQ(runtime().Register(first, "module_one"), 1);
  EXPECT_EQ(runtime().Register(first, "module_one"), 1);  // the same classes again: nothing new

  EXPECT_EQ(runtime().Register(second, "module_two"), -1);
  for (const char* part : {"reg_clash", "module_one", "module_two"}) {
    EXPECT_NE(runtime().LastLoadError().find(part), std::string::npos) << runtime().LastLoadError();
  }
  EXPECT_EQ(runtime().FindClass("reg_clash")->library(), "module_one");
  EXPECT_EQ(runtime().FindClass("reg_clash_companion"), nullptr);  // nothing of the refused list
  EXPECT_EQ(runtime().Create("reg_clash")->Call("of_who").as<String>().str(), "first");

  ClassList twice;
  twice.AddDescendant("reg_twice", "nonvisualobject");
  twice.AddDescendant("reg_twice", "nonvisualobject");
  EXPECT_EQ(runtime().Register(twice, "module_three"), -1);
  EXPECT_EQ(runtime().FindClass("reg_twice"), nullptr);
}

// The original, its replacement and a descendant of the name, registered in
// every order: the descendant sees the replacement, the replacement the
// original, and objects run members of all three.
TEST_F(ClassRegistry, AReplacementTakesEffectForDescendantsWhateverTheOrder) {
  const std::array<std::array<int, 3>, 6> orders = {{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
  for (size_t n = 0; n < orders.size(); ++n) {
    const std::string base = "reg_base_" + std::to_string(n);
    const std::string child = "reg_child_" + std::to_string(n);
    std::array<ClassList*, 3> lists = {&KeptList(), &KeptList(), &KeptList()};
    lists[0]->AddDescendant(base, "nonvisualobject", [](ScriptClassBuilder& c) {
      c.OverrideEvent("ue_original", Answer("original")).Function("of_kind", Answer("original"));
    });
    lists[1]->AddReplacement(base, [](ScriptClassBuilder& c) {
      c.OverrideEvent("ue_replaced", Answer("replacement")).Function("of_kind", Answer("replacement"));
    });
    lists[2]->AddDescendant(child, base, [](ScriptClassBuilder& c) { c.OverrideEvent("ue_child", Answer("child")); });
    const char* modules[] = {"original", "replacement", "descendant"};
    for (int which : orders[n]) {
      ASSERT_EQ(runtime().Register(*lists[which], modules[which]), 1) << runtime().LastLoadError();
      const rt::ClassInfo* c = runtime().FindClass(child);
      if (c) c->IsA("powerobject");  // resolves (and caches) the chain as it stands
    }
    SCOPED_TRACE(n);
    const rt::ClassInfo* c = runtime().FindClass(child);
    ASSERT_NE(c, nullptr);
    std::vector<std::string> chain;
    for (const rt::ClassInfo* a = c; a; a = a->ancestor()) chain.push_back(a->name() + "@" + a->library());
    EXPECT_EQ(chain, (std::vector<std::string>{child + "@descendant", base + "@replacement", base + "@original",
                                               "nonvisualobject@runtime", "powerobject@runtime"}));
    EXPECT_EQ(runtime().FindClass(base)->library(), "replacement");
    EXPECT_TRUE(runtime().FindClass(base)->replaces());

    rt::Ref<PowerObject> object = runtime().Create(child);
    for (const char* event : {"ue_original", "ue_replaced", "ue_child"}) {
      EXPECT_TRUE(object->TriggerEvent(event).ran) << event;
    }
    EXPECT_EQ(object->Call("of_kind").as<String>().str(), "replacement");
  }
}

TEST_F(ClassRegistry, AReplacementWithNothingToReplaceIsARoot) {
  ClassList& alone = KeptList();
  alone.AddReplacement("reg_alone");
  ASSERT_EQ(runtime().Register(alone, "module_alone"), 1);
  EXPECT_EQ(runtime().FindClass("reg_alone")->ancestor(), nullptr);
}

// Arguments of the declared types, as a caller by name passes them: a
// fresh value of the type, or unset where the parameter takes no such value
// (a record, whose class the type does not say, refuses a null object).
std::vector<Any> ArgumentsFor(const rt::Member& m) {
  std::vector<Any> args;
  for (const rt::ParamInfo& p : m.params) {
    Any fresh = p.type == rt::Type::kUnset ? Any() : Any::DefaultOf(p.type);
    args.push_back(p.score(fresh) == rt::kNoFit ? Any() : fresh);
  }
  return args;
}

bool SameTypes(const rt::Member& a, const rt::Member& b) {
  if (a.params.size() != b.params.size()) return false;
  for (size_t i = 0; i < a.params.size(); ++i) {
    if (a.params[i].type != b.params[i].type) return false;
  }
  return true;
}

// Every function and event a class of the libraries declares is found by
// name on that class with its declared argument list: no overload hides
// another, no event is declared twice. Object parameters of different
// classes cannot be told apart by type alone, so such a function only has
// to find one of its own class's overloads of the same types.
TEST_F(ClassRegistry, EveryDeclaredMemberIsReachableByNameWithItsDeclaredArguments) {
  rt::testing::LoadAllLibraries();
  size_t checked = 0;
  for (const rt::ClassInfo* c : runtime().Classes()) {
    SCOPED_TRACE(c->name() + "@" + c->library());
    for (const rt::Member& m : c->functions()) {
      std::vector<const rt::Member*> found = c->FindFunctions(m.name);
      if (m.variadic) {
        EXPECT_NE(std::find(found.begin(), found.end(), &m), found.end()) << m.name;
        continue;
      }
      const rt::Member* best = rt::BestFit(found, ArgumentsFor(m));
      ASSERT_NE(best, nullptr) << m.name;
      bool twin = false;  // another overload of the same types in this class
      for (const rt::Member& other : c->functions())
        twin |= &other != &m && other.name == m.name && SameTypes(other, m);
      if (twin) {
        EXPECT_TRUE(SameTypes(*best, m)) << m.name;
      } else {
        EXPECT_EQ(best, &m) << m.name << " with " << m.params.size() << " argument(s)";
      }
      ++checked;
    }
    for (const rt::Member& e : c->events()) {
      EXPECT_EQ(c->FindEvent(e.name), &e) << e.name;
      ++checked;
    }
  }
  EXPECT_GT(checked, 500u);
}

// Each order runs in its own process (a library loads once per process).
std::string ClassGraph(const std::string& libraries) {
  std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rt_class_graph";
  std::string out;
  FILE* pipe = popen((tool.string() + " " + libraries).c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  EXPECT_EQ(pclose(pipe), 0) << libraries;
  return out;
}

TEST(LibraryLoadOrder, EveryOrderGivesTheSameClassesAncestorsAndEvents) {
  const std::string first = ClassGraph("dataserv toolbar gridkit ctlkit smsdesk");
  EXPECT_NE(first.find("n_cst_dwsrv_rowselection: n_cst_dwsrv_rowselection@ctlkit "
                       "pfc_n_cst_dwsrv_rowselection@dataserv pfc_n_cst_dwsrv_rowselection@runtime "
                       "n_cst_dwsrv@runtime"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("pfc_rbuttondown@dataserv"), std::string::npos);
  for (const char* order : {"ctlkit smsdesk gridkit toolbar dataserv", "smsdesk ctlkit dataserv gridkit toolbar",
                            "gridkit ctlkit toolbar smsdesk dataserv"}) {
    EXPECT_EQ(ClassGraph(order), first) << order;
  }
}

}  // namespace
