#pragma once

// The engine's everyday names, for use without a prefix throughout the app.

#include "engine/box.h"
#include "engine/choices.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/picture.h"
#include "engine/scroll_view.h"
#include "engine/task.h"

namespace velmora {

using engine::Box;
using engine::Component;
using engine::Dropdown;
using engine::Label;
using engine::Node;
using engine::NodeRef;
using engine::Picture;
using engine::ScrollView;
using engine::Step;
using engine::Task;
using engine::Toggle;

using engine::findCreatedSceneNode;
using engine::findSceneNode;
using engine::instantiate;
using engine::isScene;
using engine::loadScene;
using engine::nextFrame;
using engine::sceneNode;
using engine::seconds;

} // namespace velmora
