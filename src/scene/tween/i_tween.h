#pragma once

#include "scene/vocabulary.h"

namespace Quarn::Tween {

/// One step of a timeline. Its kinds below say what it does; with none it only takes time. Their
/// `nTime` runs from 0 at the step's start to 1 at its end.
class ITween {
public:
    virtual ~ITween() = default;
};

class IPositionTween : public virtual ITween {
public:
    virtual Vector3 Update(float nTime) = 0;
};

class IRotationTween : public virtual ITween {
public:
    virtual Quaternion Update(float nTime) = 0;
};

/// Gives the local scale.
class IScaleTween : public virtual ITween {
public:
    virtual Vector3 Update(float nTime) = 0;
};

/// Fires each time the play position crosses the end of its span, in either direction.
class ICallbackTween : public virtual ITween {
public:
    virtual void OnComplete(Entity entity) = 0;
};

}  // namespace Quarn::Tween
