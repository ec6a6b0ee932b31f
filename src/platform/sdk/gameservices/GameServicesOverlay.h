#pragma once

#include <string>
#include <vector>

namespace gelbound {

enum class GameServicesScreen { None, Achievements, Leaderboards };

// The services' own screen on top of the game, as state the frontend draws:
// a title and rows of a name and a value, until the player closes it.
class GameServicesOverlay {
 public:
  struct Row {
    std::string name;
    std::string value;
    bool highlighted = false;  // an earned achievement, a posted score
  };

  void Show(GameServicesScreen screen, std::string title, std::vector<Row> rows);
  void Close();

  bool IsOpen() const { return screen_ != GameServicesScreen::None; }
  GameServicesScreen Screen() const { return screen_; }
  const std::string& Title() const { return title_; }
  const std::vector<Row>& Rows() const { return rows_; }
  // Grows with every change, so a view redraws only when it must.
  unsigned Revision() const { return revision_; }

 private:
  GameServicesScreen screen_ = GameServicesScreen::None;
  std::string title_;
  std::vector<Row> rows_;
  unsigned revision_ = 0;
};

}  // namespace gelbound
