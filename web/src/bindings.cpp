// What the page sees of the engine: runCase and the record it returns.
#include <emscripten/bind.h>

#include "case_run.h"

EMSCRIPTEN_BINDINGS(karvo_engine)
{
    emscripten::value_object<CaseRun>("CaseRun")
        .field("console", &CaseRun::console)
        .field("errors", &CaseRun::errors)
        .field("parBall", &CaseRun::parBall)
        .field("parOver", &CaseRun::parOver)
        .field("status", &CaseRun::status);
    emscripten::function("runCase", &runCase);
}
