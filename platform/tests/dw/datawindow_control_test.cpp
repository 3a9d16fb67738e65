/*
 * Checks that the vertical scroll bar and live scrolling are off on a new DataWindow, and that
 * switching them on by name shows in GetProperty and in the members alike.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::Boolean;

class DataWindowControl : public rt::testing::RuntimeTest {};

TEST_F(DataWindowControl, ScrollSettingsAreOffUntilSetAndReachableByName) {
  rt::dw::DataWindow dw;
  for (const char* name : {"vscrollbar", "LiveScroll"}) {
    EXPECT_FALSE(dw.GetProperty(name).as<Boolean>().value()) << name;
    dw.SetProperty(name, Any(Boolean(true)));
    EXPECT_TRUE(dw.GetProperty(name).as<Boolean>().value()) << name;
  }
  EXPECT_TRUE(static_cast<bool>(dw.VScrollBar));
  EXPECT_TRUE(static_cast<bool>(dw.LiveScroll));
}

}  // namespace
