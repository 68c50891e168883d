#pragma once

#include <iosfwd>
#include <stdexcept>

namespace velmaris {

class HeadlessGame;

struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the commands and prints what the game does. Throws BadScript at the first bad line.
void playScript(HeadlessGame& game, std::istream& script, std::ostream& out);

}  // namespace velmaris
