/*
 * Registers the test application and menu classes under their runtime names.
 */
#include "privileges_fixture.h"

#include "core/library.h"

RT_DEFINE_NAMED_CLASS(dataserv_test::dealer, "dealer", "application") {}
RT_DEFINE_NAMED_CLASS(dataserv_test::m_dealer_main, "m_dealer_main", "menu") {}
