/*
 * Plays many attempts at each stunt and reports how they went. ReadArguments turns the words into
 * a Request, TrialsOf turns that into a list of trials, and Search plays them and returns the
 * outcomes in the order of that list. Run then goes through the trials one by one, with a Stuntman
 * of its own for whatever has to be planned or played again. The exit status is 0 if nothing was
 * amiss, 1 after a reported fault and 2 after an exception.
 */
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <thread>

#include "balance/Search.h"
#include "game/content/Content.h"
#include "host/system/Parsing.h"

namespace balance {
namespace {

// Doubles as the message of the exception for arguments that make no sense, so main prints it to
// stderr and returns 2.
constexpr std::string_view Usage = R"(Plays stunts through real key input, to see how hard they are.

  balance [NAME...]          one line a stunt: NAME attempts best bronze% gold% coins
  balance --each NAME        the same, after a line for each attempt
  balance --script NAME      the best attempt as a playtest script
  balance --gold [NAME...]   plays each stunt until its first gold, and once without ejecting
  balance --cars             plays Stunt11 with each car until its first bronze

  --attempts N    how many for each stunt (120, or at most 1000 for --gold and --cars)
  --jobs N        how many processes (one for each core)
  --number N      has the script play that attempt instead of the best
  --shots FOLDER  has the script take pictures along the way
)";

// Medals are numbers that grow with their worth, and 0 is none, so a count of `Medal >= Bronze`
// includes the golds.
constexpr int Bronze = 1;
constexpr int Gold = 3;

struct Request {
  std::string Mode;
  std::vector<std::string> Stunts;
  // Left unset, it lets Run choose by mode: 1000 when searching for a medal, otherwise 120.
  std::optional<int> Attempts;
  std::optional<int> Number;
  // The standard library may answer 0 if it cannot tell the number of cores, hence the lower
  // bound.
  int Jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  std::string Shots;
};

// Raises zero and negative numbers to 1, so `--jobs 0` still leaves one worker.
int ReadCount(std::string_view word) {
  const auto count = host::ParseNumber<int>(word);
  if (!count) {
    throw std::runtime_error(std::string(Usage));
  }
  return std::max(1, *count);
}

Request ReadArguments(std::span<char*> arguments) {
  Request request;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string word = *next++;
    // An option without its value matches none of the branches that need one, and ends at the test
    // for a leading dash: `--jobs` as the last word shows the usage.
    const bool hasValue = next != arguments.end();
    if (word == "--attempts" && hasValue) {
      request.Attempts = ReadCount(*next++);
    } else if (word == "--jobs" && hasValue) {
      request.Jobs = ReadCount(*next++);
    } else if (word == "--number" && hasValue) {
      request.Number = std::max(0, std::stoi(*next++));
    } else if (word == "--shots" && hasValue) {
      request.Shots = *next++;
    } else if (word == "--each" || word == "--script" || word == "--gold" || word == "--cars") {
      request.Mode = word;
    } else if (word.starts_with('-')) {
      throw std::runtime_error(std::string(Usage));
    } else {
      request.Stunts.push_back(word);
    }
  }
  if (request.Mode == "--script" && request.Stunts.size() != 1) {
    throw std::runtime_error(std::string(Usage));
  }
  return request;
}

// Named stunts are added in every mode, so together with `--cars` they follow the cars.
std::vector<Trial> TrialsOf(const Request& request, const content::Content& content) {
  std::vector<Trial> trials;
  if (request.Mode == "--cars") {
    for (const content::Car& car : content.AllCars) {
      trials.push_back({"Stunt11", car.Name});
    }
  } else if (request.Stunts.empty()) {
    for (const content::Chapter* chapter : content.Hurlbolt.Chapters) {
      for (const auto& stunt : chapter->Races) {
        trials.push_back({stunt->Name});
      }
    }
  }
  for (const std::string& name : request.Stunts) {
    // Checked before Search begins, so a misspelt name costs no playing time.
    if (!content.FindStunt(name)) {
      throw std::runtime_error("there is no stunt named " + name);
    }
    trials.push_back({name});
  }
  return trials;
}

void PrintAttempt(int number, const Attempt& attempt, const Outcome& outcome) {
  const auto place = [](const auto& at) {
    return fmt::format("({:.0f} {:.0f} {:.0f})", at[0], at[1], at[2]);
  };
  fmt::print("{:3} {} | speed {} hit {} end {} {:.0f}s | score {} medal {} body {} coins {} for {} |{}\n",
             number, Describe(attempt), outcome.Speed, place(outcome.FirstHit), place(outcome.End),
             outcome.FlightSeconds, outcome.Score, outcome.Medal, outcome.BodyPoints, outcome.WalletCoins,
             outcome.CoinPoints, outcome.Bonuses.data());
}

// The order counts: the shots are planned before the run, and the script is fetched after it.
void PrintScript(Stuntman& stuntman, const Trial& trial, int number, const std::string& shots) {
  stuntman.PlanShots(shots);
  stuntman.Play(trial, stuntman.Plan(trial.Stunt, number));
  fmt::print("{}", stuntman.Script());
}

int Run(const Request& request) {
  const bool searching = request.Mode == "--gold" || request.Mode == "--cars";
  const int wanted = request.Mode == "--cars" ? Bronze : Gold;
  // This Stuntman lives only until the end of the statement, which is enough because the list of
  // trials is returned by value.
  const std::vector<Trial> trials = TrialsOf(request, Stuntman().Content());
  if (request.Mode == "--script" && request.Number) {
    Stuntman stuntman;
    PrintScript(stuntman, trials.front(), *request.Number, request.Shots);
    return 0;
  }
  const auto results = Search(trials, {.Attempts = request.Attempts.value_or(searching ? 1000 : 120),
                                       .Workers = request.Jobs,
                                       .UntilMedal = searching ? std::optional(wanted) : std::nullopt});

  Stuntman stuntman;
  int faults = 0;
  for (std::size_t index = 0; index < trials.size(); ++index) {
    const Trial& trial = trials[index];
    const std::vector<Outcome>& outcomes = results[index];
    const std::string& name = trial.Car.empty() ? trial.Stunt : trial.Car;
    // The medal counts before the score: a bronze with 500 points beats 900 points without a
    // medal. Among equals the first wins, and its index is the number of the attempt.
    const auto best =
        std::ranges::max_element(outcomes, {}, [](auto& o) { return std::pair(o.Medal, o.Score); });
    const auto played = std::ranges::count_if(outcomes, &Outcome::Played);
    // The share of played attempts that won this medal or a better one. With 120 played, 30 golds
    // and 20 bronzes, bronze is 50 / 120, printed as 42%, and gold is 25%.
    const auto percent = [&](int medal) {
      const auto reached =
          std::ranges::count_if(outcomes, [&](auto& outcome) { return outcome.Medal >= medal; });
      return 100.0 * static_cast<double>(reached) / static_cast<double>(played);
    };
    const auto fault = [&](std::string_view what) {
      fmt::print(stderr, "{}: {}\n", name, what);
      ++faults;
    };

    if (request.Mode == "--script") {
      PrintScript(stuntman, trial, static_cast<int>(best - outcomes.begin()), request.Shots);
      continue;
    }
    for (int number = 0; request.Mode == "--each" && number < played; ++number) {
      PrintAttempt(number, stuntman.Plan(trial.Stunt, number), outcomes[static_cast<std::size_t>(number)]);
    }
    fmt::print("{} {} {} {:.0f}% {:.0f}% {}\n", name, played, best->Score, percent(Bronze), percent(Gold),
               best->WalletCoins);

    // Attempts that were not played have no flight to judge, so they are left out.
    if (std::ranges::any_of(outcomes, [](auto& outcome) { return outcome.Played && !outcome.Finished; })) {
      fault("a flight did not end within a minute");
    }
    if (searching && best->Medal < wanted) {
      fault("no attempt won the medal");
    }
    // Tested last because it plays a whole extra run, which the other modes skip. Here any medal
    // is a fault, not just the gold that was searched for.
    if (request.Mode == "--gold" && stuntman.Play(trial, {.BoostFrom = 0, .StaysSeated = true}).Medal > 0) {
      fault("driving without ejecting wins a medal");
    }
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace balance

int main(int count, char** arguments) try {
  return balance::Run(
      balance::ReadArguments(std::span(arguments, static_cast<std::size_t>(count)).subspan(1)));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
