#pragma once
// The shapes of the module's command handlers. A guarded handler runs its work under the suite's
// crash guard, so an exception that leaves the body ends the command, the guard's save routine
// saves the drawing and the program goes on. A gated handler first fetches its command object and
// runs the body only while a current component is chosen; refused, it ends without a word on the
// command line and says why in the diagnostic log.
#include <functional>

namespace tessarel::shell {

// Runs the work as the body of a guarded handler.
void runGuardedCommand(const std::function<void()>& work);

// Writes to the diagnostic log that the running command's gate found no current component, and
// the components of the current floor one of which would open it.
void reportRefusedGate();

template <class Method>
struct CommandOwner;
template <class C, class R, class... A>
struct CommandOwner<R (C::*)(A...)> {
    using type = C;
};

// Body: a member of a command class with a static Instance; Args: its arguments.
template <auto Body, auto... Args>
void guardedHandler()
{
    runGuardedCommand([] {
        using Cmds = typename CommandOwner<decltype(Body)>::type;
        (Cmds::Instance()->*Body)(Args...);
    });
}

// As guardedHandler, behind the command class's HasCurComponent gate.
template <auto Body, auto... Args>
void gatedHandler()
{
    runGuardedCommand([] {
        using Cmds = typename CommandOwner<decltype(Body)>::type;
        Cmds* cmds = Cmds::Instance();
        if (!Cmds::HasCurComponent()) {
            reportRefusedGate();
            return;
        }
        (cmds->*Body)(Args...);
    });
}

// Body: a function of the command source itself.
template <void (*Body)()>
void guardedFunctionHandler()
{
    runGuardedCommand(Body);
}

// The answer "REFRESHJZBZ" passes on: the integer at the start of one string answer (0 when it
// does not begin with a digit), -1 when the answer is not accepted.
int readRefreshJZBZValue();

} // namespace tessarel::shell
