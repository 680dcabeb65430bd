/*
 * Moves a bar toward a clamped value in fixed steps per frame and writes the matching numbers.
 * SetNowValue stores the target and raises _NeedUpdate; Update steps the fill amount and lowers
 * the flag on arrival, while SetValueImmediate skips the motion.
 */
#include "services/GuageCR.h"

#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SoundCR.h"

namespace {
// The whole-number part, as the gauge text shows it.
long long Whole(float v) { return static_cast<long long>(std::trunc(v)); }
}  // namespace

void GuageCR::WriteText(float shown) {
  if (!_TextValue) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%lld/%lld", Whole(shown), Whole(MAX_VALUE));
  if (_textBuffer == buf) return;  // the text element re-renders only on change
  _textBuffer = buf;
  _TextValue->SetText(_textBuffer);
}

void GuageCR::SetNowValue(float v) {
  if (v <= 0) v = 0;
  if (v > MAX_VALUE) v = MAX_VALUE;
  if (v < 0) v = 0;  // a negative maximum still shows nothing below zero
  _nowValue = v;
  WriteText(_nowValue);
  _NeedUpdate = true;
}

void GuageCR::SetValueImmediate(float v) {
  _nowValue = v;
  _nowRatio = MAX_VALUE != 0 ? v / MAX_VALUE : 0;
  if (_ImageGuage) _ImageGuage->SetFillAmount(_nowRatio);
  WriteText(v);
  _NeedUpdate = false;
}

void GuageCR::Update() {
  if (!_NeedUpdate) return;
  const float r = MAX_VALUE > 0 ? _nowValue / MAX_VALUE : 0;
  _nowRatio = r;
  if (!_ImageGuage) {
    _NeedUpdate = false;
    return;
  }
  // The image itself holds the bar's position, so a target changed midway continues from where the
  // bar stands.
  float f = _ImageGuage->fillAmount();
  const float whole = static_cast<float>(Whole(MAX_VALUE));
  if (r < f) {
    // With MAX_VALUE 100, a target of 50 and a fill of 0.6, one frame gives 0.595 and the text
    // "59/100".
    if (f - r > FILL_SPEED) {
      f -= FILL_SPEED;
      _ImageGuage->SetFillAmount(f);
      WriteText(f * whole);
      return;
    }
  } else if (r > f) {
    if (_EnableSound) {
      _SoundTimer += eng::Time::deltaTime();
      if (_SoundTimer >= _SoundInterval) {
        if (_SC) _SC->PowerCharge();
        _SoundTimer = 0;
      }
    }
    if (r - f > FILL_SPEED) {
      f += FILL_SPEED;
      _ImageGuage->SetFillAmount(f);
      WriteText(f * whole);
      return;
    }
  } else {
    _NeedUpdate = false;
    return;
  }
  // Less than a step remains, so the bar lands exactly on the ratio instead of overshooting and
  // swinging back.
  _ImageGuage->SetFillAmount(r);
  WriteText(_nowValue);
  _NeedUpdate = false;
}
