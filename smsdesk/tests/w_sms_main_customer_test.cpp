#include "w_sms_main_customer.h"

#include <gtest/gtest.h>

#include "sms_fixture.h"

namespace {

class SmsMainCustomer : public sms_testing::SmsDialogTest {};

TEST_F(SmsMainCustomer, OpensOnAPromptThatCountsTwelveAndReadsNoAppointment) {
  runtime().SetGlobal("is_预约车主姓名", rt::Any(rt::String::Null()));
  user().When("w_sms_main_customer").Do("look", [](rt::ui::Window& w) {
    sms_dialog& d = Dialog(w);
    EXPECT_EQ(d.st_5.Text.str(), "短信发送");
    EXPECT_EQ(d.mle_text.Text.str(), "请输入您要发送的短信内容");
    Tick();
    EXPECT_EQ(d.st_prompt_bytes.Text.str(), "字数: 12 / 70");
  });
  Open("w_sms_main_customer");
}

}  // namespace
