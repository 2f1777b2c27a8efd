/*
 * Sizes a layer from the director's window once, as it is constructed, before its parent adopts
 * it.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer::Layer() : size_(director().window_size()) {}

Layer& add_layer(Node& parent, const Placement& placement) { return parent.add(std::make_unique<Layer>(), placement); }

}  // namespace engine
