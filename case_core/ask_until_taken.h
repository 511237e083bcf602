#pragma once
// One question of a case, asked until the case takes the answer.

#include "case_core/case_questions.h"

// `ask` gives an answer, `offer` hands it to the case and says whether it
// was refused; the refusal is shown and the question asked again. Returns
// the answer taken.
template <class Ask, class Offer>
auto askUntilTaken(CaseQuestions& questions, Entry entry, int stoppage, Ask ask, Offer offer)
{
    for (;;) {
        auto answer = ask();
        const EntryCheck refusal = offer(answer);
        if (!refusal) {
            questions.taken(entry);
            return answer;
        }
        questions.refused(entry, stoppage, *refusal);
    }
}
