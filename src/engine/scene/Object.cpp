/*
 * Numbers objects from 1 and clears the shared alive flag on destruction.
 */
#include "engine/scene/Object.h"

namespace eng {
namespace {
uint64_t gNextId = 1;
}

Object::Object() : life_(std::make_shared<Liveness>()), id_(gNextId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace eng
