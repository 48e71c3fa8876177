#pragma once

namespace platform {

/// Work outside the scene tree that takes a turn in every frame, for as long as the object exists.
class Service {
public:
    enum class Phase {
        Pointer,  ///< After the physics steps: UI pointer events.
        Answers,  ///< Before the frame hooks: finished requests and other services' answers.
        End,      ///< After destruction, before drawing.
    };

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service();

protected:
    explicit Service(Phase phase);

private:
    friend class World;

    virtual void update() = 0;
    static void updateAll(Phase phase);

    Phase phase_;
};

}  // namespace platform
