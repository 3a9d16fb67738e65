/*
 * Maps the script names onto fields of the model's page set-up, with one getter and one setter
 * template instantiated per field.
 */
#include "ole/word/page_setup_object.h"

namespace rt::ole::word {

namespace {

// Word's largest page is 22 inches; its smallest a tenth of one.
constexpr double kMaxPage = 1584, kMinPage = 7.2;

// Taking the field as a template argument makes each instantiation a plain function, so its
// address can go straight into the member table.
template <double PageSetup::*field>
Any Get(AutomationObject& o) {
  return Double(Self<PageSetupObject>(o).document().model().setup.*field);
}

template <double PageSetup::*field, int kLowest>
void Set(AutomationObject& o, const Any& v) {
  // The sign of kLowest picks the lower bound: -1 gives -1584, 0 gives 0 and 1 gives 7.2.
  const double lo = kLowest == 0 ? 0 : kLowest < 0 ? -kMaxPage : kMinPage;
  Self<PageSetupObject>(o).document().model().setup.*field = NumberArg(v, "pagesetup", lo, kMaxPage);
}

}  // namespace

std::span<const AutomationMember> PageSetupObject::members() const {
  using P = PageSetup;
  static const AutomationMember kMembers[] = {
      {"topmargin", &Get<&P::top_margin>, &Set<&P::top_margin, -1>},
      {"bottommargin", &Get<&P::bottom_margin>, &Set<&P::bottom_margin, -1>},
      {"leftmargin", &Get<&P::left_margin>, &Set<&P::left_margin, 0>},
      {"rightmargin", &Get<&P::right_margin>, &Set<&P::right_margin, 0>},
      {"pageheight", &Get<&P::page_height>, &Set<&P::page_height, 1>},
      {"pagewidth", &Get<&P::page_width>, &Set<&P::page_width, 1>},
  };
  return kMembers;
}

}  // namespace rt::ole::word
