// Grids sharing one storage.
#include <algorithm>

#include "dw/data/grid_data.h"

namespace rt::dw {

int GridData::ShareData(GridData& secondary) {
  // A call on a secondary shares from its primary instead, so the links stay one level deep.
  GridData& primary = share_primary_ ? *share_primary_ : *this;
  if (&secondary == &primary || !has_definition_ || !secondary.has_definition_) return -1;
  if (!secondary.storage_->SameShape(*storage_)) return -1;
  // Comes before the new link: secondary leaves its old primary's list, which also prevents a
  // double entry when it already shares with this primary, and its own secondaries get fresh
  // storages instead of following it.
  secondary.DetachShare();
  secondary.storage_ = primary.storage_;
  secondary.share_primary_ = &primary;
  primary.share_secondaries_.push_back(&secondary);
  secondary.current_row_ = 0;
  secondary.edit_ = Edit();
  secondary.Changed();
  return 1;
}

int GridData::ShareDataOff() {
  DetachShare();
  return 1;
}

// Whoever lets go is left with an empty storage of its own.
void GridData::DetachShare() {
  const auto let_go = [](GridData& e) {
    e.share_primary_ = nullptr;
    e.storage_ = e.FreshStorage();
    e.current_row_ = 0;
    e.edit_ = Edit();
  };
  if (share_primary_) {
    auto& list = share_primary_->share_secondaries_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    let_go(*this);
  }
  for (GridData* secondary : share_secondaries_) let_go(*secondary);
  share_secondaries_.clear();
}

}  // namespace rt::dw
