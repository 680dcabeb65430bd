#pragma once
// The messages a speech bubble sends to its receiver (the scene controller,
// or a wrapper). A bubble asks its receiver object for this interface; an
// object without it writes "IReceiveFukidashiEvent Cant't Handle Event!" on
// page set and text update, and page ends and disappearances are dropped.
#include "dialogue/Page.h"

class IRecieveFukidashiEvent {
 public:
  virtual ~IRecieveFukidashiEvent() = default;
  /// The player has left `page` (or it was auto-closed): act on its AfterEType.
  virtual void FukidashiPageEnded(const Page& page) = 0;
  /// `NewPage` has just been put up, before any of its letters appear.
  virtual void FukidashiNewPageSet(const Page& NewPage) = 0;
  /// More letters of the page have become visible (the talk sound).
  virtual void FukidashiTextUpdate() = 0;
  /// The bubble has started to hide.
  virtual void FukidashiDissapeared() = 0;
};
