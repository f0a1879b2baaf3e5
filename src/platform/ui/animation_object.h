#pragma once

#include "platform/engine/world.h"
#include "platform/ui/object.h"

namespace ui {

/// Shows a resource such as "Prefabs/FengYin02" for as long as its engine object lives.
/// It is laid out in design pixels and so fits every screen as the rest of the picture does.
class AnimationObject : public engine::Behaviour {
public:
    /// A copy named "FengYin02(Clone)" under the engine object at `parent` ("" for the top of the tree),
    /// with the behaviour that the resource names.
    static AnimationObject& place(const std::string& path, std::string_view parent = "Canvas");
    /// The picture of the copy at a path such as "Canvas/FengYin02(Clone)"; empty if there is none.
    static Object find(std::string_view path);
    /// The picture of the copy that the behaviour is attached to.
    static Object of(const engine::Behaviour& behaviour);

    explicit AnimationObject(Object picture) : picture_(std::move(picture)) {}
    ~AnimationObject() override { picture_.dispose(); }

    /// It takes no taps until it is made touchable.
    Object picture() const { return picture_; }

private:
    Object picture_;
};

}  // namespace ui
