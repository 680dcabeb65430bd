// Saving and loading both records: JSON, encryption, Base64 and the store
// update, without the flush to disk. Bounds on this machine: saving both at
// most 50 us, loading both at most 100 us.
#include <benchmark/benchmark.h>
#include <unistd.h>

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
