#include "w_sms_main_new.h"

#include <gtest/gtest.h>

#include <string>

#include "core/convert.h"
#include "sms_fixture.h"

namespace {

class SmsMainNew : public sms_testing::SmsDialogTest {};

TEST_F(SmsMainNew, TheReminderGreetsTheCustomerWithTheAppointmentTime) {
  const rt::DateTime when(rt::Date(2027, 1, 8), rt::Time(9, 30, 0));
  const std::string time = rt::ToString(rt::Any(when)).str();
  std::string count;
  user().When("w_sms_main_new").Do("look", [&](rt::ui::Window& w) {
    sms_dialog& d = Dialog(w);
    EXPECT_EQ(d.st_5.Text.str(), "预约修车短信发送");
    EXPECT_EQ(d.mle_text.Text.str(), "张先生您好，您预约的修车时间为：" + time + "，请提前10分钟到我店准备，谢谢！");
    Tick();
    count = d.st_prompt_bytes.Text.str();
  });
  Open("w_sms_main_new");
  // The name, 13 characters, the time's (all ASCII) and 17 more.
  EXPECT_EQ(count, "字数: " + std::to_string(3 + 13 + time.size() + 17) + " / 70");
}

}  // namespace
