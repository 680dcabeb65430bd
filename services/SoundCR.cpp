/*
 * Loads the game's clips and plays them on two sources, _Audios[0] for music and _Audios[1] for
 * effects. One table pairs each clip's name with its member: AssignClips loads through it and
 * PlayEffect searches it. PlayOneShot warns and plays nothing when the source or clip is missing,
 * while the music methods quietly do nothing without a source. CreateSoundObject puts the parts
 * together in the order they need.
 */
#include "services/SoundCR.h"

#include <iterator>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace {

// Stem of each clip field: the operation's name, as the sound generator writes them.
struct ClipField {
  const char* stem;
  // A pointer to member names a field without an object, so one table serves every SoundCR.
  eng::AudioClip* SoundCR::*field;
};
// The two BGM entries must stay last, because PlayEffect leaves out the final two. An effect added
// after them would not be found, and "BGM_Boss" would become playable as an effect.
const ClipField kClipFields[] = {
      {"Talk", &SoundCR::_Talk},
      {"Button", &SoundCR::_Button},
      {"Cancel", &SoundCR::_Cancel},
      {"Upgrade", &SoundCR::_Upgrade},
      {"MenuMove", &SoundCR::_MenuMove},
      {"ThunderSmall", &SoundCR::_ThunderSmall},
      {"ThunderMiddle", &SoundCR::_ThunderMiddle},
      {"ThunderBig", &SoundCR::_ThunderBig},
      {"MouthMove", &SoundCR::_MouthMove},
      {"Bound", &SoundCR::_Bound},
      {"Digestion", &SoundCR::_Digestion},
      {"PickUp", &SoundCR::_PickUp},
      {"Alert", &SoundCR::_Alert},
      {"Landing", &SoundCR::_Landing},
      {"Gear", &SoundCR::_Gear},
      {"PowerCharge", &SoundCR::_PowerCharge},
      {"BiriBiri", &SoundCR::_BiriBiri},
      {"Exprosion", &SoundCR::_Exprosion},
      {"Damage", &SoundCR::_Damage},
      {"ButtonLong", &SoundCR::_ButtonLong},
      {"Opening", &SoundCR::_Opening},
      {"MonitorAppear", &SoundCR::_MonitorAppear},
      {"BukuBuku", &SoundCR::_BukuBuku},
      {"Generate", &SoundCR::_Generate},
      {"EyeFlash", &SoundCR::_EyeFlash},
      {"Put", &SoundCR::_Put},
      {"LoveUp", &SoundCR::_LoveUp},
      {"LoveDown", &SoundCR::_LoveDown},
      {"LevelUp", &SoundCR::_LevelUp},
      {"ItemGet", &SoundCR::_ItemGet},
      {"Miss", &SoundCR::_Miss},
      {"Catapillar", &SoundCR::_Catapillar},
      {"Cannon", &SoundCR::_Cannon},
      {"Gun", &SoundCR::_Gun},
      {"ShieldDown", &SoundCR::_ShieldDown},
      {"Charged", &SoundCR::_Charged},
      {"Damage_Voice", &SoundCR::_Damage_Voice},
      {"Bubble_Short", &SoundCR::_Bubble_Short},
      {"WatarDrop", &SoundCR::_WatarDrop},
      {"BGM_Boss", &SoundCR::_BGM_Boss},
      {"BGM_Normal", &SoundCR::_BGM_Normal},
};

// Plays the clip on the source from its start, looping.
void PlayLooping(eng::AudioSource& source, eng::AudioClip* clip) {
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
}

}  // namespace

// Returns true when the sound cannot be played. The size is tested first, so _Audios[1] is not
// read from a shorter list.
bool SoundCR::SeIsContainsError(eng::AudioClip* target) {
  // A source destroyed since it was assigned counts as missing too.
  if (_Audios.size() < 2 || !_Audios[1]) {
    eng::Log::Warning("SoundController AudioSource is Null!");
    return true;
  }
  if (!target) {
    eng::Log::Warning("SoundController AudioClip is Null!");
    return true;
  }
  return false;
}

void SoundCR::PlayOneShot(eng::AudioClip* Sound) {
  if (SeIsContainsError(Sound)) return;
  _Audios[1]->PlayOneShot(Sound);
}

// Gives null both for an empty list and for a source that is gone, so callers need a single test.
eng::AudioSource* SoundCR::MusicSource() const { return _Audios.empty() ? nullptr : _Audios[0].get(); }

void SoundCR::PlayBGM_Nomal() {
  if (eng::AudioSource* music = MusicSource()) PlayLooping(*music, _BGM_Normal);
}

void SoundCR::PlayBGM_Boss() {
  if (eng::AudioSource* music = MusicSource()) PlayLooping(*music, _BGM_Boss);
}

void SoundCR::StopBGM() {
  if (eng::AudioSource* music = MusicSource()) music->Pause();
}

bool SoundCR::BGMIsPlaying() const {
  eng::AudioSource* music = MusicSource();
  return music && music->isPlaying();
}

// The match is exact and case-sensitive; an unknown name, or a music name such as "BGM_Normal",
// only logs a warning. Writing the bound as i + 2 keeps the unsigned arithmetic from wrapping
// below zero.
void SoundCR::PlayEffect(std::string_view operationName) {
  // The effects are the table's entries before the two musics.
  for (size_t i = 0; i + 2 < std::size(kClipFields); ++i)
    if (operationName == kClipFields[i].stem) {
      // Reads the clip from this object through the member pointer; an empty field ends in the
      // null-clip warning.
      PlayOneShot(this->*kClipFields[i].field);
      return;
    }
  eng::Log::Warning("SoundCR has no sound named " + std::string(operationName));
}

void SoundCR::AssignClips() {
  for (const ClipField& c : kClipFields) this->*c.field = eng::AudioClip::Load(c.stem);
}

SoundCR* SoundCR::CreateSoundObject(eng::GameObject* parent, const std::string& musicStem,
                                    const std::string& ambienceStem) {
  eng::GameObject* obj = eng::GameObject::Create("SoundController", parent);
  auto* music = obj->AddComponent<eng::AudioSource>();
  music->SetGroup(eng::AudioGroup::Music);
  auto* effects = obj->AddComponent<eng::AudioSource>();
  if (!ambienceStem.empty()) {
    auto* ambience = obj->AddComponent<eng::AudioSource>();
    ambience->SetGroup(eng::AudioGroup::Music);
    PlayLooping(*ambience, eng::AudioClip::Load(ambienceStem));
  }
  auto* sc = obj->AddComponent<SoundCR>();
  // The order matters: MusicSource returns the first and PlayOneShot uses the second. The ambience
  // source is left out of the list, so StopBGM does not pause it.
  sc->_Audios = {eng::Ref<eng::AudioSource>(music), eng::Ref<eng::AudioSource>(effects)};
  sc->AssignClips();
  // An empty stem leaves the music silent until one of the PlayBGM methods is called.
  if (!musicStem.empty()) PlayLooping(*music, eng::AudioClip::Load(musicStem));
  return sc;
}
