/*
 * Checks that both scroll bars and live scrolling start off, and that a value set by name, even
 * one written in lower case, reaches GetProperty and the matching member of the DataWindow.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "testing/runtime_fixture.h"

namespace rt::dw {
namespace {

class DataWindowControl : public rt::testing::RuntimeTest {};

TEST_F(DataWindowControl, ScrollPropertiesAreOffAndReachableByName) {
  DataWindow dw;
  for (const char* name : {"HScrollBar", "vscrollbar", "LiveScroll"}) {
    EXPECT_FALSE(dw.GetProperty(name).as<Boolean>().value()) << name;
    dw.SetProperty(name, Boolean(true));
    EXPECT_TRUE(dw.GetProperty(name).as<Boolean>().value()) << name;
  }
  EXPECT_TRUE(dw.HScrollBar.value());
  EXPECT_TRUE(dw.VScrollBar.value());
  EXPECT_TRUE(dw.LiveScroll.value());
}

}  // namespace
}  // namespace rt::dw
