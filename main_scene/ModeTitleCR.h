#pragma once
// ModeTitleCR: the plate that names the mode the player is in.
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Text;
}

class ModeTitleCR : public eng::Component {
 public:
  eng::Ref<eng::Text> _TextTitle;
  void SetTitle(std::string_view title);
};
