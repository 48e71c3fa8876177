#pragma once

#include "platform/scene/component.h"

/// Marks the label on its node as one whose font `L` may change to suit the language.
class TextTag : public platform::Component {};
