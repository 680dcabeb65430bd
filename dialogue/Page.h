#pragma once
// One page of talk: a short text shown letter by letter in a speech bubble,
// with the event fired when the page is put up (PreEType) and the one fired
// when the player leaves it (AfterEType). A talk is a list of pages, built
// fresh for every use; whoever holds the list may still change a page's
// events before handing it to a bubble.
#include <string>
#include <utility>
#include <vector>

#include "dialogue/FukidashiEventType.h"

struct Page {
  /// The text of the page; never empty.
  std::string text;
  FukidashiEventType PreEType = FukidashiEventType::Nothing;
  FukidashiEventType AfterEType = FukidashiEventType::Nothing;

  /// A page without events.
  explicit Page(std::string stringText) : text(std::move(stringText)) {}
  Page(std::string stringText, FukidashiEventType PreFukidashiEventType,
       FukidashiEventType AfterFukidashiEventType)
      : text(std::move(stringText)),
        PreEType(PreFukidashiEventType),
        AfterEType(AfterFukidashiEventType) {}

  friend bool operator==(const Page&, const Page&) = default;
};

/// A talk: the pages in the order they are shown.
using PageList = std::vector<Page>;
