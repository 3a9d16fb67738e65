// What the two SMS dialogs share: their controls, the account read at open,
// the character count the window timer refreshes every 0.2 seconds, and the
// send, balance and cancel buttons. The gateway functions, the character
// conversion and window_center are called by name; the base URL is the
// global gs_sms_gateway_url. Each click of send or balance opens one
// gateway session and closes it before the click ends. Clicks queued for
// the dialog while a gateway call runs are dropped, so one click sends one
// message. The timer stops when the dialog closes. A descendant gives the
// heading and the initial text.
#pragma once

#include <vector>

#include "app/u_button.h"
#include "app/w_response.h"
#include "core/value.h"
#include "ui/edits.h"
#include "ui/static_controls.h"

class sms_dialog;

// The dialogs' buttons; each runs its dialog's handler after u_command's
// clicked.
class sms_dialog_button : public rt::u_command {
  RT_DECLARE_CLASS(sms_dialog_button)

 public:
  rt::Long clicked() override;
  void (sms_dialog::*action)() = nullptr;
};

class sms_dialog : public rt::w_response {
 public:
  rt::Long open() override;
  rt::Long timer() override;
  rt::Long key(rt::Integer key, rt::ULong keyflags) override;
  rt::Long closequery() override;
  rt::Long close() override;

  // cb_1: sends the text to the numbers.
  void Send();
  // cb_3: shows the messages the account may still send.
  void Balance();
  // cb_2: closes the dialog.
  void Cancel();

  sms_dialog_button& cb_2 = AddControl<sms_dialog_button>("cb_2");
  sms_dialog_button& cb_1 = AddControl<sms_dialog_button>("cb_1");
  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  rt::ui::Picture& p_1 = AddControl<rt::ui::Picture>("p_1");
  rt::ui::StaticText& st_5 = AddControl<rt::ui::StaticText>("st_5");
  sms_dialog_button& cb_3 = AddControl<sms_dialog_button>("cb_3");
  rt::ui::StaticText& st_prompt_bytes = AddControl<rt::ui::StaticText>("st_prompt_bytes");
  rt::ui::StaticText& st_3 = AddControl<rt::ui::StaticText>("st_3");
  rt::ui::SingleLineEdit& sle_mobile = AddControl<rt::ui::SingleLineEdit>("sle_mobile");
  rt::ui::MultiLineEdit& mle_text = AddControl<rt::ui::MultiLineEdit>("mle_text");
  rt::ui::StaticText& st_4 = AddControl<rt::ui::StaticText>("st_4");
  rt::ui::StaticText& sle_user_name = AddControl<rt::ui::StaticText>("sle_user_name");
  rt::ui::StaticText& st_7 = AddControl<rt::ui::StaticText>("st_7");
  rt::ui::StaticText& sle_user_pass = AddControl<rt::ui::StaticText>("sle_user_pass");
  rt::ui::StaticText& st_6 = AddControl<rt::ui::StaticText>("st_6");
  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");

 protected:
  explicit sms_dialog(const char* heading);
  // The message text the dialog opens with.
  virtual rt::String InitialText() = 0;

 private:
  // A gateway function by name; the clicks queued meanwhile are dropped.
  rt::Any Gateway(const char* function, std::vector<rt::Any> args);
  // A session for the account shown, or 0 after telling the user.
  int32_t OpenSession();
};
