// Command line, script parsing and the script runner against a fake host.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "engine/driver/Options.h"
#include "engine/driver/Script.h"
#include "engine/driver/ScriptRunner.h"

using namespace eng;

namespace {

// Feeds text to the option and script parsers, then runs parsed steps on a fake host without an
// engine or a window. ParseOk turns script text into steps, a ScriptRunner takes them with a
// FakeHost, and RunScript ticks it frame by frame while moving the host's clock. The host records
// pointer events as strings and answers button queries from fields the tests set; log steps are
// met by lines written with Log::Info. Status 0 means that the script finished and 3 that a step
// timed out.
bool Parse(std::vector<const char*> args, Options& o) {
  // The parser expects arguments as main receives them, so a program name goes in front.
  args.insert(args.begin(), "brainlab");
  std::ostringstream err;
  return ParseOptions(static_cast<int>(args.size()), args.data(), o, err);
}

TEST(OptionsTest, AcceptsEveryOptionAndRejectsBadOnes) {
  Options o;
  ASSERT_TRUE(Parse({"--headless", "--size", "600x1300", "--data-dir", "/tmp/x", "--seed", "9", "--fixed-dt",
                     "0.05", "--fake-clock", "2026-12-23T10:00:00+09:00", "--script", "-", "--log", "l.txt",
                     "--quit-after", "3"},
                    o));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 600);
  EXPECT_EQ(o.height, 1300);
  EXPECT_EQ(*o.seed, 9u);
  // The explicit step wins over the 1/60 that headless would give.
  EXPECT_FLOAT_EQ(*o.FrameTime(), 0.05f);
  EXPECT_EQ(o.scriptPath, "-");
  EXPECT_FLOAT_EQ(*o.quitAfter, 3);
  Options h;
  ASSERT_TRUE(Parse({"--headless"}, h));
  EXPECT_FLOAT_EQ(*h.FrameTime(), 1.0f / 60) << "headless defaults to 1/60";

  // Numbers that would hang the run are refused with the rest.
  const std::vector<std::vector<const char*>> bad = {
      {"--nope"}, {"--size", "720"}, {"--size", "0x10"}, {"--size"}, {"--seed", "x"},
      {"--fixed-dt", "-1"}, {"--quit-after", "abc"}, {"stray"},
      {"--fixed-dt", "inf"}, {"--fixed-dt", "nan"}, {"--fixed-dt", "1e-40"}, {"--fixed-dt", "1e-7"},
      {"--fixed-dt", "0"}, {"--quit-after", "inf"}, {"--quit-after", "nan"}};
  for (auto& b : bad) {
    // A new object for each case, so values from one refused line cannot affect the next.
    Options x;
    EXPECT_FALSE(Parse(b, x)) << b[0];
  }
}

// A failed parse is recorded with the parser's message, but the steps read so far are still
// returned, so check the size before indexing.
std::vector<Step> ParseOk(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream err;
  std::vector<Step> steps;
  EXPECT_TRUE(ParseScript(in, steps, err)) << err.str();
  return steps;
}

TEST(ScriptTest, ParsesStepsCommentsAndTimeouts) {
  auto steps = ParseOk(
      "# a comment\n\nwait 1.5\ntap 0.5 0.5  # trailing comment\nclick Button_Talk 5\n"
      "until-log Scene loaded: MainScene 12\ndrag 0.1 0.2 0.3 0.4 1\nscreenshot out/a b.png\nquit\n");
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_FLOAT_EQ(steps[0].seconds, 1.5f);
  EXPECT_EQ(steps[2].text, "Button_Talk");
  EXPECT_FLOAT_EQ(steps[2].timeout, 5);
  // The text may hold spaces and colons; only the number at the end is taken off as the timeout.
  EXPECT_EQ(steps[3].text, "Scene loaded: MainScene");
  EXPECT_FLOAT_EQ(steps[3].timeout, 12);
  // A screenshot path runs to the end of the line, spaces included.
  EXPECT_EQ(steps[5].text, "out/a b.png");
  EXPECT_FLOAT_EQ(ParseOk("click X\n")[0].timeout, kDefaultStepTimeout);
  auto answer = ParseOk("answer-until-log 3 Scene loaded: MainScene 12\n");
  // Here the first number picks the answer and the last is the timeout, with the text between
  // them.
  EXPECT_EQ(answer[0].answer, 3);
  EXPECT_EQ(answer[0].text, "Scene loaded: MainScene");
  EXPECT_FLOAT_EQ(answer[0].timeout, 12);
}

TEST(ScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  const std::vector<Step> steps = ParseOk("\xEF\xBB\xBFwait 1\ntap 0.5 0.5\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, StepKind::Wait);
  // The same mark in front of the second line is part of the text there, and the line is refused.
  std::istringstream in("wait 1\n\xEF\xBB\xBFwait 1\n");
  std::ostringstream err;
  std::vector<Step> bad;
  EXPECT_FALSE(ParseScript(in, bad, err)) << "only before the first line";
}

TEST(ScriptTest, BadLinesNameTheirLineNumber) {
  // Each script is paired with the line its error must name. The last one gives its length, 26,
  // because a string built from the literal alone would end at the NUL byte.
  const std::vector<std::pair<std::string, int>> cases = {
      {"wait 1\nfly 0.5\n", 2}, {"tap 0.5\n", 1}, {"\n\ntap 2 0.5\n", 3}, {"wait\n", 1},
      {"click\n", 1}, {"release now\n", 1}, {"hold B\n", 1}, {"drag 0 0 1 1\n", 1},
      {"answer-until-log 2\n", 1}, {"answer-until-log 0 done\n", 1}, {"answer-until-log 1.5 done\n", 1},
      {"answer-until-log first done\n", 1},
      // numbers that would hang the run
      {"wait inf\n", 1}, {"wait nan\n", 1}, {"wait 1e30\n", 1}, {"drag 0 0 1 1 inf\n", 1},
      {"click B inf\n", 1}, {"hold B inf\n", 1}, {"wait 1\ntap-object X 1e9\n", 2},
      {"tap 0.5 nan\n", 1},
      // a NUL byte: the rest of the line would be lost
      {std::string("wait 1\nwait 2\0tap 0.5 0.5\n", 26), 2}};
  for (auto& [text, line] : cases) {
    std::istringstream in(text);
    std::ostringstream err;
    std::vector<Step> steps;
    EXPECT_FALSE(ParseScript(in, steps, err)) << text;
    EXPECT_NE(err.str().find("line " + std::to_string(line) + ":"), std::string::npos) << err.str();
  }
}

// Time stands still here unless RunScript moves it, so timeouts are exact and take no real
// waiting.
struct FakeHost : DriverHost {
  double now = 0;
  std::vector<std::string> events;
  bool buttonReady = false;
  bool buttonNeedsScroll = false;
  std::string answerReady;  // the name of an answer button that can be clicked, if any
  // Positions are stored as whole hundredths, so 0.1 and 0.1 give "down 10 10"; the tests search
  // for these strings.
  void PointerDown(float x, float y) override { events.push_back("down " + std::to_string(int(x * 100)) + " " + std::to_string(int(y * 100))); }
  void PointerMove(float x, float y) override { events.push_back("move"); }
  void PointerUp() override { events.push_back("up"); }
  ButtonQuery QueryButton(const std::string& name) override {
    ButtonQuery q;
    // The answer button sits at 0.7, 0.6 and button B at 0.2, 0.8, so the recorded events tell
    // which one was pressed.
    if (!answerReady.empty() && name == answerReady) {
      q.found = q.clickable = true;
      q.fx = 0.7f;
      q.fy = 0.6f;
      return q;
    }
    q.found = name == "B";
    q.clickable = q.found && buttonReady && !buttonNeedsScroll;
    q.needsScroll = q.found && buttonNeedsScroll;
    q.fx = 0.2f;
    q.fy = 0.8f;
    q.dragFromX = 0.5f, q.dragFromY = 0.6f, q.dragToX = 0.5f, q.dragToY = 0.4f;
    // The query itself clears the flag, so the next one reports B as clickable if buttonReady is
    // set.
    if (q.needsScroll) buttonNeedsScroll = false;  // one drag scrolls it in
    return q;
  }
  bool QueryObject(const std::string& name, float& fx, float& fy) override { return false; }
  bool Screenshot(const std::string&) override { return true; }
  bool Dump(const std::string&) override { return true; }
  void SetApplicationPaused(bool p) override { events.push_back(p ? "pause" : "resume"); }
  double Now() override { return now; }
};

// Calls each before the tick, so a log line or a changed field is already there for that frame's
// tick. The clock moves 1/60 s only after a tick that returns no status, and -1 means that the
// frames ran out.
int RunScript(ScriptRunner& r, FakeHost& h, int maxFrames = 100000, std::function<void(int)> each = {}) {
  for (int f = 0; f < maxFrames; ++f) {
    if (each) each(f);
    if (auto st = r.Tick()) return *st;
    h.now += 1.0 / 60;
  }
  return -1;
}

TEST(ScriptRunnerTest, TapsClickAfterScrollingAndWaitsForLogs) {
  FakeHost h;
  h.buttonReady = true;
  h.buttonNeedsScroll = true;
  ScriptRunner r(ParseOk("tap 0.1 0.1\nclick B\nuntil-log ready\npause\nresume\n"), h);
  // The first line does not contain "ready" and must not end the wait; the second holds it inside
  // a longer text, which is enough.
  int status = RunScript(r, h, 2000, [&](int f) {
    if (f == 100) Log::Info("not it");
    if (f == 120) Log::Info("now ready");
  });
  EXPECT_EQ(status, 0) << r.error();
  ASSERT_GE(h.events.size(), 6u);
  EXPECT_EQ(h.events[0], "down 10 10");
  EXPECT_EQ(h.events[1], "up") << "a tap is down in one frame, up in the next";
  EXPECT_EQ(h.events[2], "down 50 60") << "the scroll drag starts in the view";
  EXPECT_NE(std::find(h.events.begin(), h.events.end(), "down 20 80"), h.events.end()) << "then the button is tapped";
  EXPECT_EQ(h.events.back(), "resume");
}

TEST(ScriptRunnerTest, TimeoutsFailWithLineAndStep) {
  FakeHost h;
  // B is found but buttonReady stays false, so the click waits its full second and then fails.
  ScriptRunner r(ParseOk("wait 0.1\nclick B 1\n"), h);
  EXPECT_EQ(RunScript(r, h), 3);
  EXPECT_NE(r.error().find("line 2"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("click B 1"), std::string::npos) << r.error();
  EXPECT_GE(h.now, 1.0);
}

TEST(ScriptRunnerTest, LogMatchesMoveForwardAndTapUntilLogTapsEveryQuarterSecond) {
  FakeHost h;
  ScriptRunner r(ParseOk("until-log hello\nuntil-log hello 0.5\n"), h);
  // Written after the runner is made but before its first tick, and it still counts for the first
  // step.
  Log::Info("hello once");
  EXPECT_EQ(RunScript(r, h), 3) << "the second wait needs a new line after the first match";

  FakeHost h2;
  ScriptRunner r2(ParseOk("tap-point 0.3 0.3\ntap-until-log done 5\n"), h2);
  int status = RunScript(r2, h2, 1000, [&](int f) {
    // Frame 60 is one second in. Taps 0.25 s apart from the start give four, or five if one falls
    // on the last frame.
    if (f == 60) Log::Info("done");
  });
  EXPECT_EQ(status, 0);
  long downs = std::count(h2.events.begin(), h2.events.end(), "down 30 30");
  EXPECT_GE(downs, 4);
  EXPECT_LE(downs, 5) << "about one tap per 0.25 s over one second";
}

// The runner keeps only the lines a remaining log step could match, so that
// its memory does not grow with the log; matching is as before.
TEST(ScriptRunnerTest, KeepsOnlyTheLogLinesALaterStepCanMatch) {
  FakeHost h;
  ScriptRunner r(ParseOk("until-log ready\nwait 0.5\nuntil-log later\n"), h);
  for (int i = 0; i < 10000; ++i) Log::Info("chatter " + std::to_string(i));
  Log::Info("ready");
  Log::Info("later, written early");  // the later step may match it
  // Counted before any tick: the 10000 chatter lines were dropped as they came, and the two lines
  // that match a log step were kept.
  EXPECT_EQ(r.LogLinesKept(), 2u);
  EXPECT_EQ(RunScript(r, h), 0);
  // Once the last log step is done no line can be needed, so the list is empty.
  EXPECT_EQ(r.LogLinesKept(), 0u);

  FakeHost h2;
  ScriptRunner none(ParseOk("wait 0.1\n"), h2);
  Log::Info("ready");
  EXPECT_EQ(none.LogLinesKept(), 0u) << "a script without log steps keeps nothing";
}

TEST(ScriptRunnerTest, AnswerUntilLogClicksTheAnswerInsteadOfTappingWhenItCan) {
  FakeHost h;
  ScriptRunner r(ParseOk("tap-point 0.3 0.3\nanswer-until-log 2 finished 5\n"), h);
  size_t eventsBeforeAnswer = 0;
  int status = RunScript(r, h, 1000, [&](int f) {
    // The step asks for answer 2, so with only answer 1 on offer the runner must go on tapping the
    // point.
    if (f == 30) h.answerReady = "Button_Answer_1";  // another answer is no answer
    if (f == 60) {
      h.answerReady = "Button_Answer_2";
      // Marks the events recorded before answer 2 was on offer; the check below finds no answer
      // click among them.
      eventsBeforeAnswer = h.events.size();
    }
    // The answer was on offer for 15 frames, or 0.25 s, which is room for one click at the tap
    // interval, or two at the edges.
    if (f == 75) h.answerReady.clear();  // the panel went away
    if (f == 120) Log::Info("finished");
  });
  EXPECT_EQ(status, 0) << r.error();
  const long answers = std::count(h.events.begin(), h.events.end(), "down 70 60");
  const long taps = std::count(h.events.begin(), h.events.end(), "down 30 30");
  EXPECT_GE(answers, 1) << "the second answer was given while it could be clicked";
  EXPECT_LE(answers, 2) << "answers are given at the tap interval, not every frame";
  // Two seconds hold about eight intervals of 0.25 s; taking off up to two answers leaves at least
  // six taps.
  EXPECT_GE(taps, 6) << "the tap point is tapped before, beside and after the answer";
  EXPECT_EQ(std::count(h.events.begin(), h.events.begin() + static_cast<long>(eventsBeforeAnswer), "down 70 60"), 0);
  FakeHost h2;
  // With no answer on offer and no matching line, the step must end by its own timeout and name
  // its text in the error.
  ScriptRunner r2(ParseOk("answer-until-log 1 never 1\n"), h2);
  EXPECT_EQ(RunScript(r2, h2), 3);
  EXPECT_NE(r2.error().find("never"), std::string::npos) << r2.error();
}

}  // namespace
