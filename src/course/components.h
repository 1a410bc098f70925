/*
 * Declares the course's registration function; the forward declaration spares includers the
 * engine's header.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerCourseComponents(engine::ComponentRegistry& registry);

} // namespace velmora
