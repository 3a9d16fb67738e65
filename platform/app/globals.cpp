// The application's global variables that the libraries read and set.
#include "core/library.h"

RT_GLOBAL_VARIABLE("gs_currentpath", rt::Type::kString)
RT_GLOBAL_VARIABLE("gs_searchfile", rt::Type::kString)
RT_GLOBAL_VARIABLE("gs_userid", rt::Type::kString)
RT_GLOBAL_VARIABLE("gs_employee_name", rt::Type::kString)
RT_GLOBAL_VARIABLE("gs_employee_no", rt::Type::kString)
RT_GLOBAL_VARIABLE("gs_program_id", rt::Type::kString)
// The upper-case name of the employee who holds every right; empty for none.
RT_GLOBAL_VARIABLE("gs_superuser_name", rt::Type::kString, rt::Any(rt::String("")))
// The toolbar's Win32 wrapper, made by the application at start-up.
RT_GLOBAL_VARIABLE("g_api", rt::Type::kObject)
// The SMS recipients and the appointment being reminded of.
RT_GLOBAL_VARIABLE("is_电话号码", rt::Type::kString)
RT_GLOBAL_VARIABLE("is_shoujicount", rt::Type::kInteger)
RT_GLOBAL_VARIABLE("is_预约车主姓名", rt::Type::kString)
RT_GLOBAL_VARIABLE("is_预约时间", rt::Type::kDateTime)
// The SMS gateway's base URL: https, or http to this machine; ends in "/cgi/".
RT_GLOBAL_VARIABLE("gs_sms_gateway_url", rt::Type::kString, rt::Any(rt::String("https://sms.gateway.invalid/cgi/")))
