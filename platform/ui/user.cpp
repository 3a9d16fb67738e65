#include "ui/user.h"

namespace pb::ui {

namespace {

User& DefaultUser() {
  static User* user = new User();
  return *user;
}

User*& Current() {
  static User* current = nullptr;
  return current;
}

}  // namespace

User& CurrentUser() { return Current() ? *Current() : DefaultUser(); }

User* SetUser(User* user) {
  User* previous = Current();
  Current() = user;
  return previous;
}

}  // namespace pb::ui
