// The appointment-reminder SMS dialog: its text greets the customer of
// is_预约车主姓名 with the appointment time of is_预约时间.
#pragma once

#include "sms_dialog.h"

class w_sms_main_new : public sms_dialog {
  RT_DECLARE_CLASS(w_sms_main_new)

 public:
  w_sms_main_new();

 protected:
  rt::String InitialText() override;
};
