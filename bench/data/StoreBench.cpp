// Saving and loading both records. BM_SaveBothRecords: JSON, encryption,
// Base64 and the store update, without the disk. BM_SaveToDisk: what a real
// save (SaveGameInfo(true)) costs the frame, with the writer thread and the
// flush: the frame's share (`frame_us`, bound 50 us) and the whole way to the
// disk on the writer (`to_disk_us`). Bounds on this machine: a save at most
// 50 us of the frame, loading both at most 100 us.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "data/DataController.h"
#include "data/SaveCipher.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// A store in a folder of its own holding a well-played pair of records.
struct PlayedStore {
  PlayedStore() {
    eng::Log::SetEchoToStderr(false);
    folder = (std::filesystem::temp_directory_path() / ("brainlab-bench-" + std::to_string(::getpid()))).string();
    store.Open(folder);
    DataController& d = DataController::ResetInstance(store);
    for (int f = 0; f < 43; f += 2) d.AddGameFlag(static_cast<GameFlag>(f));
    for (int p = 0; p < 18; p += 3) d.AddPresent(static_cast<PresentType>(p));
    for (int i = 0; i < 40; ++i) d.ListTalkStock().push_back(i);
    for (int c = 0; c < 32; ++c) d.AddToUnlockedCharactor(static_cast<CharactorType>(c));
    for (int p = 0; p < 18; ++p) d.AddUnockedPresent(static_cast<PresentType>(p));
    for (int e = 0; e < 7; ++e) d.AddToUnlockedEnding(static_cast<EndingType>(e));
    d.SetParts(1234.56f);
    d.AddToLove(8765.4f);
    d.SetLastADTime(platform::Clock::Instance().Now());
    d.SaveGameInfo(false);
    d.SaveFixedInfo(false);
  }
  ~PlayedStore() {
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
    std::filesystem::remove_all(folder);
  }
  std::string folder;
  platform::PreferenceStore store;
};

PlayedStore& Played() {
  static PlayedStore played;
  return played;
}

void BM_SaveBothRecords(benchmark::State& state) {
  Played();
  DataController& d = DataController::instance();
  for (auto _ : state) {
    d.SaveGameInfo(false);
    d.SaveFixedInfo(false);
  }
}
BENCHMARK(BM_SaveBothRecords)->Unit(benchmark::kMicrosecond);

// A real save as the game makes it: change a value, SaveGameInfo(true), the
// frame's end. The frame pays the record's JSON, its log line and the hand-over
// (a copy of the store's texts); the writer thread encrypts,
// writes, flushes the file and the folder. Each round waits (untimed) for the
// disk, as a game saving every few seconds would find its writer idle.
void BM_SaveToDisk(benchmark::State& state) {
  platform::PreferenceStore& store = Played().store;
  DataController& d = DataController::instance();
  d.SaveGameInfo(true);  // the key is derived and the writer started before the first round
  d.FlushSaves();
  double frameSeconds = 0;
  double diskSeconds = 0;
  float parts = 0;
  for (auto _ : state) {
    d.SetParts(parts = parts < 9000 ? parts + 1 : 0);
    const auto start = std::chrono::steady_clock::now();
    d.SaveGameInfo(true);
    store.EndFrame();  // the frame's end hands the store to the writer
    const auto handedOver = std::chrono::steady_clock::now();
    state.PauseTiming();
    d.FlushSaves();
    const auto onDisk = std::chrono::steady_clock::now();
    frameSeconds += std::chrono::duration<double>(handedOver - start).count();
    diskSeconds += std::chrono::duration<double>(onDisk - start).count();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = frameSeconds / n * 1e6;
  state.counters["to_disk_us"] = diskSeconds / n * 1e6;
  state.counters["bound_us"] = 50;
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_LoadBothRecords(benchmark::State& state) {
  PlayedStore& played = Played();
  SaveCipher::Shared();  // the key is derived once per process, before the first load
  for (auto _ : state) {
    DataController d(played.store);
    d.LoadGameInfo();
    d.LoadFixedInfo();
    benchmark::DoNotOptimize(d.CurrentGameInfo());
  }
}
BENCHMARK(BM_LoadBothRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
