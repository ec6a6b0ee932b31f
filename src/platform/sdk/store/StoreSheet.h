#pragma once

#include <functional>

#include "platform/sdk/store/Store.h"

namespace gelbound {

// The store's purchase sheet over the game: the product, its price, Buy and
// Cancel. State only; the frontend draws it and the player's buttons answer.
class StoreSheet {
 public:
  // Called once the sheet has been answered and has left the screen.
  using AnsweredHandler = std::function<void(const StoreProduct& product, bool bought)>;

  void SetAnsweredHandler(AnsweredHandler handler) { onAnswered_ = std::move(handler); }

  void Open(StoreProduct product);
  void PressBuy() { Answer(true); }
  void PressCancel() { Answer(false); }

  bool IsOpen() const { return open_; }
  const StoreProduct& Product() const { return product_; }

 private:
  void Answer(bool bought);

  AnsweredHandler onAnswered_;
  StoreProduct product_;
  bool open_ = false;
};

}  // namespace gelbound
