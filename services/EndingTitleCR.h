#pragma once
// EndingTitleCR: the title of an ending, shown when its last page is left
// (in the main scene and in the ending scene). Its animation's integer
// "State" chooses how the title comes in: 1 rises slowly out of the dark,
// 2 fades in cold and trembling; 0 keeps it plain.
#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Text;
}

class EndingTitleCR : public eng::Component {
 public:
  eng::Ref<eng::Text> _TextTitle;
  /// Writes the ending's two-line title.
  void SetTitle(EndingType EType);
};
