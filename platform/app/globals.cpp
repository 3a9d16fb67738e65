// The application's global variables that the libraries read and set.
#include "core/library.h"

PB_GLOBAL_VARIABLE("gs_currentpath", pb::Type::kString)
PB_GLOBAL_VARIABLE("gs_searchfile", pb::Type::kString)
PB_GLOBAL_VARIABLE("gs_userid", pb::Type::kString)
PB_GLOBAL_VARIABLE("gs_employee_name", pb::Type::kString)
PB_GLOBAL_VARIABLE("gs_employee_no", pb::Type::kString)
PB_GLOBAL_VARIABLE("gs_program_id", pb::Type::kString)
// The toolbar's Win32 wrapper, made by the application at start-up.
PB_GLOBAL_VARIABLE("g_api", pb::Type::kObject)
// The SMS recipients and the appointment being reminded of.
PB_GLOBAL_VARIABLE("is_电话号码", pb::Type::kString)
PB_GLOBAL_VARIABLE("is_shoujicount", pb::Type::kInteger)
PB_GLOBAL_VARIABLE("is_预约车主姓名", pb::Type::kString)
PB_GLOBAL_VARIABLE("is_预约时间", pb::Type::kDateTime)
