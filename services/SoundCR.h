#pragma once
// SoundCR: the one sound component of a scene. Every object that makes a
// sound holds its scene's SoundCR (a field named SC or _SC) and calls one
// operation per sound; the component knows nothing of game state.
//
// _Audios[0] plays the background music, _Audios[1] every effect. Each effect
// operation plays its clip once on the effects source, over whatever already
// plays; a scene without the effects source or without the clip writes a
// warning per call and stays silent. The music operations make no checks.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
}

class SoundCR : public eng::Component {
 public:
  /// Element 0: the music source; element 1: the effects source.
  std::vector<eng::Ref<eng::AudioSource>> _Audios;
  // One clip per effect, named after the operation that plays it.
  eng::AudioClip* _Talk = nullptr;
  eng::AudioClip* _Button = nullptr;
  eng::AudioClip* _Cancel = nullptr;
  eng::AudioClip* _Upgrade = nullptr;
  eng::AudioClip* _MenuMove = nullptr;
  eng::AudioClip* _ThunderSmall = nullptr;
  eng::AudioClip* _ThunderMiddle = nullptr;
  eng::AudioClip* _ThunderBig = nullptr;
  eng::AudioClip* _MouthMove = nullptr;
  eng::AudioClip* _Bound = nullptr;
  eng::AudioClip* _Digestion = nullptr;
  eng::AudioClip* _PickUp = nullptr;
  eng::AudioClip* _Alert = nullptr;
  eng::AudioClip* _Landing = nullptr;
  eng::AudioClip* _Gear = nullptr;
  eng::AudioClip* _PowerCharge = nullptr;
  eng::AudioClip* _BiriBiri = nullptr;
  eng::AudioClip* _Exprosion = nullptr;
  eng::AudioClip* _Damage = nullptr;
  eng::AudioClip* _ButtonLong = nullptr;
  eng::AudioClip* _Opening = nullptr;
  eng::AudioClip* _MonitorAppear = nullptr;
  eng::AudioClip* _BukuBuku = nullptr;
  eng::AudioClip* _Generate = nullptr;
  eng::AudioClip* _EyeFlash = nullptr;
  eng::AudioClip* _Put = nullptr;
  eng::AudioClip* _LoveUp = nullptr;
  eng::AudioClip* _LoveDown = nullptr;
  eng::AudioClip* _LevelUp = nullptr;
  eng::AudioClip* _ItemGet = nullptr;
  eng::AudioClip* _Miss = nullptr;
  eng::AudioClip* _Catapillar = nullptr;
  eng::AudioClip* _Cannon = nullptr;
  eng::AudioClip* _Gun = nullptr;
  eng::AudioClip* _ShieldDown = nullptr;
  eng::AudioClip* _Charged = nullptr;
  eng::AudioClip* _Damage_Voice = nullptr;
  eng::AudioClip* _Bubble_Short = nullptr;
  eng::AudioClip* _WatarDrop = nullptr;
  eng::AudioClip* _BGM_Boss = nullptr;
  eng::AudioClip* _BGM_Normal = nullptr;

  // Effects: each plays its clip once on the effects source.
  void Talk() { PlayOneShot(_Talk); }
  void Button() { PlayOneShot(_Button); }
  void Cancel() { PlayOneShot(_Cancel); }
  void Upgrade() { PlayOneShot(_Upgrade); }
  void MenuMove() { PlayOneShot(_MenuMove); }
  void ThunderSmall() { PlayOneShot(_ThunderSmall); }
  void ThunderMiddle() { PlayOneShot(_ThunderMiddle); }
  void ThunderBig() { PlayOneShot(_ThunderBig); }
  void MouthMove() { PlayOneShot(_MouthMove); }
  void Bound() { PlayOneShot(_Bound); }
  void Digestion() { PlayOneShot(_Digestion); }
  void PickUp() { PlayOneShot(_PickUp); }
  void Alert() { PlayOneShot(_Alert); }
  void Landing() { PlayOneShot(_Landing); }
  void Gear() { PlayOneShot(_Gear); }
  void PowerCharge() { PlayOneShot(_PowerCharge); }
  void BiriBiri() { PlayOneShot(_BiriBiri); }
  void Exprosion() { PlayOneShot(_Exprosion); }
  void Damage() { PlayOneShot(_Damage); }
  void ButtonLong() { PlayOneShot(_ButtonLong); }
  void Opening() { PlayOneShot(_Opening); }
  void MonitorAppear() { PlayOneShot(_MonitorAppear); }
  void BukuBuku() { PlayOneShot(_BukuBuku); }
  void Generate() { PlayOneShot(_Generate); }
  void EyeFlash() { PlayOneShot(_EyeFlash); }
  void Put() { PlayOneShot(_Put); }
  void LoveUp() { PlayOneShot(_LoveUp); }
  void LoveDown() { PlayOneShot(_LoveDown); }
  void LevelUp() { PlayOneShot(_LevelUp); }
  void ItemGet() { PlayOneShot(_ItemGet); }
  void Miss() { PlayOneShot(_Miss); }
  void Catapillar() { PlayOneShot(_Catapillar); }
  void Cannon() { PlayOneShot(_Cannon); }
  void Gun() { PlayOneShot(_Gun); }
  void ShieldDown() { PlayOneShot(_ShieldDown); }
  void Charged() { PlayOneShot(_Charged); }
  void Damage_Voice() { PlayOneShot(_Damage_Voice); }
  void Bubble_Short() { PlayOneShot(_Bubble_Short); }
  void WatarDrop() { PlayOneShot(_WatarDrop); }

  /// Music source: the normal music, looping, from its start.
  void PlayBGM_Nomal();
  /// Music source: the boss music, looping, from its start.
  void PlayBGM_Boss();
  /// Pauses the music source (the next PlayBGM_* starts its clip anew).
  void StopBGM();
  /// Whether the music source is playing.
  bool BGMIsPlaying() const;

  /// Runs the effect operation of that name ("Talk", "MenuMove" ...), for
  /// animation cues that name their sound. An unknown name writes a warning.
  void PlayEffect(std::string_view operationName);

  /// Assigns every clip field from the clip of the same stem ("Talk" for
  /// _Talk, "BGM_Normal" for _BGM_Normal ...). Missing clips stay null.
  void AssignClips();

  /// Builds a scene's sound object "SoundController": a music source, an
  /// effects source and a SoundCR with every clip. With `musicStem` the music
  /// source loops that clip from the scene's start; with `ambienceStem` a
  /// third source loops an ambience under it.
  static SoundCR* CreateSoundObject(eng::GameObject* parent = nullptr, const std::string& musicStem = "",
                                    const std::string& ambienceStem = "");

 private:
  void PlayOneShot(eng::AudioClip* Sound);
  bool SeIsContainsError(eng::AudioClip* target);
  eng::AudioSource* MusicSource() const;
};
