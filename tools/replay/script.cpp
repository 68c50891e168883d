/*
 * Plays a text script against a headless game, one command per line, and writes tab-separated
 * lines that start with a time. Command splits a line into words and is consumed from left to
 * right: name, arguments, then a check that nothing is left. Interpreter passes the command to the
 * game and then prints the trace lines gained since the last print, so the output follows the
 * script's order.
 */
#include "replay/script.h"

#include <fmt/format.h>

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "replay/headless_game.h"

namespace velmaris {
namespace {

constexpr float kLargestNumber = 1e6F;

// The words of one line.
class Command {
 public:
  // A '#' starts a comment anywhere, even inside a file name. Without one, find gives npos and
  // substr keeps the whole line. A blank line leaves the name empty.
  explicit Command(const std::string& line) : words_(line.substr(0, line.find('#'))) {
    words_ >> name_;
  }

  [[nodiscard]] const std::string& name() const { return name_; }
  float number() {
    float value = 0;
    if (!(words_ >> value) || std::abs(value) > kLargestNumber)
      throw BadScript("a number is wanted");
    return value;
  }
  // Braces evaluate from left to right, so the first word becomes the first coordinate; the
  // arguments of a parenthesised call have no such order.
  Vec2 point() { return {number(), number()}; }
  std::string rest() {
    std::string text;
    std::getline(words_ >> std::ws, text);
    // When no words are left, find_last_not_of gives npos, and npos + 1 wraps to 0, a valid place
    // to erase from.
    return text.erase(text.find_last_not_of(" \t\r") + 1);
  }
  void expectEnd() {
    if (!rest().empty()) throw BadScript("too many words");
  }

 private:
  std::istringstream words_;
  std::string name_;
};

class Interpreter {
 public:
  Interpreter(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) { printTrace(); }

  void run(Command command) {
    const std::string& name = command.name();
    if (name == "wait") {
      const float seconds = command.number();
      command.expectEnd();
      if (seconds < 0) throw BadScript("time does not run backwards");
      game_.wait(seconds);
    } else if (name == "down" || name == "move") {
      // Kept because "up" takes no point: the touch ends where the last down or move put it.
      finger_ = command.point();
      command.expectEnd();
      game_.touch(name == "down" ? TouchPhase::Began : TouchPhase::Moved, finger_);
    } else if (name == "shot") {
      const std::string file = command.rest();
      if (!game_.shot(file)) throw BadScript("cannot write \"" + file + "\"");
    } else if (!name.empty()) {
      command.expectEnd();
      runBare(name);
    }
    printTrace();
  }

 private:
  void runBare(const std::string& name) {
    if (name == "up") {
      game_.touch(TouchPhase::Ended, finger_);
    } else if (name == "back") {
      game_.back();
    } else if (name == "background") {
      game_.background();
    } else if (name == "foreground") {
      game_.foreground();
    } else if (name == "dump") {
      printSprites();
    } else {
      throw BadScript("unknown command \"" + name + "\"");
    }
  }

  void printSprites() {
    for (const auto& [picture, box, opacity] : game_.dump()) {
      out_ << fmt::format("{:.3f}\tsprite\t{}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{}\n", game_.time(),
                          picture, box.left(), box.bottom(), box.size.width, box.size.height,
                          opacity);
    }
    out_ << fmt::format("{:.3f}\tend\n", game_.time());
  }

  void printTrace() {
    // The index outlives the call, so a trace line is written once: with 3 printed and 5 in the
    // trace, indexes 3 and 4 go out.
    for (; printed_ < game_.trace().size(); ++printed_) {
      const TraceLine& line = game_.trace()[printed_];
      out_ << fmt::format("{:.3f}\t{}\n", line.time, fmt::join(line.fields, "\t"));
    }
    out_.flush();
  }

  HeadlessGame& game_;
  std::ostream& out_;
  Vec2 finger_;
  std::size_t printed_ = 0;
};

}  // namespace

void playScript(HeadlessGame& game, std::istream& script, std::ostream& out) {
  Interpreter interpreter(game, out);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      interpreter.run(Command(line));
    } catch (const BadScript& fault) {
      throw BadScript(fmt::format("line {}: {}", number, fault.what()));
    }
  }
}

}  // namespace velmaris
