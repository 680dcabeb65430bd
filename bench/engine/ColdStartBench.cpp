// Cold start to the first presented frame, headless (SDL's dummy video
// driver): the engine (coldstart_engine: display, graphics, an empty scene
// and one frame) against a bare SDL2 program (coldstart_bare: a 720x1280
// window and renderer presented once), each launched as a new process.
// The time runs from just before the launch to the monotonic clock the
// program prints once its frame is presented, so it covers loading and
// linking the program, static set-up and the first frame, not the shutdown.
// After one launch of each to warm the file cache, they alternate for 15
// launches each; the figures are the medians and the ratio engine/bare
// (bound 1.5). The engine is also launched as the game's --headless opens its
// display (drawn into the frame target, not copied to a window): *_headless.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds from the launch of `program` to the time it prints; negative on failure.
double LaunchToFirstFrameMs(const char* program, const char* arg = nullptr) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(arg), nullptr};
  pid_t pid = 0;
  long long start = MonotonicNs();
  int rc = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[64];
  ssize_t n;
  while (rc == 0 && (n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
  close(out[0]);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
  long long presented = std::strtoll(text.c_str(), nullptr, 10);
  return double(presented - start) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ColdStart(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  constexpr int kRuns = 15;
  std::vector<double> bare, engine, headless;
  auto launchAll = [&] {
    bare.push_back(LaunchToFirstFrameMs(COLDSTART_BARE));
    engine.push_back(LaunchToFirstFrameMs(COLDSTART_ENGINE));
    headless.push_back(LaunchToFirstFrameMs(COLDSTART_ENGINE, "--headless"));
  };
  for (auto _ : state) {
    launchAll();  // warms the file cache; not counted
    bare.clear();
    engine.clear();
    headless.clear();
    for (int i = 0; i < kRuns; ++i) launchAll();
  }
  for (const auto* runs : {&bare, &engine, &headless}) {
    if (std::any_of(runs->begin(), runs->end(), [](double v) { return v < 0; })) {
      state.SkipWithError("a start program failed");
      return;
    }
  }
  double b = Median(bare), e = Median(engine), h = Median(headless);
  state.counters["bare_ms"] = b;
  state.counters["engine_ms"] = e;
  state.counters["ratio"] = b > 0 ? e / b : 0;
  state.counters["engine_headless_ms"] = h;
  state.counters["ratio_headless"] = b > 0 ? h / b : 0;
}
BENCHMARK(BM_ColdStart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
