/*
 * Builds a small menu tree and has the toolbar mirror it as buttons. Reading the menu collects the
 * pictured entries, sorts them by their toolbar order and binds each plain command to a button,
 * while an entry with sub-items becomes a drop-down button. Afterwards a click on the button or a
 * change of its enabled state acts on the bound menu item. The second test covers the menus that
 * are refused and the codes they answer.
 */
#include <string>
#include <vector>

#include "qrn_nvo_toolbar_menu.h"
#include "toolbar_fixture.h"
#include "ui/input.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;
using MenuRef = rt::Ref<rt::ui::Menu>;

// One list is shared by all entries and lives as long as the process, so a test has to clear it
// before it counts clicks.
std::vector<std::string>& Clicks() {
  static std::vector<std::string> clicks;
  return clicks;
}

class m_t_entry : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_t_entry)

 public:
  Long clicked() override {
    // The caption identifies the entry that ran, so the captions in the menu have to differ.
    Clicks().push_back(ToolbarItemText.str());
    return Long(0);
  }
  // Fills in the toolbar side of an entry, with the tip derived from the caption. The file, edit
  // and line entries never get this call, so they have no picture and no button.
  m_t_entry& Toolbar(const char* picture, const char* caption, int order, int space = 0) {
    ToolbarItemName = picture;
    ToolbarItemText = caption;
    ToolbarItemTip = std::string(caption) + " tip";
    ToolbarItemOrder = static_cast<int16_t>(order);
    ToolbarItemSpace = static_cast<int16_t>(space);
    return *this;
  }
};
RT_DEFINE_CLASS(m_t_entry, "menu") {}

// File: A (new.bmp, order 2), a separator line, B (image 1, order 1,
// space before). Edit: C (image 2, order 1), and a drop-down D with a
// picture whose sub-item E has one too.
class m_t_bar : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_t_bar)

 public:
  m_t_bar() {
    a.Toolbar("new.bmp", "甲", 2);
    b.Toolbar("1", "乙", 1, 1);
    c.Toolbar("2", "丙", 1);
    d.Toolbar("3", "丁", 5);
    e.Toolbar("4", "戊", 0);
  }
  // The references are initialised from top to bottom, and each sub-item is added through a
  // reference declared above it. Moving a declaration above its parent's would use an unset
  // reference.
  m_t_entry& file = AddItem<m_t_entry>("m_file", "文件");
  m_t_entry& a = file.AddItem<m_t_entry>("m_a", "A 菜单");
  m_t_entry& line = file.AddItem<m_t_entry>("m_line", "-");
  m_t_entry& b = file.AddItem<m_t_entry>("m_b", "B 菜单");
  m_t_entry& edit = AddItem<m_t_entry>("m_edit", "编辑");
  m_t_entry& c = edit.AddItem<m_t_entry>("m_c", "C 菜单");
  m_t_entry& d = edit.AddItem<m_t_entry>("m_d", "D 菜单");
  m_t_entry& e = d.AddItem<m_t_entry>("m_e", "E 菜单");
};
RT_DEFINE_CLASS(m_t_bar, "menu") {}

class ToolbarReadMenu : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    tb->hl_textmode = 1;
    // The menu is created by its registered class name, so m_t_bar needs its RT_DEFINE_CLASS
    // entry.
    bar = MenuRef::FromLife(runtime().Create("m_t_bar").life());
    strip = WriteBmp("strip.bmp", 64, 16, [](int, int) { return Rgb(255, 0, 255); });
    Icon("new.bmp");
    // The strip must be loaded before the menu is read, because the entries name their pictures by
    // number.
    ASSERT_EQ(tb->of_loadimagelist(strip, 4).value(), 0);
  }
  rt::Ref<qrn_vo_toolbar> tb;
  MenuRef bar;
  std::string strip;
};

TEST_F(ToolbarReadMenu, MirrorsPicturedItemsInToolbarOrder) {
  // Pictures are found beside the working folder's files.
  m_t_bar& m = dynamic_cast<m_t_bar&>(*bar);
  m.a.ToolbarItemName = (folder_ / "new.bmp").string();
  // Four buttons and one separator make 5 items.
  EXPECT_EQ(tb->of_readmenu(bar).value(), 5);
  struct Want {
    std::string text;  // "" for a separator
    bool dropdown;
    rt::ui::Menu* bound;
  };
  const std::vector<Want> want = {
      {"", false, nullptr}, {"乙", false, &m.b}, {"丙", false, &m.c}, {"甲", false, &m.a}, {"丁", true, nullptr}};
  for (size_t i = 0; i < want.size(); ++i) {
    auto item = tb->h_button[static_cast<int64_t>(i + 1)];
    SCOPED_TRACE(i + 1);
    if (want[i].text.empty()) {
      EXPECT_FALSE(item->of_isbutton().value());
      continue;
    }
    auto button = rt::Ref<qrn_nvo_toolbar_button>::FromLife(item.life());
    EXPECT_EQ(button->hs_text.str(), want[i].text);
    EXPECT_EQ(button->hs_tips.str(), want[i].text + " tip");
    // The drop-down button has no bound command. Its menu is held in hm_dropdown instead.
    EXPECT_EQ(button->hm_item.get(), want[i].bound);
    EXPECT_EQ(button->hl_bmp.value() != 0, true);
    auto* drop = dynamic_cast<qrn_nvo_toolbar_menu*>(item.get());
    EXPECT_EQ(drop != nullptr, want[i].dropdown);
    if (drop) {
      EXPECT_EQ(drop->hm_dropdown.get(), &m.d);
    }
  }
  // A click on a mirrored button runs its menu item's clicked event.
  Clicks().clear();
  auto b = ItemAt(*tb, 2);
  const int x = b->hus_r.left.value() + 2, y = b->hus_r.top.value() + 2;
  ASSERT_TRUE(rt::ui::input::MouseMove(*tb, x, y));
  ASSERT_TRUE(rt::ui::input::MouseDown(*tb, x, y));
  ASSERT_TRUE(rt::ui::input::MouseUp(*tb, x, y));
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"乙"}));
  // Enabling through the control reaches the menu item.
  tb->of_setenabled(Long(1), false);
  EXPECT_FALSE(m.b.Enabled.value());
}

TEST_F(ToolbarReadMenu, WhatCannotBeMirrored) {
  m_t_bar& m = dynamic_cast<m_t_bar&>(*bar);
  MenuRef none;
  // Three refusals have codes of their own: -1 for a null reference, -2 for a menu already
  // destroyed and -3 for an entry that yields no button, which also leaves the list empty.
  EXPECT_EQ(tb->of_readmenu(none).value(), -1);
  MenuRef gone = MenuRef::FromLife(runtime().Create("menu").life());
  rt::Array<MenuRef> list;
  rt::runtime().Destroy(gone);
  EXPECT_EQ(tb->of_readmenu(gone).value(), -2);
  EXPECT_EQ(tb->of_getmenuitemlist(rt::RefOf<rt::ui::Menu>(m.line), list).value(), -3);
  EXPECT_EQ(list.UpperBound().value(), 0);
  // A single pictured command gives one bound button.
  MenuRef c = rt::RefOf<rt::ui::Menu>(m.c);
  EXPECT_EQ(tb->of_readmenu(c).value(), 1);
  EXPECT_EQ(ItemAt(*tb, 1)->hm_item.get(), &m.c);
  // The toolbar holds one button, so 0 and 2 are both out of range. A valid index can be bound
  // again to another entry.
  EXPECT_EQ(tb->of_setmenuitem(Long(0), c).value(), -1);
  EXPECT_EQ(tb->of_setmenuitem(Long(2), c).value(), -1);
  EXPECT_EQ(tb->of_setmenuitem(Long(1), rt::RefOf<rt::ui::Menu>(m.a)).value(), 0);
}

}  // namespace
