// plant_store DIR FILE: writes a preference store into DIR holding the records
// of FILE, a JSON object {"GameInfo": {...}, "FixedInfo": {...}} in the form
// the driver's `dump` writes (either member may be left out; a record's
// missing fields take their initial values). End-to-end scripts start from
// such a planted store instead of playing their way to the state they test.
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/DataController.h"
#include "data/RecordJson.h"
#include "data/SaveCipher.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: plant_store DIR FILE\n";
    return 64;
  }
  std::ifstream in(argv[2]);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json planted = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || !planted.is_object()) {
    std::cerr << "plant_store: " << argv[2] << " is not a JSON object\n";
    return 65;
  }
  platform::Settings::Configure(platform::Settings::DefaultDefaultsPath(), platform::Settings::DefaultOverridePath());
  platform::PreferenceStore store;
  if (!store.Open(argv[1])) {
    std::cerr << "plant_store: cannot open the store in " << argv[1] << "\n";
    return 66;
  }
  const SaveCipher& cipher = SaveCipher::Shared();
  if (planted.contains("GameInfo")) {
    GameInfo info;
    GameInfoFromJson(planted["GameInfo"].dump(), info);
    store.SetString(DataController::Key_GameInfo, cipher.EncryptString(GameInfoToJson(info)));
  }
  if (planted.contains("FixedInfo")) {
    FixedInfo info;
    FixedInfoFromJson(planted["FixedInfo"].dump(), info);
    store.SetString(DataController::Key_FixedInfo, cipher.EncryptString(FixedInfoToJson(info)));
  }
  if (!store.Save()) {
    std::cerr << "plant_store: cannot write the store in " << argv[1] << "\n";
    return 73;
  }
  return 0;
}
