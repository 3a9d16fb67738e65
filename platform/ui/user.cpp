#include "ui/user.h"

namespace rt::ui {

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

}  // namespace rt::ui
