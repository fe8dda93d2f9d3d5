#pragma once
// Something that is offered every frame command before the frame's own handlers: the unit
// drawing view. A command it handles never reaches the frame's handler of the same id, and its
// enabled state is the target's.
class ICommandTarget
{
public:
    virtual ~ICommandTarget() = default;
    virtual bool HandlesCommand(int command) const = 0;
    virtual bool IsCommandEnabled(int command) const = 0;
    virtual void ExecuteCommand(int command) = 0;
};
