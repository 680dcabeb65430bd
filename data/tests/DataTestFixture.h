#pragma once
// A DataController on a preference store of its own in a fresh folder, with
// the clock stopped at a known moment. The process-wide store is parked on an
// empty in-memory store afterwards, so no test touches the user's data.
#include <gtest/gtest.h>

#include "data/DataController.h"
#include "data/RecordJson.h"
#include "data/SaveCipher.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/tests/TempDir.h"

namespace data_testing {

inline constexpr const char* kFakeNow = "2026-12-23T10:00:00+09:00";

class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Clock::Instance().SetFake(kFakeNow);
    ASSERT_TRUE(store_.Open(dir_.Path()));
    data_ = &DataController::ResetInstance(store_);
  }
  void TearDown() override {
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
    platform::Clock::Instance().UseSystemClock();
  }

  /// Puts the records into the store as saved texts and starts a fresh controller on them.
  DataController& Reload(const GameInfo* game, const FixedInfo* fixed) {
    if (game) store_.SetString("GameInfo", SaveCipher::Shared().EncryptString(GameInfoToJson(*game)));
    if (fixed) store_.SetString("FixedInfo", SaveCipher::Shared().EncryptString(FixedInfoToJson(*fixed)));
    data_ = &DataController::ResetInstance(store_);
    return *data_;
  }

  platform::testing::TempDir dir_;
  platform::PreferenceStore store_;
  DataController* data_ = nullptr;
};

}  // namespace data_testing
