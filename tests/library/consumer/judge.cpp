// judge_cpp TASK SUBMISSION: the report, then each case's score of its first block's labels
// as read by a tracker that flips the first cell to its own label and back.
#include <fstream>
#include <iostream>
#include <iterator>
#include <pelvano/pelvano.hpp>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  try {
    const pelvano::lib::Task task = pelvano::lib::Task::fromFile(argv[1]);
    std::cout << pelvano::lib::evaluate(task, pelvano::lib::Input::file(argv[2]));
    const pelvano::lib::Case& first = task.at(1);
    std::vector<std::int32_t> labels(first.populations.size(), 0);
    pelvano::lib::Tracker tracker(first, labels);
    const pelvano::lib::Score flipped = tracker.flip(0, 0, 1);
    tracker.undo();
    std::cout << "case 1 as one region: " << tracker.score().regions << " "
              << tracker.score().spread << "; its first cell apart: " << flipped.regions << "\n";
    return tracker.score() == pelvano::lib::score(first, labels) ? 0 : 1;
  } catch (const pelvano::lib::CheckFailure& failure) {
    std::cout << failure.code() << ": " << failure.message() << "\n";
    return 3;
  }
}
