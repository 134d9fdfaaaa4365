/*
 * Enabling a renderer adds it to the shared Renderer2D list; disabling removes it.
 */
#include "engine/render/renderer2d.hpp"

#include "engine/core/enabled_components.hpp"

namespace engine {

void Renderer2D::OnEnable() { EnabledComponents<Renderer2D>::add(*this); }

void Renderer2D::OnDisable() { EnabledComponents<Renderer2D>::remove(*this); }

}  // namespace engine
