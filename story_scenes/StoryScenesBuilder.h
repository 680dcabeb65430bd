#pragma once
// Builds the two story scenes: the ending scene (ending 1's epilogue) and the
// comment scene that closes every ending reached in play.
namespace eng {
class Scene;
}

namespace StoryScenesBuilder {
/// Registers the scenes "EndingScene" and "CommentScene".
void Register();
void BuildEndingScene(eng::Scene& scene);
void BuildCommentScene(eng::Scene& scene);
}  // namespace StoryScenesBuilder
