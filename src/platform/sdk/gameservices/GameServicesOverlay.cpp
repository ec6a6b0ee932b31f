/*
 * Swaps the shown screen, title and rows as a whole and raises the revision each time, except when
 * closing what is already closed.
 */
#include "platform/sdk/gameservices/GameServicesOverlay.h"

namespace gelbound {

void GameServicesOverlay::Show(GameServicesScreen screen, std::string title, std::vector<Row> rows) {
  screen_ = screen;
  title_ = std::move(title);
  rows_ = std::move(rows);
  ++revision_;
}

void GameServicesOverlay::Close() {
  if (!IsOpen()) return;
  screen_ = GameServicesScreen::None;
  title_.clear();
  rows_.clear();
  ++revision_;
}

}  // namespace gelbound
