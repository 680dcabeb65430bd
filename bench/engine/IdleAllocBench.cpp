// Heap allocations of idle frames, counted with the replaced global operator
// new of the engine's tests (AnimAllocationCounter.cpp is linked in): after
// two seconds of warm-up, 100 frames in which nothing asks for new text.
// Arg 0: an empty scene (camera only); arg 1: the benchmark scene at rest
// (bodies bouncing, animators playing, no text changing). Both should be 0.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "engine/tests/AnimAllocationCounter.h"

namespace {

void BM_IdleFrameAllocations(benchmark::State& state) {
  bench::BenchScene scene(0);
  if (!scene.ok()) {
    state.SkipWithError("the headless display did not open");
    return;
  }
  // The empty case keeps the engine, display and camera and drops the rest.
  if (state.range(0) == 0) scene.KeepOnlyCamera();
  for (int i = 0; i < 120; ++i) scene.Frame();
  size_t allocations = 0;
  {
    eng::test::AllocationCounter count;
    for (auto _ : state) scene.Frame();
    allocations = count.count();
  }
  state.counters["allocations"] = double(allocations);
}
BENCHMARK(BM_IdleFrameAllocations)->ArgName("scene")->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
