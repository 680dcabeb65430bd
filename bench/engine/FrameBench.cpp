// The frame cost and the memory of the benchmark scene (BenchScene.h).
//
// BM_SceneFrame runs 10,000 frames after one second of warm-up and reports
// the thread CPU time of each frame (median and 99th percentile, the figures
// bounded at 1.0 ms and 2 ms), split into the Render stage (draw_*: the
// world, the UI and changed texts, recorded into the frame) and the rest
// (logic_*: input, physics, updates, animators, UI layout), the wall-clock
// time of each frame, the resident
// memory at frames 1,000 and 10,000 (no growth allowed between them) and the
// process's peak resident memory (bounded at 100 MB). Then, for 100 more
// frames, each frame is also read whole as a screenshot reads it: read_*
// is the thread CPU time of that read (SDL's software renderer filling the
// frame's pixels), which only frames that are read pay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "BenchScene.h"

namespace {

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  std::nth_element(v.begin(), v.begin() + long(k), v.end());
  return v[k];
}

constexpr int kFrames = 10000;
constexpr int kWarmUp = 60;

void BM_SceneFrame(benchmark::State& state) {
  bench::BenchScene scene(8);
  if (!scene.ok()) {
    state.SkipWithError("the headless display did not open");
    return;
  }
  if (scene.counts().sprites != 60) {
    state.SkipWithError("sprite art is missing (see the log)");
    return;
  }
  for (int i = 0; i < kWarmUp; ++i) scene.Frame();
  // Filled in before the run, so the samples' own pages are resident before the first RSS reading.
  std::vector<double> cpu(kFrames), wall(kFrames), draw(kFrames), logic(kFrames);
  size_t frame = 0;
  double rssAt1000 = 0, rssAtEnd = 0;
  for (auto _ : state) {
    auto w0 = std::chrono::steady_clock::now();
    double c0 = bench::ThreadCpuMs();
    scene.Frame();
    double c1 = bench::ThreadCpuMs();
    auto w1 = std::chrono::steady_clock::now();
    if (frame == cpu.size()) continue;  // more iterations than asked for: not recorded
    cpu[frame] = c1 - c0;
    draw[frame] = scene.lastRenderMs();
    logic[frame] = c1 - c0 - scene.lastRenderMs();
    wall[frame] = std::chrono::duration<double, std::milli>(w1 - w0).count();
    if (++frame == 1000) rssAt1000 = bench::ResidentMB();
  }
  rssAtEnd = bench::ResidentMB();
  for (auto* v : {&cpu, &wall, &draw, &logic}) v->resize(frame);
  std::vector<double> read;
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 100; ++i) {
    scene.Frame();
    double r0 = bench::ThreadCpuMs();
    if (!scene.ReadFrame(pixels)) {
      state.SkipWithError("the frame could not be read");
      return;
    }
    read.push_back(bench::ThreadCpuMs() - r0);
  }
  const auto& n = scene.counts();
  state.counters["bodies"] = n.bodies;
  state.counters["sprites"] = n.sprites;
  state.counters["animators"] = n.animators;
  state.counters["texts"] = n.texts;
  state.counters["changing"] = n.changingTexts;
  state.counters["cpu_med_ms"] = Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
  state.counters["logic_med_ms"] = Percentile(logic, 0.5);
  state.counters["logic_p99_ms"] = Percentile(logic, 0.99);
  state.counters["draw_med_ms"] = Percentile(draw, 0.5);
  state.counters["draw_p99_ms"] = Percentile(draw, 0.99);
  state.counters["read_med_ms"] = Percentile(read, 0.5);
  state.counters["read_p99_ms"] = Percentile(read, 0.99);
  state.counters["wall_med_ms"] = Percentile(wall, 0.5);
  state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
  state.counters["rss_1k_MB"] = rssAt1000;
  state.counters["rss_10k_MB"] = rssAtEnd;
  state.counters["rss_growth_kB"] = (rssAtEnd - rssAt1000) * 1024;
  state.counters["rss_peak_MB"] = bench::PeakResidentMB();
}
BENCHMARK(BM_SceneFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
