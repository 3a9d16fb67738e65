// Shared by the SMS dialog tests: the libraries loaded, the account in
// table_sms of a database on sqlca, a fake gateway on loopback named by
// gs_sms_gateway_url, the globals the application sets, and a scripted user
// whose message boxes, like the gateway's requests, go into the journal in
// the order they happen ("box 发送短信: 短信发送成功", "request HourGlass!").
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "net/http_client.h"
#include "net/sms_gateway.h"
#include "sms_dialog.h"
#include "testing/database.h"
#include "testing/fake_gateway/fake_sms_gateway.h"
#include "testing/journal.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/pointer.h"
#include "ui/scripted_user.h"

namespace sms_testing {

inline constexpr const char* kUser = "dealer01";
inline constexpr const char* kPassword = "Pw-9s3cr3t";

class JournalingUser : public rt::ui::ScriptedUser {
 public:
  int AnswerMessageBox(const rt::ui::MessageBoxRequest& box) override {
    rt::testing::Note("box " + box.title.str() + ": " + box.text.str());
    return ScriptedUser::AnswerMessageBox(box);
  }
};

class SmsDialogTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"toolbar", "smsdesk"}));
    rt::testing::Journal().clear();
    rt::net::ResetSmsGateway();
    ASSERT_TRUE(server.started());
    server.AddAccount(kUser, kPassword, 100);
    ASSERT_TRUE(db.Connect());
    db.Exec("create table table_sms (id integer primary key, smsuser varchar(40), smspassword varchar(40))");
    runtime().SetGlobal("gs_sms_gateway_url", rt::Any(rt::String(server.base_url())));
    SetGlobals("  13800000001;13800000002 ", 2, "张先生", rt::DateTime(rt::Date(2027, 1, 8), rt::Time(9, 30, 0)));
    rt::net::SetWaitHook([] {
      rt::testing::Note(std::string("request ") + rt::ui::PointerName(rt::ui::CurrentPointer()));
    });
  }
  void TearDown() override {
    user_.reset();
    rt::net::SetWaitHook(nullptr);
    rt::net::ResetSmsGateway();
    db.Disconnect();
    RuntimeTest::TearDown();
  }
  void Account(const char* user, const char* password) {
    db.Exec("insert into table_sms (id, smsuser, smspassword) values (?, ?, ?)",
            {rt::Any(rt::Long(101)), rt::Any(rt::String(user)), rt::Any(rt::String(password))});
  }
  void SetGlobals(const char* numbers, int16_t phones, const char* name, const rt::DateTime& when) {
    runtime().SetGlobal("is_电话号码", rt::Any(rt::String(numbers)));
    runtime().SetGlobal("is_shoujicount", rt::Any(rt::Integer(phones)));
    runtime().SetGlobal("is_预约车主姓名", rt::Any(rt::String(name)));
    runtime().SetGlobal("is_预约时间", rt::Any(when));
  }
  static sms_dialog& Dialog(rt::ui::Window& w) { return dynamic_cast<sms_dialog&>(w); }
  // Opens the dialog of class `name`; the user's script was given before.
  static void Open(const char* name) {
    rt::Ref<rt::ui::Window> w;
    rt::ui::Open(w, name);
  }
  // Lets 0.2 seconds pass, one tick of the count.
  static void Tick() { rt::Clock::Advance(200000); }
  static std::vector<std::string>& Journal() { return rt::testing::Journal(); }

  JournalingUser& user() { return *user_; }

  rt::testing::FakeSmsGateway server;
  rt::testing::TempDatabase db{rt::db::sqlca()};

 private:
  std::optional<JournalingUser> user_{std::in_place};
};

}  // namespace sms_testing
