// The objects the save-as tests load by name.
#include "core/library.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

// Registers three data objects at start-up, before a test sets one of their names as dataobject;
// the kind column of d_save_stock takes its texts from d_save_kinds.
constexpr std::string_view kKinds = R"src(release 9;
table(column=(type=long name=kind_id ) column=(type=char(20) name=kind_name ) )
)src";

constexpr std::string_view kStock = R"src(release 9;
table(column=(type=char(10) name=vin ) column=(type=long name=kind ) )
column(band=detail id=1 name=vin )
column(band=detail id=2 name=kind dddw.name=d_save_kinds dddw.datacolumn=kind_id dddw.displaycolumn=kind_name )
)src";

// Has to stand before kRegistered, which is built from it.
const EmbeddedObject kObjects[] = {
    {"d_save_cars", kSaveCars}, {"d_save_kinds", kKinds}, {"d_save_stock", kStock}, {"", {}}};
const ObjectResources kRegistered(kObjects);

}  // namespace
}  // namespace rt::dw::testing
