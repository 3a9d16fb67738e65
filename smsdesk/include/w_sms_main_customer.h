// The customer SMS dialog: the user writes the text over a prompt.
#pragma once

#include "sms_dialog.h"

class w_sms_main_customer : public sms_dialog {
  RT_DECLARE_CLASS(w_sms_main_customer)

 public:
  w_sms_main_customer();

 protected:
  rt::String InitialText() override;
};
