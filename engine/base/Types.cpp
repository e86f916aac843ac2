/*
 * Defines the shared colour and blend constants, outside their classes because a class is still
 * incomplete inside its own body.
 */
#include "engine/base/Types.h"

namespace engine {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};
const Color4F Color4F::RED{1, 0, 0, 1};

const BlendFunc BlendFunc::DISABLE{gl::ONE, gl::ZERO};
// Colour already multiplied by alpha is added whole: half-transparent white, stored as 0.5, over
// black gives 0.5 + 0 * 0.5 = 0.5.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{gl::SRC_ALPHA, gl::ONE};

} // namespace engine
