// Prints the manual page gelbound(6); the build runs it to make the page
// that is installed, from the same rows as the game's --help.
#include <iostream>

#include "app/ManPage.h"
#include "app/Version.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gelbound-manpage RELEASE-DATE\n";
    return 2;
  }
  std::cout << gelbound::ManPage(gelbound::GameVersion(), argv[1]);
  return 0;
}
