#include "w_sms_main_new.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"

RT_DEFINE_CLASS(w_sms_main_new, "w_response") {}

w_sms_main_new::w_sms_main_new() : sms_dialog("预约修车短信发送") {}

rt::String w_sms_main_new::InitialText() {
  rt::Runtime& rt = rt::Runtime::Get();
  const rt::String name = rt::ToString(rt.GetGlobal("is_预约车主姓名"));
  const rt::String time = rt::ToString(rt.GetGlobal("is_预约时间"));
  return name + "您好，您预约的修车时间为：" + time + "，请提前10分钟到我店准备，谢谢！";
}
