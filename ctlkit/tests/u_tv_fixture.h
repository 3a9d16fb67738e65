// The tree view on a window for its tests: a descendant whose hooks note
// their calls in the journal and answer what the test sets, a way to build
// a tree from an outline, and calls by name.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/journal.h"
#include "testing/runtime_fixture.h"
#include "u_tv.h"
#include "ui/desktop.h"
#include "ui/window.h"

namespace tv_test {

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::testing::Journal;
using rt::testing::Note;

// Hooks that note themselves; rows come from `rows`, answers from `fail`
// and `populate_answer`.
class t_tv : public u_tv {
  RT_DECLARE_CLASS(t_tv)

 public:
  Integer uf_getdatarow(Long al_handle, Store& ads_obj, Long& al_row) override {
    Note("getdatarow " + std::to_string(al_handle.value()));
    if (fail.count("getdatarow " + std::to_string(al_handle.value()))) return Integer(-1);
    auto it = rows.find(al_handle.value());
    if (it != rows.end()) {
      ads_obj = it->second.first;
      al_row = Long(it->second.second);
    }
    return Integer(1);
  }
  Integer uf_populatelevel(Integer ai_level, Long al_parent) override {
    Note("populatelevel " + std::to_string(ai_level.value()) + " " + std::to_string(al_parent.value()));
    return populate_answer;
  }
  Boolean ue_searchcompare(Long al_handle, String as_attribute, Any aa_target, Boolean ab_respectcase,
                           Boolean ab_fullcompare) override {
    Note("compare " + std::to_string(al_handle.value()));
    return u_tv::ue_searchcompare(al_handle, as_attribute, aa_target, ab_respectcase, ab_fullcompare);
  }
  Integer uf_refreshitem(Long al_handle) override {
    Note("refreshitem " + std::to_string(al_handle.value()));
    return fail.count("refreshitem " + std::to_string(al_handle.value())) ? Integer(-1) : Integer(1);
  }
  using u_tv::uf_refreshitem;
  Store& buffer() { return ids_buffer; }

  std::map<int32_t, std::pair<Store, int32_t>> rows;
  std::set<std::string> fail;
  Integer populate_answer = Integer(1);
};

class w_t_tv : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_tv)

 public:
  t_tv& tv_1 = AddControl<t_tv>("tv_1");
};

// One item of an outline: its depth (1 for a root item), label and data.
struct Node {
  int level;
  const char* label;
  Any data = Any();
};

class TreeTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    rt::testing::LoadAllLibraries();
    ASSERT_EQ(rt::ui::Open(win).value(), 1);
    Journal().clear();
  }
  t_tv& tv() { return win->tv_1; }

  // Items in outline order, each under the last item one level up; the
  // handles in the same order. Every item offers children unless it is a
  // leaf of the outline.
  std::vector<Long> Build(const std::vector<Node>& outline) {
    std::vector<Long> handles;
    std::vector<Long> parents{Long(0)};
    for (size_t i = 0; i < outline.size(); ++i) {
      const Node& n = outline[i];
      parents.resize(static_cast<size_t>(n.level));
      rt::ui::TreeViewItem item;
      item.Label = String(n.label);
      item.Data = n.data;
      item.Children = i + 1 < outline.size() && outline[i + 1].level > n.level;
      const Long h = tv().InsertItemLast(parents.back(), item);
      handles.push_back(h);
      parents.push_back(h);
    }
    return handles;
  }
  // A call by name, as the application makes it.
  // By-reference arguments come back in `args`.
  Any Call(const char* function, std::vector<Any>& args) { return tv().Call(function, args); }
  Long CallLong(const char* function, std::vector<Any> args) { return Call(function, args).as<Long>(); }
  Integer CallInt(const char* function, std::vector<Any> args) { return Call(function, args).as<Integer>(); }
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    CollectLabels(Long(0), out);
    return out;
  }

  rt::Ref<w_t_tv> win;

 private:
  void CollectLabels(Long parent, std::vector<std::string>& out) const {
    t_tv& t = win->tv_1;
    for (Long h = t.FindItem(rt::ui::TreeNavigation::kChild, parent); h >= Long(1);
         h = t.FindItem(rt::ui::TreeNavigation::kNext, h)) {
      out.push_back(t.Label(h).str());
      CollectLabels(h, out);
    }
  }
};

}  // namespace tv_test
