/*
 * Looks up code-built templates by name in the current engine and runs their builder to make a
 * copy.
 */
#include "engine/Template.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

void Template::Register(const std::string& name, Builder builder) {
  Engine::Current().RegisterTemplate(name, std::move(builder));
}

Template Template::Get(const std::string& name) {
  if (auto* b = Engine::Current().FindTemplate(name)) return Template(name, *b);
  Log::Error("Template not found: " + name);
  // Keeps the name, so a later Instantiate can say which template was empty.
  return Template(name, nullptr);
}

GameObject* Template::Instantiate(GameObject* parent) const {
  if (!builder_) {
    Log::Error("Instantiate: empty template " + name_);
    return nullptr;
  }
  return builder_(parent);
}

}  // namespace eng
