// The frame, the disabled look and the titles of the button bar: the
// modify texts its functions answer or apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_bar_fixture.h"
#include "dw/paint/cairo_painter.h"
#include "dw/paint/grid_paint.h"
#include "testing/temp_folder.h"
#include "ui/display.h"

namespace ctlkit_test {
namespace {

using rt::String;

// The four lines' create statements around x, y, right, bottom; `raised`
// with the three-blank closing pieces of the raised frame's dark lines.
std::string CreateText(const std::string& band, const int (&top)[4], const int (&bottom)[4], const int (&left)[4],
                       const int (&right)[4], bool raised) {
  // Each coordinate array is x1, y1, x2, y2. The name piece already ends in x1=' and holds its own
  // padding, so the first number follows it directly.
  const auto line = [&](const char* name_piece, const int (&at)[4], const char* color, bool wide) {
    return "create line(band=" + band + name_piece + std::to_string(at[0]) + "' y1='" + std::to_string(at[1]) +
           "' x2='" + std::to_string(at[2]) + "' y2='" + std::to_string(at[3]) +
           "' pen.style='0' pen.width='1' pen.color='" + color +
           (wide ? "'   background.mode='2' background.color='16777215' )"
                 : "'  background.mode='2' background.color='16777215' )");
  };
  // Top and left take one pen colour, bottom and right the other, raised or lowered alike. A
  // lowered frame therefore comes from swapped coordinates, and `raised` changes no more than the
  // blanks before background.mode in the bottom and right pieces.
  return line(" name=border_top    x1='", top, "33554431", false) +
         line(" name=border_bottom x1='", bottom, "276856960", raised) +
         line(" name=border_left   x1='", left, "33554431", false) +
         line(" name=border_right  x1='", right, "276856960", raised);
}

// The lines' coordinates, each attribute reference padded to 16
// characters before the equals sign.
std::string MoveText(const int (&top)[4], const int (&bottom)[4], const int (&left)[4], const int (&right)[4]) {
  std::string out;
  for (auto [name, at] : {std::pair<const char*, const int*>{"border_top", top}, {"border_bottom", bottom},
                          {"border_left", left}, {"border_right", right}}) {
    for (int i = 0; i < 4; ++i) {
      // Index 0 to 3 gives .x1, .y1, .x2, .y2: for i = 3 the odd index picks .y and 3 / 2 + 1
      // gives 2.
      std::string ref = std::string(name) + (i % 2 == 0 ? ".x" : ".y") + std::to_string(i / 2 + 1);
      // border_top.x1 has 13 characters and gets three blanks; border_bottom.x1 has exactly 16 and
      // gets none. A longer reference would be cut here.
      ref.resize(16, ' ');
      // The quote that closes a value is written together with the next reference, which is why
      // the first one gets nothing in front and the return adds the last quote.
      out += (out.empty() ? "" : "' ") + ref + "='" + std::to_string(at[i]);
    }
  }
  return out + "'";
}

// The save button's frame: x 516, y 8, right 676, bottom 152.
constexpr int kSaveTop[4] = {516, 8, 676, 8}, kSaveBottom[4] = {516, 152, 676, 152};
constexpr int kSaveLeft[4] = {516, 8, 516, 152}, kSaveRight[4] = {676, 8, 676, 152};

const std::string kHidden =
    "border_top.x1   ='-1' border_top.y1   ='-1' border_top.x2   ='-1' border_top.y2   ='-1' "
    "border_bottom.x1='-1' border_bottom.y1='-1' border_bottom.x2='-1' border_bottom.y2='-1' "
    "border_left.x1  ='-1' border_left.y1  ='-1' border_left.x2  ='-1' border_left.y2  ='-1' "
    "border_right.x1 ='-1' border_right.y1 ='-1' border_right.x2 ='-1' border_right.y2 ='-1'";

using BarFrame = BarTest;

TEST_F(BarFrame, TheFirstRaisedFrameCreatesTheLinesOnTopAndAnswersTheLook) {
  uo_datawin_button& bar = LooseBar();
  // The answer holds no coordinates because the lines were just created in place. The tag's
  // picture becomes the filename, and the former filename is kept in the tag behind ##, from where
  // hiding can restore it.
  EXPECT_EQ(bar.add_3d_raised_border(String("button_save")).str(),
            " picture_save.tag='##save.bmp' picture_save.filename='save_hot.bmp'text_save.color='8388608' ");
  EXPECT_EQ(bar.current_obj.str(), "button_save");
  EXPECT_FALSE(bar.is_lowered.value());
  // The function sends the create text itself, after asking for the picture, the button's position
  // and whether border_top exists. The look is merely returned, so the caller has to apply it with
  // Modify.
  EXPECT_EQ(rt::testing::TakeSent(bar.engine()),
            (std::vector<std::string>{
                "Describe: picture_save.tag", "Describe: picture_save.filename",
                "Describe: button_save.x button_save.y button_save.width button_save.height button_save.band ",
                "Describe: border_top.name",
                "Modify: " + CreateText("header", kSaveTop, kSaveBottom, kSaveLeft, kSaveRight, true)}));
  // The lines stand where they were created, over every other object.
  const std::string objects = bar.Describe(String("DataWindow.Objects")).str();
  EXPECT_TRUE(objects.ends_with("\tborder_top\tborder_bottom\tborder_left\tborder_right")) << objects;
  EXPECT_EQ(bar.Describe(String("border_right.x1\nborder_right.y1\nborder_right.x2\nborder_right.y2\n"
                                "border_right.pen.color\nborder_top.pen.color\nborder_left.band"))
                .str(),
            "676\n8\n676\n152\n276856960\n33554431\nheader");

  // A button without a hover picture: the look begins with its caption.
  EXPECT_EQ(bar.add_3d_raised_border(String("button_modify")).str(),
            "text_modify.color='8388608'  " +
                MoveText({178, 8, 338, 8}, {178, 152, 338, 152}, {178, 8, 178, 152}, {338, 8, 338, 152}));
  // Once the lines exist nothing is sent: their new coordinates are part of the answer, after the
  // caption colour and two blanks.
  EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});
}

TEST_F(BarFrame, LoweringSwapsTheLinesAndLeavesPictureAndCaption) {
  uo_datawin_button& bar = LooseBar();
  // Applying the look puts ##save.bmp into the tag. That mark is what keeps the later raise from
  // swapping the picture a second time.
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  rt::testing::TakeSent(bar.engine());
  const String lowered = bar.add_3d_lowered_border(String("button_save"));
  // Against the raised frame, border_top goes from y 8 to 152 and border_bottom from 152 to 8,
  // while border_left and border_right trade x 516 and 676. Picture and caption don't appear in
  // the text.
  EXPECT_EQ(lowered.str(), MoveText({516, 152, 676, 152}, {516, 8, 676, 8}, {676, 8, 676, 152}, {516, 8, 516, 152}));
  EXPECT_TRUE(lowered.str().starts_with("border_top.x1   ='"));
  EXPECT_EQ(bar.current_obj.str(), "button_save");
  EXPECT_TRUE(bar.is_lowered.value());
  EXPECT_EQ(bar.Modify(lowered).str(), "");
  EXPECT_EQ(bar.Describe(String("border_top.y1\nborder_bottom.y1\nborder_left.x1\nborder_right.x1")).str(),
            "152\n8\n676\n516");
  // Raised again: the lines go back; the picture was swapped once already.
  EXPECT_EQ(bar.add_3d_raised_border(String("button_save")).str(),
            "text_save.color='8388608'  " + MoveText(kSaveTop, kSaveBottom, kSaveLeft, kSaveRight));
  EXPECT_FALSE(bar.is_lowered.value());
}

TEST_F(BarFrame, LoweringWithoutLinesCreatesThemLoweredAndAnswersNothing) {
  uo_datawin_button& bar = LooseBar();
  // The empty answer is not a refusal: the lines are created at their lowered places by a Modify
  // sent from inside, and lowering has nothing else to change.
  EXPECT_EQ(bar.add_3d_lowered_border(String("button_save")).str(), "");
  EXPECT_TRUE(bar.is_lowered.value());
  EXPECT_EQ(TakeModifies(bar.engine()),
            std::vector<std::string>{CreateText("header", {516, 152, 676, 152}, {516, 8, 676, 8}, {676, 8, 676, 152},
                                                {516, 8, 516, 152}, false)});
  EXPECT_EQ(bar.Describe(String("border_top.pen.color\nborder_bottom.pen.color\nborder_top.y1")).str(),
            "33554431\n276856960\n152");
}

TEST_F(BarFrame, LinesKeepTheirColoursAndAnyBorderTopCountsAsTheLines) {
  uo_datawin_button& bar = LooseBar();
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  // Both colours are changed after the lines were created. The next raise just moves the lines, so
  // the pens keep the colours of their creation.
  bar.disable_color = String("255");
  bar.shade_color = String("65280");
  bar.Modify(String(bar.add_3d_raised_border(String("button_print"))));
  EXPECT_EQ(bar.Describe(String("border_top.pen.color\nborder_bottom.pen.color\nborder_top.x1")).str(),
            "33554431\n276856960\n685");

  // An object of the application's named border_top: no lines are made.
  uo_datawin_button& other = LooseBar();
  // A text object takes the name that the function asks for before it creates lines. Since the
  // name is found, the answer moves lines instead of creating them.
  ASSERT_EQ(other.Modify(String("create text(band=header name=border_top text='x' x='0' y='0' width='10' "
                                "height='10' )"))
                .str(),
            "");
  rt::testing::TakeSent(other.engine());
  EXPECT_EQ(other.add_3d_raised_border(String("button_save")).str(),
            " picture_save.tag='##save.bmp' picture_save.filename='save_hot.bmp'text_save.color='8388608'  " +
                MoveText(kSaveTop, kSaveBottom, kSaveLeft, kSaveRight));
  EXPECT_EQ(TakeModifies(other.engine()), std::vector<std::string>{});
}

TEST_F(BarFrame, PictureTagsSwapOnlyWhenTheyNameAHoverPicture) {
  struct Case {
    const char* tag;  // nullptr: the tag is left as the object has it
    const char* raised_picture;
    const char* hidden_picture;
  };
  // An empty or blank tag, and the answers ? and !, name no picture. The tag ##old.bmp counts as
  // swapped already, so raising leaves it and hiding restores old.bmp, putting the current
  // save.bmp into the tag. The last tag is trimmed, and its quote and tilde are escaped again in
  // the answer.
  const std::vector<Case> cases = {
      {nullptr, " picture_save.tag='##save.bmp' picture_save.filename='save_hot.bmp'",
       " picture_save.tag='save_hot.bmp' picture_save.filename='save.bmp'"},
      {"", "", ""},
      {"  ", "", ""},
      {"?", "", ""},
      {"!", "", ""},
      {"##old.bmp", "", " picture_save.tag='save.bmp' picture_save.filename='old.bmp'"},
      {" it's~.bmp ", " picture_save.tag='##save.bmp' picture_save.filename='it~'s~~.bmp'",
       " picture_save.tag='it~'s~~.bmp' picture_save.filename='save.bmp'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag ? c.tag : "(as made)");
    uo_datawin_button& bar = LooseBar();
    if (c.tag) {
      std::string quoted;
      // Modify reads ~ as its escape character, so it's~ must go in as it~'s~~ for the tag to hold
      // the plain text.
      for (const char* ch = c.tag; *ch; ++ch) quoted += (*ch == '\'' || *ch == '~' ? "~" : "") + std::string(1, *ch);
      ASSERT_EQ(bar.Modify(String("picture_save.tag='" + quoted + "'")).str(), "");
    }
    const std::string raised = bar.add_3d_raised_border(String("button_save")).str();
    EXPECT_EQ(raised, std::string(c.raised_picture) + "text_save.color='8388608' ");
    // The raise text has to be applied first: hiding reads tag and filename from the objects and
    // swaps them back from there.
    ASSERT_EQ(bar.Modify(String(raised)).str(), "");
    EXPECT_EQ(bar.hide_3d_border().str(), std::string(c.hidden_picture) + " text_save.color='0' " + kHidden);
  }
  // No picture object: the describes answer "!" and nothing is swapped.
  uo_datawin_button& bar = LooseBar();
  EXPECT_EQ(bar.add_3d_raised_border(String("button_exit")).str(), "text_exit.color='8388608' ");
  EXPECT_EQ(bar.hide_3d_border().str(), " text_exit.color='0' " + kHidden);
}

TEST_F(BarFrame, HidingWithoutAFramedButtonOrWithoutLines) {
  uo_datawin_button& bar = LooseBar();
  EXPECT_EQ(bar.hide_3d_border().str(), "");
  // With no framed button the function returns before it asks the grid anything; TakeSent would
  // list Describe calls too.
  EXPECT_EQ(rt::testing::TakeSent(bar.engine()), std::vector<std::string>{});
  // The framed state is set by hand while no lines exist. The answer is empty, yet both fields are
  // reset, so a stale name can't outlive a hide.
  bar.current_obj = String("button_save");
  bar.is_lowered = true;
  EXPECT_EQ(bar.hide_3d_border().str(), "");
  EXPECT_EQ(bar.current_obj.str(), "");
  EXPECT_FALSE(bar.is_lowered.value());
  EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});
  // With lines, the hide text moves them away; they are never destroyed.
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  ASSERT_EQ(bar.Modify(bar.hide_3d_border()).str(), "");
  EXPECT_EQ(bar.Describe(String("border_top.x1\nborder_right.y2\nbutton_save.x")).str(), "-1\n-1\n516");
}

// One pixel in layout units, as the platform converts it.
int PixelX() { return rt::ui::PixelsToUnits(rt::Integer(1), rt::ui::ConvertType::kXPixelsToUnits).value(); }
int PixelY() { return rt::ui::PixelsToUnits(rt::Integer(1), rt::ui::ConvertType::kYPixelsToUnits).value(); }

// The disabled look has three parts in one text: the tag that marks the button, a new colour for
// its caption, and a second text object, named like the caption with _tmp added, that repeats the
// caption at x and y. The leading blank lets the text follow a hide text directly.
std::string ProtectText(const std::string& word, const std::string& band, const std::string& alignment,
                        const std::string& text, const std::string& height, const std::string& width, int x, int y) {
  return " button_" + word + ".tag='disabled' text_" + word + ".color='33554431' create text( name=text_" + word +
         "_tmp band=" + band + " alignment='" + alignment + "' text='" + text +
         "' font.face='宋体' font.height='-9' font.weight='400' font.family='2' font.pitch='2' font.charset='134' "
         "height='" +
         height + "' width='" + width + "' x='" + std::to_string(x) + "' y='" + std::to_string(y) +
         "' border='0' color='276856960' background.mode='1' background.color='0' )";
}

TEST_F(BarFrame, ProtectingGivesTheDisabledLookAndFreeingTakesItAway) {
  uo_datawin_button& bar = LooseBar();
  // Surrounding blanks and letter case don't matter here: the name is brought to button_save, and
  // save becomes the word in text_save and text_save_tmp.
  bar.set_protect(String(" BUTTON_Save "), true);
  EXPECT_EQ(TakeModifies(bar.engine()),
            std::vector<std::string>{ProtectText("save", "header", "2", "保存", "48", "152", 520 - PixelX(),
                                                 96 - PixelY())});
  EXPECT_EQ(bar.Describe(String("button_save.tag\ntext_save.color\ntext_save_tmp.text\ntext_save_tmp.color")).str(),
            "disabled\n33554431\n保存\n276856960");
  // Already protected: nothing is sent.
  bar.set_protect(String("button_save"), true);
  EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});

  bar.set_protect(String("Button_save"), false);
  // Freeing undoes the three parts in the same order: it empties the tag, sets the caption back to
  // colour 0 and destroys the copy, which then answers ! when described.
  EXPECT_EQ(TakeModifies(bar.engine()),
            std::vector<std::string>{" button_save.tag='' text_save.color='0' destroy text_save_tmp"});
  EXPECT_EQ(bar.Describe(String("button_save.tag\ntext_save.color\ntext_save_tmp.text")).str(), "\n0\n!");
  bar.set_protect(String("button_save"), false);
  EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});
}

TEST_F(BarFrame, OnlyButtonObjectsCanBeProtected) {
  uo_datawin_button& bar = LooseBar();
  for (const char* name : {"text_save", "save", "picture_save", "", "button", " _save"}) {
    bar.set_protect(String(name), true);
    // TakeSent must be empty, not just free of Modify texts: a name without button_ and a word
    // after it is turned away before the grid is asked.
    EXPECT_EQ(rt::testing::TakeSent(bar.engine()), std::vector<std::string>{}) << name;
  }
  bar.set_protect(String::Null(), true);
  EXPECT_EQ(rt::testing::TakeSent(bar.engine()), std::vector<std::string>{});
}

TEST_F(BarFrame, NamesNoObjectCanHaveNameNoButton) {
  uo_datawin_button& bar = LooseBar();
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  TakeModifies(bar.engine());
  // Each name carries a character that an object name can't hold, such as a blank, quote, tilde or
  // bracket. Spliced into a Modify text, the first one would set the visible attribute of
  // button_save along the way.
  for (const char* name : {"button_save.visible='0' button_print", "button_save text_save.visible='0'",
                           "button_save~", "button_(", "button_save'", "button_a\tb"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(bar.add_3d_raised_border(String(name)).str(), "");
    EXPECT_EQ(bar.add_3d_lowered_border(String(name)).str(), "");
    EXPECT_EQ(bar.current_obj.str(), "button_save");
    bar.set_protect(String(name), true);
    EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});
  }
  // Set by name to such a text, the framed button is simply forgotten.
  bar.current_obj = String("button_save.x='0' border_top");
  bar.is_lowered = true;
  EXPECT_EQ(bar.hide_3d_border().str(), "");
  EXPECT_EQ(bar.current_obj.str(), "");
  EXPECT_FALSE(bar.is_lowered.value());
  EXPECT_EQ(bar.Describe(String("button_save.visible\ntext_save.visible\nbutton_save.x")).str(), "1\n1\n516");
}

TEST_F(BarFrame, ProtectingTheFramedButtonHidesTheFrameInTheSameModify) {
  uo_datawin_button& bar = LooseBar();
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  TakeModifies(bar.engine());
  bar.set_protect(String("button_save"), true);
  // The order inside the one text matters. Hiding sets text_save.color to 0 and protecting then
  // sets 33554431; the other way round the disabled caption would end in the normal colour.
  EXPECT_EQ(TakeModifies(bar.engine()),
            std::vector<std::string>{" picture_save.tag='save_hot.bmp' picture_save.filename='save.bmp' "
                                     "text_save.color='0' " +
                                     kHidden +
                                     ProtectText("save", "header", "2", "保存", "48", "152", 520 - PixelX(),
                                                 96 - PixelY())});
  EXPECT_EQ(bar.current_obj.str(), "");
  EXPECT_EQ(bar.Describe(String("border_top.x1\ntext_save.color\nbutton_save.tag")).str(), "-1\n33554431\ndisabled");
}

TEST_F(BarFrame, InPixelsTheShadowLiesOnePixelUpAndLeft) {
  uo_datawin_button& bar = LooseBar("d_buttonbar_nav");
  bar.set_protect(String("button_next"), true);
  // This bar's layout counts in pixels, so the offset is exactly 1: the caption at 136, 26 gives a
  // copy at 135, 25.
  EXPECT_EQ(TakeModifies(bar.engine()),
            std::vector<std::string>{ProtectText("next", "header", "2", "下条", "14", "52", 135, 25)});
  EXPECT_EQ(bar.Describe(String("text_next_tmp.x\ntext_next_tmp.y")).str(), "135\n25");
}

TEST_F(BarFrame, CaptionTextsAreCopiedIntoTheShadowAsTheyStand) {
  uo_datawin_button& bar = LooseBar("d_buttonbar_nav");
  const std::string hostile = "it's ~t' ) destroy text_ok (";
  // Describe answers the caption without its escapes, so the function has to escape it again for
  // the copy. Otherwise a quote inside the caption would end the text early and the rest, with its
  // destroy, would be read as Modify commands.
  ASSERT_EQ(bar.Modify(String("text_ok.text='it~'s ~~t~' ) destroy text_ok ('")).str(), "");
  ASSERT_EQ(bar.Describe(String("text_ok.text")).str(), hostile);
  TakeModifies(bar.engine());
  bar.set_protect(String("button_ok"), true);
  EXPECT_EQ(TakeModifies(bar.engine()),
            std::vector<std::string>{
                ProtectText("ok", "header", "2", "it~'s ~~t~' ) destroy text_ok (", "14", "52", 327, 25)});
  EXPECT_EQ(bar.Describe(String("text_ok_tmp.text\ntext_ok.text")).str(), hostile + "\n" + hostile);
}

TEST_F(BarFrame, TitlesGoIntoBothTitleObjectsUnlessBlank) {
  struct Case {
    String title;
    std::vector<std::string> sent;
    const char* shown;
  };
  // Blank titles send nothing, but blanks around a real title are kept. Each title goes out in two
  // Modify calls, one per title object, with quotes and tildes escaped.
  const std::vector<Case> cases = {
      {String::Null(), {}, ""},
      {String(""), {}, ""},
      {String("   "), {}, ""},
      {String(" 销售 单 "), {"title_a1.text = ' 销售 单 '", "title_a2.text = ' 销售 单 '"}, " 销售 单 "},
      {String("O'Brien ~ x' title_a1.visible='0"),
       {"title_a1.text = 'O~'Brien ~~ x~' title_a1.visible=~'0'",
        "title_a2.text = 'O~'Brien ~~ x~' title_a1.visible=~'0'"},
       "O'Brien ~ x' title_a1.visible='0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.IsNull() ? "(null)" : c.title.str());
    uo_datawin_button& bar = LooseBar();
    bar.uf_title(c.title);
    EXPECT_EQ(TakeModifies(bar.engine()), c.sent);
    // The visible flag stays 1: the last title's quoted part ended up as text and set no
    // attribute.
    EXPECT_EQ(bar.Describe(String("title_a1.text\ntitle_a2.text\ntitle_a1.visible")).str(),
              std::string(c.shown) + "\n" + c.shown + "\n1");
  }
}

// What the bar shows, pixel by pixel.
rt::dw::paint::Picture Shown(uo_datawin_button& bar) {
  rt::dw::paint::ImagePainter painter;
  rt::dw::paint::PaintVisible(bar.engine(), painter);
  return painter.Pixels();
}

// Counts differing pixels in the box from x0, y0 up to but excluding x1, y1, clipped to both
// pictures. Each picture is indexed by its own width, so sizes may differ.
int Differing(const rt::dw::paint::Picture& a, const rt::dw::paint::Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1 && y < a.height && y < b.height; ++y) {
    for (int x = x0; x < x1 && x < a.width && x < b.width; ++x) {
      n += a.pixels[y * a.width + x] != b.pixels[y * b.width + x];
    }
  }
  return n;
}

TEST_F(BarFrame, TheBarIsDrawnWithItsFrameDisabledLookAndTitle) {
  uo_datawin_button& bar = LooseBar();
  bar.Width = rt::Integer(1700);
  bar.Height = rt::Integer(170);
  const rt::dw::paint::Picture plain = Shown(bar);
  bar.set_protect(String("button_headinsert"), true);
  bar.uf_title(String("车辆销售单"));
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  const rt::dw::paint::Picture shown = Shown(bar);
  ASSERT_EQ(shown.width, plain.width);
  // Pixels: the save button spans x 113 to 148, y 2 to 38.
  EXPECT_GT(Differing(plain, shown, 110, 0, 150, 4), 20);   // its top edge
  EXPECT_GT(Differing(plain, shown, 110, 24, 150, 36), 10);  // its caption's colour
  EXPECT_GT(Differing(plain, shown, 230, 10, 360, 30), 50);  // the title
  EXPECT_GT(Differing(plain, shown, 0, 24, 37, 36), 10);     // the disabled caption's shadow
  rt::testing::TempFolder folder("bar");
  ASSERT_TRUE(rt::dw::paint::WritePng(bar.engine(), folder / "bar.png"));
  EXPECT_GT(folder.Read("bar.png").size(), 100u);
}

}  // namespace
}  // namespace ctlkit_test
