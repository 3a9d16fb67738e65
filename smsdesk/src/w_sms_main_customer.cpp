#include "w_sms_main_customer.h"

#include "core/library.h"

RT_DEFINE_CLASS(w_sms_main_customer, "w_response") {}

w_sms_main_customer::w_sms_main_customer() : sms_dialog("短信发送") {}

rt::String w_sms_main_customer::InitialText() { return rt::String("请输入您要发送的短信内容"); }
