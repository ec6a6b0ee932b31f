/*
 * Holds one product until it is answered; a second answer to that sheet does nothing.
 */
#include "platform/sdk/store/StoreSheet.h"

namespace gelbound {

void StoreSheet::Open(StoreProduct product) {
  product_ = std::move(product);
  open_ = true;
}

void StoreSheet::Answer(bool bought) {
  if (!open_) return;
  open_ = false;
  if (onAnswered_) onAnswered_(product_, bought);
}

}  // namespace gelbound
